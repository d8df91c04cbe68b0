/*
 * Reads an iDEN trace into an iDEN_Record, from the binary body or from a text file, and writes
 * the record back as parameter lines. Single values are handled one by one, while the four curves
 * go through the Curves table, which tells decoder, reader and writer where a curve lies, how it
 * scales and how its point lines are named. Decoding and loading both reset the record first and
 * end in WriteiDENParams. A number too large for its 16-bit field is left out, and the field then
 * keeps its reset value.
 */
#include "IdenRecordFile.h"

#include "KindTextLines.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "TextFields.h"

#include <optional>
#include <span>

namespace sondrel {
namespace idenrecord {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;
using ChartMod::GetUInt32;

// 23 bytes from 81 end at 103, short of the latitude at 105.
constexpr int StandardNameWidth = 23;
constexpr int UtcTimeWidth = 9;
// Index of the adjacent-channel ratio that the decoder sets to zero; its four bytes, from 167 on,
// are not read. The text reader and the writer treat it like the other six.
constexpr int FourthRatio = 3;

// A curve of the record: where its block starts, how its raw values scale, the label of its
// point lines and how many of them the file holds.
struct IdenCurve
{
    // Gives a view into the record passed in, not a copy: writing through the span changes the
    // record, and the span must not outlive it.
    std::span<float> (*values)(iDEN_Record& record);
    // The blocks follow one another at 231, 1033, 1835 and 2795, up to the demodulation status at
    // 3597. That leaves 802 bytes for each curve and 960 for the constellation, or 401 and 480
    // two-byte values.
    qint32 firstByte;
    // A raw -1053 with a divisor of 10 becomes -105.3; the constellation has a divisor of 1 and
    // keeps its raw values.
    float divisor;
    const char* label;
    // Bounds both reading and writing of the text, so the two agree. It may be less than the
    // span's size, as for the constellation, which stops one short of IdenConstellationLength.
    int writtenPoints;
    // Finds the text after a point's key; each curve brings its own lookup.
    QString (*lookUp)(const QString& text, const QString& key);
};

// The order of the entries is also the order in which the curves' point lines are written. A new
// curve needs an entry here and no change to the three loops that use the table.
constexpr IdenCurve Curves[] = {
    {[](iDEN_Record& r) { return std::span<float>(r.ACPRSpectrumPower); }, 231, 10.0f, "ACPRSpectrumPower",
        IdenCurveLength, DecodeMod::GetIdenACPRCount},
    {[](iDEN_Record& r) { return std::span<float>(r.SpectrumPower); }, 1033, 10.0f, "PointsofSpectrumPower",
        IdenCurveLength, DecodeMod::GetIdenSpectrumCount},
    {[](iDEN_Record& r) { return std::span<float>(r.DemodConstellation); }, 1835, 1.0f,
        "PointsofDemodConstellation", IdenConstellationLength - 1, DecodeMod::GetIdenConstellationCount},
    {[](iDEN_Record& r) { return std::span<float>(r.PowerVsTime); }, 2795, 10.0f, "PointsofPowervsTime",
        IdenCurveLength, DecodeMod::GetIdenPowerTimeCount},
};

QString pointKey(const IdenCurve& curve, int index)
{
    // Points count from 0 and are padded to three digits, so the eighth spectrum point is
    // "PointsofSpectrumPower007:".
    return QLatin1StringView(curve.label) + QStringLiteral("%1:").arg(index, 3, 10, QChar(u'0'));
}

float tenths(QByteArrayView buffer, qint32 pos)
{
    // The raw value is a signed 32-bit number of tenths: -1234 gives -123.4.
    return float(GetInt32(buffer, pos) / 10.0);
}

// The view the instrument's 16-bit view word stands for.
qint16 foldedView(qint16 word)
{
    // The limits are tested from the highest down, so the first match decides: 701 and above give
    // 3, 501 to 700 give 2, and 101 to 500 give 1. A word of exactly 1 gives 0, and the rest, such
    // as 0, 2 or a negative word, pass unchanged.
    if (word == 1)
        return 0;
    if (word > 700)
        return 3;
    if (word > 500)
        return 2;
    if (word > 100)
        return 1;
    return word;
}

// A whole number for a 16-bit field; none when beyond its range.
std::optional<qint16> integerField(double value)
{
    // A value of 40000 is above 32767 and gives none; callers then leave their field untouched.
    return WholeNumber<qint16>(value);
}

template<std::size_t N>
void readIndexedKeys(
    const QString& traceText, const char* prefix, const char* suffix, std::array<float, N>& values)
{
    // These keys count from 1 while the array counts from 0, so values[0] belongs to
    // "SubchannelSlot1ChannelPower:".
    for (std::size_t i = 0; i < N; ++i) {
        const QString key = QLatin1StringView(prefix) + QString::number(i + 1) + QLatin1StringView(suffix);
        // The temporary made by toLatin1 lives until the call ends, so the pointer is valid for
        // ReadParam but must not be kept.
        ReadParam(traceText, key.toLatin1().constData(), values[i]);
    }
}

template<std::size_t N>
void writeIndexedKeys(
    PlotState& state, const char* prefix, const char* suffix, const std::array<float, N>& values)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Built exactly as in readIndexedKeys; a difference between the two would make saved
        // values unreadable.
        const QString key = QLatin1StringView(prefix) + QString::number(i + 1) + QLatin1StringView(suffix);
        AddKeyLine(state, key.toLatin1().constData(), values[i]);
    }
}

