/*
 * Handles spectrum traces: a binary record or a text file fills SPA_Record, and the record then
 * supplies the parameter lines, the trace slot and the vertical scale. One field list,
 * visitFields, serves both reading and writing text, so keys and fields cannot drift apart. The
 * header has to be decoded first, because its DataPoints sets how many levels are read and
 * written. Decoding leaves the slot alone; FillSPASlot copies the trace there before a redraw.
 */
#include "AnalyserTraces.h"
#include "KindTextLines.h"
#include "Numbers.h"
#include "ParamFields.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SettingVocabulary.h"
#include "SpreadSlot.h"
#include "TextFields.h"
#include "TraceKinds.h"

#include <QByteArray>

#include <algorithm>

namespace sondrel {
namespace spatrace {

constexpr int MinPoints = 2;
// One-based position of the first level. Levels take 4 bytes each, so the third one starts at 440.
constexpr int FirstLevel = 432;
constexpr int AntennaWidth = 16;

// Builds keys such as "Mult Upper Limit 1 Start X:"; the segments count from 1 in the text and
// from 0 in the array.
template<typename Visit>
void visitLimits(std::array<SpaLimitSegment, 5>& limits, const char* side, Visit& visit)
{
    for (int n = 0; n < 5; ++n) {
        const QString prefix = QStringLiteral("Mult %1 Limit %2 ").arg(QLatin1StringView(side)).arg(n + 1);
        visit(prefix + QStringLiteral("Start X:"), limits[n].StartX);
        visit(prefix + QStringLiteral("Start Y:"), limits[n].StartY);
        visit(prefix + QStringLiteral("End X:"), limits[n].EndX);
        visit(prefix + QStringLiteral("End Y:"), limits[n].EndY);
    }
}

// The parameter lines in file order, each key with its field.
template<typename Visit> void visitFields(SpaRecord& r, Visit&& visit)
{
    visit(QStringLiteral("Start Frequency:"), r.StartFrequency);
    visit(QStringLiteral("Stop Frequency:"), r.StopFrequency);
    visit(QStringLiteral("Center Freq:"), r.CenterFrequency);
    visit(QStringLiteral("Freq Span:"), r.FrequencySpan);
    visit(QStringLiteral("Min Freq Step Size:"), r.MinFreqStepSize);
    visit(QStringLiteral("Ref Level:"), r.RefLevel);
    visit(QStringLiteral("Scale/Div:"), r.ScaleDiv);
    for (int i = 0; i < 6; ++i)
        visit(NumberedKey("Freq Marker %1:", i + 1), r.FreqMarker[i]);
    visit(QStringLiteral("Single Limit:"), r.SingleLimit);
    visitLimits(r.UpperLimit, "Upper", visit);
    visitLimits(r.LowerLimit, "Lower", visit);
    visit(QStringLiteral("RBW Setting:"), r.RBWSetting);
    visit(QStringLiteral("VBW Setting:"), r.VBWSetting);
    visit(QStringLiteral("OCC BW Method:"), r.OccBwMethod);
    visit(QStringLiteral("OCC BW Percent:"), r.OccBwPercent);
    visit(QStringLiteral("OCC BW dBc:"), r.OccBwDbc);
    visit(QStringLiteral("Attenuation:"), r.Attenuation);
    // The wrapper types let a visitor treat these fields differently from a plain string or
    // number, here and for the channel.
    visit(QStringLiteral("Antenna Name:"), Text16Field {r.AntennaName});
    for (int i = 0; i < 7; ++i)
        visit(NumberedKey("Status Byte %1:", i + 1), r.StatusByte[i]);
    visit(QStringLiteral("Ref Level Offset:"), r.RefLevelOffset);
    visit(QStringLiteral("External Ref Freq:"), r.ExternalRefFreq);
    visit(QStringLiteral("Signal Standard:"), r.SignalStandard);
    visit(QStringLiteral("Channel Selection:"), ChannelField {r.ChannelSelection});
    visit(QStringLiteral("Interference Analysis Cell Standard:"), r.InterferenceStandard);
    visit(QStringLiteral("Interference Analysis Cell Bandwidth:"), r.InterferenceBandwidth);
    visit(QStringLiteral("Interference Analysis Frequency:"), r.InterferenceFrequency);
    visit(QStringLiteral("Trigger Type:"), r.TriggerType);
    visit(QStringLiteral("Trigger Position:"), r.TriggerPosition);
    visit(QStringLiteral("Min Sweep Time:"), r.MinSweepTime);
    visit(QStringLiteral("Video Trigger Level:"), r.VideoTriggerLevel);
    visit(QStringLiteral("Status Byte 8:"), r.StatusByte8);
    // With its colon, so that it does not find "Impedence Loss:".
    visit(QStringLiteral("Impedence:"), r.Impedance, KeyLookup::WithColon);
    visit(QStringLiteral("Impedence Loss:"), r.ImpedanceLoss);
    visit(QStringLiteral("Freq Scale Factor:"), r.FreqScaleFactor);
    visit(QStringLiteral("Freq Range Min:"), r.FreqRangeMin);
    visit(QStringLiteral("Freq Range Max:"), r.FreqRangeMax);
    visit(QStringLiteral("Linked Trace Number:"), r.LinkedTraceNumber);
    visit(QStringLiteral("Status Byte 9:"), r.StatusByte9);
    visit(QStringLiteral("CI Calc Power NB FHSS:"), r.CIPowerNbFhss);
    visit(QStringLiteral("CI Calc Power WB FHSS:"), r.CIPowerWbFhss);
    visit(QStringLiteral("CI Calc Power Broadband:"), r.CIPowerBroadband);
    visit(QStringLiteral("Occupied Bandwidth Power:"), r.OccupiedBandwidthPower);
    visit(QStringLiteral("Marker Type:"), r.MarkerType);
    visit(QStringLiteral("GPS Latitude:"), r.GPSLatitude);
    visit(QStringLiteral("GPS Longitude:"), r.GPSLongitude);
    visit(QStringLiteral("GPS Altitude:"), r.GPSAltitude);
}

// A raw 2400000000 gives 2400.0. The unsigned read matters, since that value is too large for a
// signed 32-bit integer.
float frequency(QByteArrayView b, int at)
{
    return float(ChartMod::GetUInt32(b, at) / 1000000.0);
}

// L = dBm x 1000 + 270000.
float level(QByteArrayView b, int at)
{
    // A raw 220000 gives -50. A field beyond the record reads as 0 and so comes out as -270, not
    // 0.
    return float(ChartMod::GetUInt32(b, at) / 1000.0 - 270.0);
}

void decodeLimits(std::array<SpaLimitSegment, 5>& limits, QByteArrayView b, int first)
{
    for (int n = 0; n < 5; ++n) {
        // A segment is four 4-byte fields, 16 bytes: with first at 101 the second segment starts
        // at 117 and the fifth ends at 180, just before the lower limits at 181.
        const int at = first + 16 * n;
        // The braces fill the segment in its declared member order, so reordering SpaLimitSegment
        // would swap values here.
        limits[n] = {frequency(b, at), level(b, at + 4), frequency(b, at + 8), level(b, at + 12)};
    }
}

// The calls follow the record's byte order, each position being the one before plus that field's
// width, except that bytes 317 to 320 are passed over. The last field ends at 373, well before the
// levels at 432.
void decodeScalars(SpaRecord& r, QByteArrayView b)
{
    using namespace ChartMod;
    r.StartFrequency = frequency(b, 57);
    r.StopFrequency = frequency(b, 61);
    r.CenterFrequency = frequency(b, 65);
    r.FrequencySpan = frequency(b, 69);
    r.MinFreqStepSize = frequency(b, 73);
    r.RefLevel = level(b, 77);
    r.ScaleDiv = float(GetUInt32(b, 81) / 1000.0);
    for (int i = 0; i < 6; ++i)
        r.FreqMarker[i] = GetInt16(b, 85 + 2 * i);
    // Same scale as level, but rounded to a whole number: a raw 230400 gives -39.6 and is kept as
    // -40.
    r.SingleLimit = qint32(text::roundHalfEven(GetInt32(b, 97) / 1000.0 - 270.0));
    decodeLimits(r.UpperLimit, b, 101);
    decodeLimits(r.LowerLimit, b, 181);
    r.RBWSetting = GetInt32(b, 261);
    r.VBWSetting = GetInt32(b, 265);
    r.OccBwMethod = GetByte(b, 269);
    r.OccBwPercent = GetByte(b, 270);
    r.OccBwDbc = GetByte(b, 271);
    r.Attenuation = float(GetUInt32(b, 272) / 1000.0);
    // Padded or cut to exactly 16 characters, but not cut at a NUL as the header texts are.
    r.AntennaName = DecodeMod::BytesToString(b.toByteArray(), 276, AntennaWidth)
                        .leftJustified(AntennaWidth, u' ', true);
    for (int i = 0; i < 7; ++i)
        r.StatusByte[i] = GetByte(b, 292 + i);
    // The offset carries the same 270 bias as a level, so a raw 270000 means an offset of 0.
    r.RefLevelOffset = level(b, 299);
    r.ExternalRefFreq = GetByte(b, 303);
    r.SignalStandard = DecodeMod::SignalStdToText(GetInt16(b, 304));
    r.ChannelSelection = GetInt16(b, 306);
    r.InterferenceStandard = DecodeMod::InterferenceStdToText(GetByte(b, 308));
    r.InterferenceBandwidth = frequency(b, 309);
    r.InterferenceFrequency = frequency(b, 313);
    r.TriggerType = DecodeMod::TriggerTypeToText(GetByte(b, 321));
    r.TriggerPosition = GetByte(b, 322);
    r.MinSweepTime = float(GetInt32(b, 323));
    r.VideoTriggerLevel = level(b, 327);
    r.StatusByte8 = GetByte(b, 331);
    r.Impedance = GetByte(b, 332);
    // The raw value is in thousandths and the fraction is rounded away: 1600 becomes 2.
    r.ImpedanceLoss = qint16(text::roundHalfEven(GetInt16(b, 333) / 1000.0));
    r.FreqScaleFactor = GetInt16(b, 335);
    r.FreqRangeMin = frequency(b, 337);
    r.FreqRangeMax = frequency(b, 341);
    r.LinkedTraceNumber = GetByte(b, 345);
    r.StatusByte9 = GetByte(b, 346);
    r.CIPowerNbFhss = level(b, 347);
    r.CIPowerWbFhss = level(b, 351);
    r.CIPowerBroadband = level(b, 355);
    r.OccupiedBandwidthPower = level(b, 359);
    r.MarkerType = GetByte(b, 363);
    r.GPSLatitude = GetInt32(b, 364);
    r.GPSLongitude = GetInt32(b, 368);
    r.GPSAltitude = GetInt16(b, 372);
}

// The data lines count from 1; looked up with the colon, "1:" never finds "11:".
QString pointKey(int i)
{
    return QStringLiteral("%1:").arg(i + 1);
}

void readRecord(PlotState& s, const QString& text)
{
    SpaRecord& r = s.SPA_Record;
    r = SpaRecord();
    // The reader is a temporary that lives until visitFields returns.
    visitFields(r, ParamLineReader(text));
    // A text file's point count is not refused as in DecodeSPA but capped, which keeps the index
    // within Levels; a zero or negative count reads nothing.
    const int points = std::min<int>(s.Record_Header.DataPoints, SpaPointCapacity);
    for (int i = 0; i < points; ++i) {
        // A value that is not a single number leaves its level as the reset record has it, and the
        // points after it keep their places.
        if (const std::optional<float> level = SingleNumber(DecodeMod::GetTextValue(text, pointKey(i))))
            r.Levels[i] = *level;
    }
}

// A loaded file's trace: the slot, then its parameter lines, then the screen.
void showLoaded(PlotCore& Core)
{
    FillSPASlot(Core);
    WriteSPAParams(Core.state());
    Core.RedrawTrace();
}

} // namespace spatrace

bool DecodeSPA(PlotState& State, QByteArrayView Buffer)
{
    const int points = State.Record_Header.DataPoints;
    // Tested before the record is touched and before any index is used. Refusing here makes
    // DecodeAndCommit drop its copy, so the shown trace stays as it was.
    if (points < spatrace::MinPoints || points > SpaPointCapacity)
        return false;
    SpaRecord& r = State.SPA_Record;
    r = SpaRecord();
    spatrace::decodeScalars(r, Buffer);
    // Levels that lie beyond the end of a short record come out as -270.
    for (int i = 0; i < points; ++i)
        r.Levels[i] = spatrace::level(Buffer, spatrace::FirstLevel + 4 * i);
    WriteSPAParams(State);
    State.Trace_Saved = false;
    return true;
}

// Adds to the lines already in the list, so the header lines have to be written before it. The
// capacity limit is needed here too, as a loaded text header may state more points than the record
// holds.
void WriteSPAParams(PlotState& State)
{
    spatrace::visitFields(State.SPA_Record, ParamLineWriter(State));
    const int points = std::min<int>(State.Record_Header.DataPoints, SpaPointCapacity);
    for (int i = 0; i < points; ++i)
        AddParam(State, spatrace::pointKey(i) + u'\t' + text::singleText(State.SPA_Record.Levels[i]));
}

void FillSPASlot(PlotCore& Core)
{
    PlotState& s = Core.state();
    const SpaRecord& r = s.SPA_Record;
    // The levels are spread between the start and stop frequencies, so the record has to be
    // complete by now.
    FillSpreadSlot(Core, s.Record_Header.DataPoints, r.StartFrequency, r.StopFrequency, r.Levels);
    // Ten divisions below the reference, as the screen labels them.
    s.Y_Scale_Max = r.RefLevel;
    // A reference of -10 with 10 per division gives a scale from -10 down to -110.
    s.Y_Scale_Min = r.RefLevel - 10.0f * r.ScaleDiv;
}

// Decoding has already written the parameter lines, so unlike showLoaded this only fills the slot
// and redraws.
void ShowSPATrace(PlotCore& Core)
{
    FillSPASlot(Core);
    Core.RedrawTrace();
}

bool LoadSPAText(PlotCore& Core, const QString& TraceString, const QString& Path)
{
    // The first function fills the record from the text, the second puts it on the screen.
    return LoadKindText(Core, TraceString, Path, spatrace::readRecord, spatrace::showLoaded);
}

void PlotCore::LoadSPAText(const QString& TraceString, const QString& path)
{
    // The qualifier is needed: inside the class the bare name finds this two-argument member
    // instead of the free function.
    sondrel::LoadSPAText(*this, TraceString, path);
}

} // namespace sondrel
