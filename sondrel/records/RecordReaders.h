#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The big-endian field readers of instrument records and the small name and text helpers of the
// decoders and screens. Positions count from 1; a field reaching past the record reads as 0.
namespace ChartMod {

quint8 GetByte(QByteArrayView Buffer, qint32 Pos);
qint16 GetInt16(QByteArrayView Buffer, qint32 Pos);
qint32 GetUInt16(QByteArrayView Buffer, qint32 Pos);
qint32 GetInt32(QByteArrayView Buffer, qint32 Pos);
double GetUInt32(QByteArrayView Buffer, qint32 Pos);

// The file-name part of a path ("/" and "\" separate folders), cut before its first ".".
QString BaseFileName(const QString& Path);

// The text up to its first NUL (Text is cut there too), its NULs removed and trimmed.
QString TrimAtNull(QString& Text);

// Value in the picture Fmt with the user's decimal separator, cut to MaxLen characters.
QString FormatMaxLen(double Value, QStringView Fmt, qint32 MaxLen);

} // namespace ChartMod