// An Integer field of the file: a number read as a single, then rounded.
void readInteger(const QString& traceText, const char* key, qint16& field)
{
    // The field changes only if both steps succeed: the text must be a number, and the number must
    // fit 16 bits. Otherwise it keeps the value it had.
    if (const std::optional<float> number = SingleNumber(KeyText(traceText, key))) {
        if (const std::optional<qint16> whole = integerField(*number))
            field = *whole;
    }
}

void readIdenKeys(PlotState& state, const QString& traceText)
{
    // Starting from an empty record keeps values of the previous trace out of fields that this
    // file does not supply.
    iDEN_Record& record = state.iDEN_Record = {};
    readInteger(traceText, "ViewMode:", record.ViewMode);
    ReadParam(traceText, "ExternalReferenceFrequency:", record.ExternalReferenceFrequency);
    readInteger(traceText, "ExternalReferenceFrequencyStatus:", record.ExternalReferenceFrequencyStatus);
    ReadParam(traceText, "CenterFrequency:", record.CenterFrequency);
    ReadPositionKeys(traceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    record.UTCTime = KeyText(traceText, "UTC Time:");
    readInteger(traceText, "ACPRFrequencySpan:", record.ACPRFrequencySpan);
    ReadParam(traceText, "ReferenceLevel:", record.ReferenceLevel);
    ReadParam(traceText, "ScalePerDivision:", record.ScalePerDivision);
    readInteger(traceText, "SignalStandardID:", record.SignalStandardID);
    record.SignalStandardName = KeyText(traceText, "SignalStandardName:");
    readInteger(traceText, "SignalStatus:", record.SignalStatus);
    ReadParam(traceText, "FrequencyError:", record.FrequencyError);
    ReadParam(traceText, "PeaktoaverageRatio:", record.PeakToAverageRatio);
    readIndexedKeys(traceText, "SubchannelSlot", "ChannelPower:", record.SubchannelSlotChannelPower);
    ReadParam(traceText, "MainChannelOccupiedBandwidth:", record.MainChannelOccupiedBandwidth);
    readIndexedKeys(traceText, "AdjacentChannelPowerRatio", ":", record.AdjacentChannelPowerRatio);
    ReadParam(traceText, "MainChannelPower:", record.MainChannelPower);
    ReadParam(traceText, "DemodSQE:", record.DemodSQE);
    readInteger(traceText, "PhaseNoise:", record.PhaseNoise);
    readInteger(traceText, "Rho:", record.Rho);
    ReadParam(traceText, "EVMAverage:", record.EVMAverage);
    readIndexedKeys(traceText, "Subchannel", "EVM:", record.SubchannelEVM);
    ReadParam(traceText, "ActiveSlotPower:", record.ActiveSlotPower);
    readInteger(traceText, "AverageDutyCycle:", record.AverageDutyCycle);
    readInteger(traceText, "OnOffRatio:", record.OnOffRatio);
    ReadParam(traceText, "channel:", record.Channel);
    readInteger(traceText, "DemodStatus:", record.DemodStatus);
    for (const IdenCurve& curve : Curves) {
        const std::span<float> values = curve.values(record);
        for (int i = 0; i < curve.writtenPoints; ++i) {
            // A point that is missing or unreadable keeps its reset value. Since each point is
            // found by its own numbered key, the points after it do not move.
            if (const std::optional<float> point = SingleNumber(curve.lookUp(traceText, pointKey(curve, i))))
                values[std::size_t(i)] = *point;
        }
    }
    WriteiDENParams(state);
}

} // namespace idenrecord

