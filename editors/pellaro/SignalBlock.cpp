/*
 * Translates a signal table to and from the byte block exchanged with the instrument. A block is a
 * header word, a record count and then fixed-size records with state, sub-band count, name,
 * frequencies in hertz and channel numbers; in memory the frequencies are megahertz. encodeBlock
 * refuses the whole table at a field that does not fit, while decodeBlock keeps the records it
 * could read up to the point where it stops. Both depend on the same field order, so a change to
 * one needs the matching change in the other.
 */
#include "SignalBlock.h"

#include <BigEndianFields.h>
#include <Codepage.h>
#include <Numbers.h>
#include <ScaledDecimal.h>
#include <WireField.h>
#include <cmath>

namespace pellaro::signalblock {

namespace blockfields {

using ScaledDecimal::Decimal;
using ScaledDecimal::Rounding;
using ScaledDecimal::WireField;

constexpr qint64 HertzPerMegahertz = 1'000'000;

// A frequency in megahertz as whole hertz, the fraction dropped, unsigned 32-bit.
constexpr WireField Hertz {HertzPerMegahertz, Rounding::Down, 0, ScaledDecimal::MostUnsigned32};
constexpr WireField Byte {1, Rounding::NearestEven, 0, ScaledDecimal::MostUnsigned8};
constexpr WireField Word {1, Rounding::NearestEven, 0, ScaledDecimal::MostUnsigned16};

// A field's value is out of range for the instrument: the record's number (from 1) and name, and
// the field as the window labels it.
QString outOfRange(int k, const SignalStandardEntry& record, const QString& field)
{
    return QStringLiteral("Record %1 (%2): %3 is out of range for the instrument.")
        .arg(k + 1)
        .arg(record.Name, field);
}

} // namespace blockfields

// Stops at the first zero byte and drops control bytes, so A, B, 7, C, 0, D gives "ABC". A max_len
// of 0 or less sets no limit.
QString Bytes_To_Text(QByteArrayView bytes, int max_len)
{
    QByteArray kept;
    for (const char byte : bytes) {
        if (byte == 0)
            break;
        // The cast matters where char is signed: bytes from 128 up would be negative and get lost.
        if (quint8(byte) >= 32)
            kept.append(byte);
    }
    QString text = ::text::fromCp1252(kept);
    if (max_len > 0 && max_len < text.size())
        text.truncate(max_len);
    return text;
}

// Gives exactly count bytes for a count of zero or more: longer text is cut, shorter text is
// filled with zeros. Text that fills the field has no closing zero.
QByteArray Text_To_Bytes(const QString& text, int count)
{
    QByteArray bytes = ::text::toCp1252(text).left(count);
    bytes.append(QByteArray(count - bytes.size(), '\0'));
    return bytes;
}

quint32 Bytes2_To_Word(QByteArrayView bytes)
{
    return quint32(SerialComm::Bytes2_To_Unsigned(bytes, 0));
}

double Bytes4_To_Unsigned(QByteArrayView bytes)
{
    return SerialComm::Bytes4_To_Unsigned(bytes, 0);
}

QByteArray Word_To_2Bytes(quint32 value)
{
    return KorvCapture::Unsigned_To_2Bytes(ScaledDecimal::Decimal::of(value));
}

QByteArray SingleToFourBytes(double value)
{
    return KorvCapture::Unsigned_To_4Bytes(ScaledDecimal::Decimal::of(value));
}

std::optional<qint64> wholeHertz(double megahertz)
{
    return blockfields::Hertz.carried(blockfields::Decimal::of(megahertz));
}

// Also serves as the offset of record number count, from 0, which is how decodeBlock uses it. The
// 64-bit product cannot overflow for a 32-bit count.
qint64 blockLength(quint32 count)
{
    return HeaderBytes + qint64(RecordBytes) * count;
}

// The count is in bytes 2 and 3, after the header word; a reply shorter than the header announces
// nothing.
std::optional<quint32> announcedCount(QByteArrayView reply)
{
    if (reply.size() < HeaderBytes)
        return std::nullopt;
    return Bytes2_To_Word(reply.sliced(2, 2));
}

// A headerWord of 0 selects the default. The result holds either the complete block or an empty
// block with a message.
EncodedBlock encodeBlock(const SignalTable& table, quint16 headerWord)
{
    QByteArray block = Word_To_2Bytes(headerWord == 0 ? DefaultHeaderWord : headerWord);
    block += Word_To_2Bytes(quint32(table.SS_Count));
    for (int k = 0; k < table.SS_Count; ++k) {
        const SignalStandardEntry& record = table.SS_Table[k];
        // Drops the bytes gathered so far, so a partly encoded table is not returned.
        const auto refuse = [&](const QString& field) {
            return EncodedBlock {{}, blockfields::outOfRange(k, record, field)};
        };
        // State is kept as text; its number goes out without its sign.
        const std::optional<qint64> state
            = blockfields::Byte.taken(blockfields::Decimal::of(std::fabs(::text::val(record.State))));
        if (!state)
            return refuse(QStringLiteral("Modulation Type and Display Mode"));
        if (!blockfields::Byte.taken(blockfields::Decimal::of(record.Subbands)))
            return refuse(QStringLiteral("Sub-bands"));
        block.append(char(quint8(*state)));
        block.append(char(quint8(record.Subbands)));
        block += Text_To_Bytes(record.Name, NameBytes);

        // Appends to block as a side effect and returns the field's label only on refusal. 935.2
        // MHz goes out as 935200000. The braced list below is evaluated from left to right, which
        // fixes the byte order; its seven calls have all run before the first result is tested.
        const auto hertzField = [&](double megahertz, const char* field) -> std::optional<QString> {
            const std::optional<qint64> hertz = blockfields::Hertz.taken(blockfields::Decimal::of(megahertz));
            if (!hertz)
                return QLatin1String(field);
            block += SingleToFourBytes(double(*hertz));
            return std::nullopt;
        };
        const auto wordField = [&](qint32 value, const char* field) -> std::optional<QString> {
            if (!blockfields::Word.taken(blockfields::Decimal::of(value)))
                return QLatin1String(field);
            block += Word_To_2Bytes(quint32(value));
            return std::nullopt;
        };
        // In record order; the first field that does not go out as it stands refuses the table.
        for (const std::optional<QString>& refused :
            {hertzField(record.UplinkStartFreq, "Uplink Start Frequency"),
                hertzField(record.DownlinkFreq, "Downlink Start Frequency"),
                wordField(record.StartChannel, "Start Channel"),
                wordField(record.StopChannel, "Stop Channel"),
                hertzField(record.Bandwidth, "Occupied Bandwidth"),
                hertzField(record.Spacing, "Channel Spacing"), wordField(record.Step, "Channel Step")}) {
            if (refused)
                return refuse(*refused);
        }
    }
    return {block, {}};
}

DecodedBlock decodeBlock(QByteArrayView reply)
{
    DecodedBlock decoded;
    decoded.headerWord = quint16(Bytes2_To_Word(reply.first(std::min<qsizetype>(2, reply.size()))));
    const quint32 count = announcedCount(reply).value_or(0);
    SignalTable& table = decoded.table;
    int pending = 0;
    for (quint32 f = 0; f < count && f < quint32(SS_MAX_RECORDS); ++f) {
        const qint64 at = blockLength(f);
        // A record that the reply cuts short ends the table and is not read in part.
        if (at + RecordBytes > reply.size())
            break;
        const QByteArrayView bytes = reply.sliced(at, RecordBytes);
        // A first byte of 0xFF ends the records before the announced count is reached.
        if (quint8(bytes[0]) == 0xFF)
            break;
        SignalStandardEntry& record = table.SS_Table[f];
        record = {};
        record.State = QString::number(quint8(bytes[0]));
        record.Subbands = quint8(bytes[1]);
        if (record.Subbands > 0) {
            // Sub-band records take the name of the record before them. With 2 here, the next two
            // records with a count of 0 inherit the name, and a third reads its own.
            pending = record.Subbands;
            record.Name = Bytes_To_Text(bytes.sliced(2, NameBytes), NameBytes);
        } else if (pending > 0) {
            --pending;
            // pending is above 0 only after an earlier record was read, so f - 1 is a valid index.
            record.Name = table.SS_Table[f - 1].Name;
        } else {
            record.Name = Bytes_To_Text(bytes.sliced(2, NameBytes), NameBytes);
        }
        record.UplinkStartFreq = Bytes4_To_Unsigned(bytes.sliced(26, 4)) / blockfields::HertzPerMegahertz;
        record.DownlinkFreq = Bytes4_To_Unsigned(bytes.sliced(30, 4)) / blockfields::HertzPerMegahertz;
        record.StartChannel = qint32(Bytes2_To_Word(bytes.sliced(34, 2)));
        record.StopChannel = qint32(Bytes2_To_Word(bytes.sliced(36, 2)));
        record.Bandwidth = Bytes4_To_Unsigned(bytes.sliced(38, 4)) / blockfields::HertzPerMegahertz;
        record.Spacing = Bytes4_To_Unsigned(bytes.sliced(42, 4)) / blockfields::HertzPerMegahertz;
        record.Step = qint32(Bytes2_To_Word(bytes.sliced(46, 2)));
        // Raised record by record, so leaving the loop early still gives the right count.
        table.SS_Count = qint16(f + 1);
    }
    return decoded;
}

} // namespace pellaro::signalblock
