#pragma once

#include <QByteArray>
#include <QString>

// The older plain-text .dat file, read into header 0 (and 1 for a file of two traces) and the
// points of traces 0 and 1. The caller resets header 0 first. No message is shown: 1 read,
// 0 not read (the opener reports it); what was stored before a failure stays.
// A file whose limit line is on comes back with LimitStatus 3.
namespace File_IO {

qint16 Read_Old_Dat_File(const QString& path);

// The same for the file's bytes already in memory.
qint16 Read_Old_Dat_Bytes(const QByteArray& bytes);

} // namespace File_IO