bool DecodeiDEN(PlotState& State, QByteArrayView Buffer)
{
    using namespace idenrecord;
    const QByteArray bytes = Buffer.toByteArray();
    iDEN_Record& record = State.iDEN_Record = {};
    record.ViewMode = foldedView(GetInt16(Buffer, 57));
    if (const std::optional<qint16> reference = integerField(GetInt16(Buffer, 58) - 255))
        record.ExternalReferenceFrequency = *reference;
    if (const std::optional<qint16> status = integerField(GetInt32(Buffer, 59)))
        record.ExternalReferenceFrequencyStatus = *status;
    // Scaled down by a million: a raw 850000000 becomes 850.
    record.CenterFrequency = float(GetUInt32(Buffer, 63) / 1000000);
    if (const std::optional<qint16> span = integerField(GetUInt32(Buffer, 67) / 1000))
        record.ACPRFrequencySpan = *span;
    // The raw level has its zero at 270000, so 280000 gives (280000 - 270000) / 1000 = 10.
    record.ReferenceLevel = float((GetUInt32(Buffer, 71) - 270000) / 1000);
    record.ScalePerDivision = float(GetUInt32(Buffer, 75) / 1000);
    record.SignalStandardID = GetInt16(Buffer, 79);
    record.SignalStandardName = DecodeMod::BytesToString(bytes, 81, StandardNameWidth);
    record.GPSLatitude = GetInt32(Buffer, 105);
    record.GPSLongitude = GetInt32(Buffer, 109);
    record.GPSAltitude = GetInt16(Buffer, 113);
    record.UTCTime = DecodeMod::FieldText(bytes, 115, UtcTimeWidth);
    record.SignalStatus = GetInt16(Buffer, 125);
    record.FrequencyError = float(GetInt32(Buffer, 127));
    record.PeakToAverageRatio = float(GetUInt32(Buffer, 131) / 10);
    for (int i = 0; i < 4; ++i)
        record.SubchannelSlotChannelPower[std::size_t(i)] = tenths(Buffer, 135 + 4 * i);
    record.MainChannelOccupiedBandwidth = float(GetInt32(Buffer, 151) / 1000.0);
    // The seven ratios take four bytes each from 155, so the last starts at 179 and ends just
    // before the main channel power at 183.
    for (int i = 0; i < 7; ++i)
        record.AdjacentChannelPowerRatio[std::size_t(i)]
            = i == FourthRatio ? 0.0f : tenths(Buffer, 155 + 4 * i);
    record.MainChannelPower = tenths(Buffer, 183);
    record.DemodSQE = float(GetUInt32(Buffer, 187) / 10);
    if (const std::optional<qint16> noise = integerField(GetInt32(Buffer, 191)))
        record.PhaseNoise = *noise;
    record.Rho = GetInt16(Buffer, 195);
    record.EVMAverage = tenths(Buffer, 199);
    for (int i = 0; i < 4; ++i)
        record.SubchannelEVM[std::size_t(i)] = float(GetInt32(Buffer, 203 + 4 * i));
    record.ActiveSlotPower = tenths(Buffer, 219);
    if (const std::optional<qint16> duty = integerField(GetInt32(Buffer, 223)))
        record.AverageDutyCycle = *duty;
    record.OnOffRatio = GetInt16(Buffer, 227);
    // Fills the whole span, not just the writtenPoints that go to the text file, so a decoded
    // record can hold a point that a loaded one lacks.
    for (const IdenCurve& curve : Curves) {
        const std::span<float> values = curve.values(record);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = float(GetInt16(Buffer, curve.firstByte + 2 * qint32(i))) / curve.divisor;
    }
    record.DemodStatus = GetByte(Buffer, 3597);
    record.Channel = GetInt16(Buffer, 3598);
    // The lines are made from the finished record, so this has to follow the last field read.
    WriteiDENParams(State);
    State.Trace_Saved = false;
    return true;
}

