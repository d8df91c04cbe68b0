#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

// The small platform routines that the program uses wherever it meets the system: text
// conversion between the program's text and the byte strings of the serial link and files,
// one value of an INI-style file, the millisecond wait and tick count, and a file test.
namespace APIDeclares {

// One character per byte (Windows-1252), trimmed of leading and trailing spaces only: other
// characters, bytes of value 0 included, stay.
QString To_Unicode(QByteArrayView bytes);

// One byte per character (Windows-1252; characters outside it become '?'); nothing is trimmed.
QByteArray To_Ansi(QStringView text);

// The value of the key in the section of the INI file, at most 126 characters; "" when the
// file, section or key is missing.
QString Read_Ini_String(const QString& section, const QString& key, const QString& file);

// Waits at least ms milliseconds on the current clock while handling events.
void Wait_ms(int ms);

// The current clock's millisecond count.
qint64 GetTickCount();

// The size of the file in bytes, and its creation, last-access and last-write times in local
// time; -1 with the times left as they were when the file cannot be found. A time the file
// system does not keep (creation, on some) is left as it was.
qint64 Get_File_Info(const QString& path, QDateTime& created, QDateTime& accessed, QDateTime& written);

// -1 when the path names an existing file, else 0; the file-name part may hold the wildcards
// * and ?, and then any matching file counts. An empty path gives 0.
qint16 File_Exists(const QString& path);

} // namespace APIDeclares
