/*
 * Converts texts to little-endian bytes and back, whatever the byte order of the machine.
 */
#include "UnitText.h"

#include <QtEndian>

namespace harnel {

QByteArray encodeUnits(const QString& text)
{
    // Left unfilled because the next step writes every byte; "A" becomes 41 00.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

std::optional<QString> decodeUnits(const QByteArray& bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), text.size(), text.data());
    return text;
}

} // namespace harnel
