/*
 * Translates between antenna entries and the byte records exchanged with the instrument. The model
 * and firmware in a UnitIdentity decide the layout, the frequency step and whether negative
 * factors may go out, and callers pass that choice on to the length, reading and building
 * functions. Nothing here talks to the port: incomplete replies and values that do not fit come
 * back as nullopt or a RecordRefusal for the caller to act on.
 */
#include "AntennaRecords.h"

#include <APIDeclares.h>
#include <BigEndianEncoders.h>
#include <BigEndianFields.h>
#include <IdentityReply.h>
#include <NulToSpace.h>
#include <Numbers.h>
#include <ScaledDecimal.h>
#include <WireField.h>

namespace ostrane::antennarecords {

using ScaledDecimal::Decimal;

namespace wire {

// Four bytes of frequency followed by two of factor.
constexpr int PointBytes = 6;
constexpr double TenHzFrom = 4700;

bool oneOf(const QString& model, std::initializer_list<const char*> models)
{
    for (const char* candidate : models) {
        if (model == QLatin1String(candidate))
            return true;
    }
    return false;
}

bool fullModel(const QString& model)
{
    return oneOf(model, {"R984H", "VK5093H", "VQ3645E"});
}

// A point's frequency in MHz x 1000000 (x 100000 in 10-Hz steps), the fraction dropped: a point
// carries at least 1, as 0 would end the antenna's points on the instrument.
ScaledDecimal::WireField frequencyField(bool tenHz)
{
    return {tenHz ? 100000 : 1000000, ScaledDecimal::Rounding::Down, 1, ScaledDecimal::MostUnsigned32};
}

// A factor in hundredths of a dB, rounded down: unsigned in the plain layout, signed in the
// extended one.
ScaledDecimal::WireField factorField(bool extended)
{
    using ScaledDecimal::Rounding;
    if (extended)
        return {100, Rounding::Down, ScaledDecimal::LeastSigned16, ScaledDecimal::MostSigned16};
    return {100, Rounding::Down, 0, ScaledDecimal::MostUnsigned16};
}

} // namespace wire

bool carriesNoHertz(double frequencyMHz)
{
    const ScaledDecimal::WireField field = wire::frequencyField(false);
    const std::optional<qint64> hertz = field.carried(Decimal::of(frequencyMHz));
    return hertz && *hertz < field.least;
}

UnitIdentity UnitIdentity::of(QByteArrayView identification)
{
    UnitIdentity unit;
    unit.Unit_Model = identityModel(identification);
    unit.Unit_Firmware = text::val(identityFirmware(identification));
    return unit;
}

// Negative factors and 10-Hz steps are granted only to units that also pass this test, so the
// signed factor field and the multiplier are there whenever they are needed. Keep that so when
// changing a firmware limit.
bool UnitIdentity::extendedLayout() const
{
    return (wire::fullModel(Unit_Model) && Unit_Firmware >= 1.85)
        || (Unit_Model == QLatin1String("VQ3645F") && Unit_Firmware >= 1.0);
}

// VQ3645F is left out here although it has the extended layout, so its records carry the
// multiplier 1.
bool UnitIdentity::tenHzSteps(double firstFrequencyMHz) const
{
    return wire::fullModel(Unit_Model) && Unit_Firmware >= 1.85 && firstFrequencyMHz >= wire::TenHzFrom;
}

// Stricter than the layout test: a VK5093H with firmware 1.9 has the signed field but still gets
// no negative factor.
bool UnitIdentity::negativeFactors() const
{
    return (wire::fullModel(Unit_Model) || Unit_Model == QLatin1String("VQ3645F")) && Unit_Firmware >= 2.0;
}

// One count byte, 16 name bytes, one point count and a two-byte length make 20; the extended
// layout puts a two-byte multiplier before the length.
int headLength(bool extended)
{
    return extended ? 22 : 20;
}

int replyLength(QByteArrayView head, bool extended)
{
    // The length field is the last two bytes of the head and counts the point bytes only: three
    // points announce 18, so a plain reply is 38 bytes long. The minimum keeps the start of the
    // slice inside a head that is too short.
    const int at = headLength(extended) - 2;
    return int(SerialComm::Bytes2_To_Unsigned(head.sliced(std::min<qsizetype>(at, head.size()))))
        + headLength(extended);
}

std::optional<QueriedAntenna> readReply(QByteArrayView reply, bool extended)
{
    const int head = headLength(extended);
    if (reply.size() < head)
        return std::nullopt;
    const int p = quint8(reply[17]);
    const int announced = int(SerialComm::Bytes2_To_Unsigned(reply.sliced(head - 2)));
    // Bytes beyond the announced length are tolerated; a shorter reply is not. This check is also
    // what keeps the slices in the loop below within the reply.
    if (announced != wire::PointBytes * p || reply.size() < head + announced)
        return std::nullopt;
    QueriedAntenna antenna;
    antenna.slotCount = quint8(reply[0]);
    antenna.name
        = APIDeclares::To_Unicode(File_IO::Nul_To_Space_Bytes(reply.sliced(1, NameBytes).toByteArray()))
              .trimmed();
    // The upload's multiplier 10 marks frequencies in 10-Hz steps.
    const double perMHz
        = extended && SerialComm::Bytes2_To_Unsigned(reply.sliced(18)) == 10 ? 100000 : 1000000;
    antenna.tooManyPoints = p > PointCount;
    for (int i = 0; i < std::min(p, PointCount); ++i) {
        const QByteArrayView point = reply.sliced(head + wire::PointBytes * i, wire::PointBytes);
        const double factor = extended ? SerialComm::Bytes2_To_Signed(point.sliced(4))
                                       : SerialComm::Bytes2_To_Unsigned(point.sliced(4));
        antenna.points.emplace_back(SerialComm::Bytes4_To_Unsigned(point) / perMHz, factor / 100);
    }
    return antenna;
}

std::variant<QByteArray, RecordRefusal> uploadRecord(
    const AntennaTable& table, int n, const UnitIdentity& unit)
{
    const AntennaEntry& entry = table[size_t(n)];
    const int p = Count_Points(table, n);
    const bool extended = unit.extendedLayout();
    // The first point decides the step for the whole record. An antenna starting at 5000 MHz sends
    // all its points in 10-Hz steps, while one that starts at 30 MHz and reaches 5000 MHz later is
    // refused at that later point.
    const bool tenHz = unit.tenHzSteps(entry.Frequency[1]);
    QByteArray record(1, char(n));
    record += APIDeclares::To_Ansi(entry.Name.left(NameBytes).leftJustified(NameBytes, u' '));
    record += char(p);
    if (extended)
        record += KorvCapture::Unsigned_To_2Bytes(Decimal::of(tenHz ? 10 : 1));
    for (int i = 1; i <= p; ++i) {
        const double frequency = entry.Frequency[size_t(i)];
        // In hertz, 4700 MHz would be 4700000000, more than the 4294967295 that four unsigned
        // bytes hold; in 10-Hz steps it is 470000000.
        if (!tenHz && frequency >= wire::TenHzFrom)
            return RecordRefusal {RecordStop::FrequencyRange, i};
        // The table holds what was typed or read as a double: its shortest form is that decimal.
        const std::optional<qint64> scaled = wire::frequencyField(tenHz).taken(Decimal::of(frequency));
        const Decimal factorDecimal = Decimal::of(entry.Factor[size_t(i)]);
        const ScaledDecimal::WireField factorField = wire::factorField(extended);
        const std::optional<qint64> carriedFactor = factorField.carried(factorDecimal);
        // Judged before the range check, so that -0.5 dB, carried as -50, is reported as a
        // negative factor and not as a value that does not fit.
        if (carriedFactor && *carriedFactor < 0 && !unit.negativeFactors())
            return RecordRefusal {RecordStop::NegativeFactor, i};
        const std::optional<qint64> factor = factorField.taken(factorDecimal);
        if (!scaled || !factor)
            return RecordRefusal {RecordStop::DoesNotFit, i};
        record += KorvCapture::Unsigned_To_4Bytes(Decimal::of(*scaled));
        record += *factor >= 0 ? KorvCapture::Unsigned_To_2Bytes(Decimal::of(*factor))
                               : KorvCapture::Signed_To_2Bytes(Decimal::of(*factor));
    }
    return record;
}

} // namespace ostrane::antennarecords
