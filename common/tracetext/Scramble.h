#pragma once

#include <QByteArray>
#include <QString>

// The scramble steps of the trace texts. Each combines the text with the project's scramble
// table by exclusive-or and is its own inverse.
namespace File_IO {

// The .dat file's step: bytes 15 onwards, the 15th with the first table byte. Files of 14
// bytes or fewer stay as they are.
QByteArray Scramble_Dat_Text(const QByteArray& bytes);

// The database records' step over the two-byte form of the text (low byte first): bytes 29
// onwards, so the first 14 characters stay plain.
QString Scramble_Db_Points(const QString& text);

// The step of older database records: the single-byte code of every character from the 15th
// on. A character without a Windows-1252 byte gives the text "Error".
QString Unscramble_Old_Db_Points(const QString& text);

} // namespace File_IO
