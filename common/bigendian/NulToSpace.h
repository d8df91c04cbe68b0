#pragma once

#include <QByteArray>
#include <QString>

// Instrument replies and fixed-width header texts may hold character 0; shown or compared,
// it must be a blank. Arguments beyond 32767 characters come back unchanged.
namespace File_IO {

QByteArray Nul_To_Space_Bytes(const QByteArray& bytes);
QString Nul_To_Space(const QString& text);

} // namespace File_IO
