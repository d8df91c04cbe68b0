#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Texts of files and of the serial link are single-byte Windows-1252. Every byte has a
// character: the five bytes the code page leaves undefined map to the C1 control of the same
// value, so any byte string survives a round trip through QString unchanged.
namespace text {

// Characters that Windows-1252 cannot hold become '?'.
QByteArray toCp1252(QStringView text);
QString fromCp1252(QByteArrayView bytes);

// True when every character of the text has a Windows-1252 byte.
bool isCp1252(QStringView text);

} // namespace text
