/*
 * Reads big-endian numbers at one-based positions, with one bounds check shared by all readers,
 * and offers small helpers for file names and texts. Since a field outside the buffer reads as 0,
 * callers cannot tell it from a stored zero.
 */
#include "RecordReaders.h"

#include "Numbers.h"

#include <QtEndian>

#include <algorithm>

namespace ChartMod {
namespace recordreaders {

// The field's first byte when the whole field lies within the buffer.
const uchar* field(QByteArrayView buffer, qint32 pos, qint32 width)
{
    // The sum is taken in 64 bits so that a large position cannot overflow. In 100 bytes a 4-byte
    // field may start at 97 at the latest.
    if (pos < 1 || qint64(pos) + width - 1 > buffer.size())
        return nullptr;
    return reinterpret_cast<const uchar*>(buffer.data()) + (pos - 1);
}

} // namespace recordreaders

quint8 GetByte(QByteArrayView Buffer, qint32 Pos)
{
    const uchar* byte = recordreaders::field(Buffer, Pos, 1);
    return byte ? *byte : 0;
}

qint16 GetInt16(QByteArrayView Buffer, qint32 Pos)
{
    const uchar* bytes = recordreaders::field(Buffer, Pos, 2);
    return bytes ? qFromBigEndian<qint16>(bytes) : 0;
}

qint32 GetUInt16(QByteArrayView Buffer, qint32 Pos)
{
    const uchar* bytes = recordreaders::field(Buffer, Pos, 2);
    return bytes ? qFromBigEndian<quint16>(bytes) : 0;
}

qint32 GetInt32(QByteArrayView Buffer, qint32 Pos)
{
    const uchar* bytes = recordreaders::field(Buffer, Pos, 4);
    return bytes ? qFromBigEndian<qint32>(bytes) : 0;
}

// A double holds every unsigned 32-bit value exactly and makes callers' divisions keep their
// fraction.
double GetUInt32(QByteArrayView Buffer, qint32 Pos)
{
    const uchar* bytes = recordreaders::field(Buffer, Pos, 4);
    return bytes ? double(qFromBigEndian<quint32>(bytes)) : 0;
}

QString BaseFileName(const QString& Path)
{
    // Without a separator both searches give -1, and the name starts at 0.
    const qsizetype separator = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    const QString name = Path.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString TrimAtNull(QString& Text)
{
    const qsizetype nul = Text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        Text.truncate(nul);
    // Only the returned copy is trimmed; the caller's text is just cut.
    return Text.trimmed();
}

QString FormatMaxLen(double Value, QStringView Fmt, qint32 MaxLen)
{
    // A negative count would make left return the whole text, hence the floor of 0.
    return text::formatLocalePicture(Value, Fmt).left(std::max(MaxLen, 0));
}

} // namespace ChartMod
