#include "ByteArrayConversions.h"

#include "BigEndianFields.h"

#include <QString>

namespace {

constexpr qint32 ReadFailure = 65535;
constexpr qsizetype StampLength = 7;

bool fits(QByteArrayView bytes, qsizetype p, qsizetype count)
{
    return p >= 0 && count <= bytes.size() - p;
}

quint32 unsignedOf(QByteArrayView bytes, qsizetype p, qsizetype count)
{
    quint32 value = 0;
    for (qsizetype i = p; i < p + count; ++i) {
        value = (value << 8) | quint8(bytes[i]);
    }
    return value;
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The digit character of a stamp byte; anything but an ASCII digit counts as 0.
QChar digitOf(char byte)
{
    return QLatin1Char(isDigit(byte) ? byte : '0');
}

// Two stamp bytes whose second is a digit; two zeros give a single zero.
QString pairOf(char first, char second)
{
    const QString pair = QString(digitOf(first)) + digitOf(second);
    return pair == u"00" ? QStringLiteral("0") : pair;
}

// The stamp's last two digits; a missing second digit leaves the first as the units.
QString trailingPairOf(char first, char second)
{
    return isDigit(second) ? pairOf(first, second) : QLatin1Char('0') + QString(digitOf(first));
}

int numberOf(const QString& digits)
{
    return digits.isEmpty() ? -1 : digits.toInt();
}

} // namespace

namespace ByteArrayConversions {

double Bytes4_To_Unsigned(QByteArrayView bytes, qsizetype p)
{
    return p < 0 ? double(ReadFailure) : SerialComm::Bytes4_To_Unsigned(bytes.sliced(qMin(p, bytes.size())));
}

qint32 Bytes2_To_Unsigned(QByteArrayView bytes, qsizetype p)
{
    return p < 0 ? ReadFailure : qint32(SerialComm::Bytes2_To_Unsigned(bytes.sliced(qMin(p, bytes.size()))));
}

qint32 Bytes4_To_Signed(QByteArrayView bytes, qsizetype p)
{
    return fits(bytes, p, 4) ? qint32(unsignedOf(bytes, p, 4)) : ReadFailure;
}

qint16 Bytes2_To_Signed(QByteArrayView bytes, qsizetype p)
{
    return fits(bytes, p, 2) ? qint16(unsignedOf(bytes, p, 2)) : qint16(-1);
}

std::optional<QDate> Bytes_To_Date(QByteArrayView bytes, qsizetype p)
{
    if (!fits(bytes, p, StampLength)) {
        return std::nullopt;
    }
    const auto at = [&](qsizetype i) { return bytes[p + i]; };
    QString month = isDigit(at(1)) ? pairOf(at(0), at(1)) : QStringLiteral("0");
    QString day = isDigit(at(3)) ? pairOf(at(2), at(3)) : QStringLiteral("0");
    const QString year = trailingPairOf(at(4), at(5));
    // A blank after the year marks a one-digit month: its second character starts the day.
    if (at(6) == ' ') {
        day = month.mid(1) + day.left(1);
        month = month.left(1);
    }
    const int shortYear = numberOf(year);
    const QDate date(shortYear < 30 ? 2000 + shortYear : 1900 + shortYear, numberOf(month), numberOf(day));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> Bytes_To_Time(QByteArrayView bytes, qsizetype p)
{
    if (!fits(bytes, p, StampLength)) {
        return std::nullopt;
    }
    const auto at = [&](qsizetype i) { return bytes[p + i]; };
    QString hour = digitOf(at(0));
    if (hour >= u"2") {
        hour.prepend(QLatin1Char('0'));
    }
    QString hours = QStringLiteral("0");
    if (isDigit(at(1))) {
        hours = (at(1) != '0' || hour == u"1") ? hour + digitOf(at(1)) : hour;
    }
    QString minutes = isDigit(at(3)) ? pairOf(at(2), at(3)) : QStringLiteral("0");
    if (digitOf(at(2)) != QLatin1Char('0') && minutes.toInt() == 0) {
        minutes.append(digitOf(at(2)));
    }
    const QString seconds = trailingPairOf(at(4), at(5));
    // The seconds must make a valid time although only hours and minutes are kept.
    if (!QTime::isValid(numberOf(hours), numberOf(minutes), numberOf(seconds))) {
        return std::nullopt;
    }
    return QTime(numberOf(hours), numberOf(minutes));
}

} // namespace ByteArrayConversions