void WriteiDENParams(PlotState& State)
{
    using namespace idenrecord;
    // Not const, because the accessors in Curves take a record they may change; nothing is changed
    // here.
    iDEN_Record& record = State.iDEN_Record;
    // The 16-bit fields are widened to qint32 for AddKeyLine, while text, floats and the 32-bit
    // positions are passed as they are.
    AddKeyLine(State, "ViewMode:", qint32(record.ViewMode));
    AddKeyLine(State, "ExternalReferenceFrequency:", record.ExternalReferenceFrequency);
    AddKeyLine(State, "ExternalReferenceFrequencyStatus:", qint32(record.ExternalReferenceFrequencyStatus));
    AddKeyLine(State, "CenterFrequency:", record.CenterFrequency);
    AddKeyLine(State, "GPS Altitude:", qint32(record.GPSAltitude));
    AddKeyLine(State, "GPS Latitude:", record.GPSLatitude);
    AddKeyLine(State, "GPS Longitude:", record.GPSLongitude);
    AddKeyLine(State, "UTC Time:", record.UTCTime);
    AddKeyLine(State, "ACPRFrequencySpan:", qint32(record.ACPRFrequencySpan));
    AddKeyLine(State, "ReferenceLevel:", record.ReferenceLevel);
    AddKeyLine(State, "ScalePerDivision:", record.ScalePerDivision);
    AddKeyLine(State, "SignalStandardID:", qint32(record.SignalStandardID));
    AddKeyLine(State, "SignalStandardName:", record.SignalStandardName);
    AddKeyLine(State, "SignalStatus:", qint32(record.SignalStatus));
    AddKeyLine(State, "FrequencyError:", record.FrequencyError);
    AddKeyLine(State, "PeaktoaverageRatio:", record.PeakToAverageRatio);
    writeIndexedKeys(State, "SubchannelSlot", "ChannelPower:", record.SubchannelSlotChannelPower);
    AddKeyLine(State, "MainChannelOccupiedBandwidth:", record.MainChannelOccupiedBandwidth);
    writeIndexedKeys(State, "AdjacentChannelPowerRatio", ":", record.AdjacentChannelPowerRatio);
    AddKeyLine(State, "MainChannelPower:", record.MainChannelPower);
    AddKeyLine(State, "DemodSQE:", record.DemodSQE);
    AddKeyLine(State, "PhaseNoise:", qint32(record.PhaseNoise));
    AddKeyLine(State, "Rho:", qint32(record.Rho));
    AddKeyLine(State, "EVMAverage:", record.EVMAverage);
    writeIndexedKeys(State, "Subchannel", "EVM:", record.SubchannelEVM);
    AddKeyLine(State, "ActiveSlotPower:", record.ActiveSlotPower);
    AddKeyLine(State, "AverageDutyCycle:", qint32(record.AverageDutyCycle));
    AddKeyLine(State, "OnOffRatio:", qint32(record.OnOffRatio));
    AddKeyLine(State, "channel:", record.Channel);
    AddKeyLine(State, "DemodStatus:", qint32(record.DemodStatus));
    // A point line is its key, the number in its short text form and a tab, as in
    // "ACPRSpectrumPower000:-105.3" for a first point of -105.3.
    for (const IdenCurve& curve : Curves) {
        const std::span<float> values = curve.values(record);
        for (int i = 0; i < curve.writtenPoints; ++i)
            AddParam(State, pointKey(curve, i) + text::generalSingleText(values[std::size_t(i)]) + u'\t');
    }
}

bool LoadiDen_Tester_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    return LoadKindText(Core, TraceString, TracePath, idenrecord::readIdenKeys, RedrawRecord);
}

bool PlotCore::LoadiDen_Tester_Text(const QString& TraceString, const QString& path)
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes two
    // arguments, and not the function above.
    return sondrel::LoadiDen_Tester_Text(*this, TraceString, path);
}

} // namespace sondrel
