/*
 * Builds the 2004-byte upload record of a spectrum trace from the decoded record, a raw instrument
 * file or a text trace. The record and text roads refuse more points than fit before they write
 * the settings, each at its fixed position, and then the points from 401 on. The raw road copies
 * fixed byte ranges from a table, so it needs no such check, and it alone also saves the finished
 * record to a file. Levels are stored as value × 1000 + 270000 and frequencies as value × 1000000,
 * whatever the firmware version.
 */
#include "E1T1Vocabulary.h"
#include "Numbers.h"
#include "ParamFields.h"
#include "SafeSave.h"
#include "SettingVocabulary.h"
#include "TextFields.h"
#include "TraceKinds.h"
#include "UploadBuilders.h"
#include "UploadWriter.h"

namespace DecodeMod {
namespace spaupload {

constexpr qint32 Length = 2004;
constexpr quint8 Kind = 48;
// The first point's position and the largest number of points are both 401 by coincidence; they
// are separate limits and change separately.
constexpr qint32 FirstPoint = 401;
constexpr qint32 MaxPoints = 401;
constexpr qint32 AntennaWidth = 16;
const QString DumpFile = QStringLiteral("Up.dmp");

// Each point takes four bytes, so 401 points end at 401 + 4 × 401 - 1 = 2004, the last byte, and
// one more would lie outside. A count of zero or below passes, and the point loops then write
// nothing.
void checkPoints(qint64 points)
{
    if (points > MaxPoints)
        FailUpload(QStringLiteral("%1 points are more than the record's %2").arg(points).arg(MaxPoints));
}

// Segments count from 0 in the code and from 1 in the text: "Upper", 0 and "Start X:" give "Mult
// Upper Limit 1 Start X:".
QString limitKey(const char* line, int segment, const char* end)
{
    return QStringLiteral("Mult %1 Limit %2 %3")
        .arg(QLatin1StringView(line))
        .arg(segment + 1)
        .arg(QLatin1StringView(end));
}

// The finished record left in the current folder for whoever looks at it; a folder that takes
// no file does not fail the build.
void dump(const QByteArray& record)
{
    static_cast<void>(files::saveWhole(DumpFile, record));
}

// A raw field range and where it lands.
struct RawPiece
{
    qint32 pos;
    qint32 filePos;
    qint16 count;
};
// The distance between record and file grows on the way, as the file has bytes the record leaves
// out: 13 for the first piece, 17 for the next three, 21 for the one at 342 and 31 for the points.
// One common offset would therefore shift most of the fields. The last piece is 401 points × 4
// bytes = 1604.
const RawPiece RawPieces[] = {
    {44, 57, 16},
    {60, 77, 184},
    {244, 261, 56},
    {304, 321, 38},
    {342, 363, 11},
    {FirstPoint, 432, 1604},
};

} // namespace spaupload

QByteArray UpLoadSPAFromRecord(const PlotRecordHeader& Header, const sondrel::SpaRecord& r)
{
    using namespace spaupload;
    // The loop at the end reads r.Levels by this same count, so the header and the record have to
    // belong to the same trace.
    checkPoints(Header.DataPoints);
    UploadWriter w(Length);
    w.header(Header);
    w.single(44, "StartFrequency", r.StartFrequency, 1000000);
    w.single(48, "StopFrequency", r.StopFrequency, 1000000);
    w.single(52, "CenterFreq", r.CenterFrequency, 1000000);
    w.single(56, "FreqSpan", r.FrequencySpan, 1000000);
    // The offset makes -270 the zero of the stored scale: a level of -100 gives -100000 + 270000 =
    // 170000.
    w.single(60, "RefLevel", r.RefLevel, 1000, 270000);
    w.single(64, "ScaleDiv", r.ScaleDiv, 1000);
    for (int i = 0; i < 6; ++i)
        w.int16(68 + 2 * i, r.FreqMarker[i]);
    w.whole32(80, "SingleLimit", r.SingleLimit, 1000, 270000);
    // A segment takes 16 bytes, four for each of its start and end coordinates. Five of them make
    // 80, so the upper limits from 84 end right before the lower ones at 164, and those right
    // before 244.
    const auto limits = [&w](qint32 first, const std::array<sondrel::SpaLimitSegment, 5>& segments) {
        for (int n = 0; n < 5; ++n) {
            const qint32 at = first + 16 * n;
            w.single(at, "LimitStartX", segments[n].StartX, 1000000);
            w.single(at + 4, "LimitStartY", segments[n].StartY, 1000, 270000);
            w.single(at + 8, "LimitEndX", segments[n].EndX, 1000000);
            w.single(at + 12, "LimitEndY", segments[n].EndY, 1000, 270000);
        }
    };
    limits(84, r.UpperLimit);
    limits(164, r.LowerLimit);
    w.whole32(244, "RBWSetting", r.RBWSetting);
    w.whole32(248, "VBWSetting", r.VBWSetting);
    w.code(252, r.OccBwMethod);
    w.code(253, r.OccBwPercent);
    w.code(254, r.OccBwDbc);
    w.single(255, "Attenuation", r.Attenuation, 1000);
    // The full width is cleared before the name is written; done afterwards it would wipe the
    // name.
    w.zeros(259, AntennaWidth);
    w.chars(259, AntennaWidth, r.AntennaName);
    // Seven status bytes lie together at 275 to 281; the eighth and ninth have places of their own
    // at 314 and 329.
    for (int i = 0; i < 7; ++i)
        w.code(275 + i, r.StatusByte[i]);
    w.single(282, "RefLevelOffset", r.RefLevelOffset, 1000, 270000);
    w.code(286, r.ExternalRefFreq);
    w.int16(287, TextToSignalStd(r.SignalStandard));
    w.int16(289, r.ChannelSelection);
    w.code(291, TextToInterferenceStd(r.InterferenceStandard));
    w.single(292, "InterferenceAnalysisCellBandwidth", r.InterferenceBandwidth, 1000000);
    w.single(296, "InterferenceAnalysisFrequency", r.InterferenceFrequency, 1000000);
    w.code(304, TextToTriggerType(r.TriggerType));
    w.code(305, r.TriggerPosition);
    w.single(306, "MinSweepTime", r.MinSweepTime);
    w.single(310, "VideoTriggerLevel", r.VideoTriggerLevel, 1000, 270000);
    w.code(314, r.StatusByte8);
    w.code(315, r.Impedance);
    w.scaled16(316, "ImpedenceLoss", r.ImpedanceLoss, 1000);
    w.int16(318, r.FreqScaleFactor);
    w.single(320, "FreqRangeMin", r.FreqRangeMin, 1000000);
    w.single(324, "FreqRangeMax", r.FreqRangeMax, 1000000);
    w.code(328, r.LinkedTraceNumber);
    w.code(329, r.StatusByte9);
    w.single(330, "CICalcPowerNBFHSS", r.CIPowerNbFhss, 1000, 270000);
    w.single(334, "CICalcPowerWBFHSS", r.CIPowerWbFhss, 1000, 270000);
    w.single(338, "CICalcPowerBroadband", r.CIPowerBroadband, 1000, 270000);
    w.code(342, r.MarkerType);
    // Point 0 goes to 401 and point 400 to 2001. With fewer points the rest of the block is not
    // written.
    for (qint32 i = 0; i < Header.DataPoints; ++i)
        w.single(FirstPoint + 4 * i, "Data", r.Levels[i], 1000, 270000);
    return w.take();
}

QByteArray UpLoadSPAFromRaw(const QString& Path)
{
    using namespace spaupload;
    RawUploadWriter w(Length, Path);
    w.header();
    // The pieces do not overlap in the record, so their order is free.
    for (const RawPiece& piece : RawPieces)
        w.copy(piece.pos, piece.filePos, piece.count);
    QByteArray record = w.take();
    dump(record);
    return record;
}

QByteArray UpLoadSPAFromText(const QString& Path)
{
    using namespace spaupload;
    TextUploadWriter w(Length, Path);
    const auto key = [](const char* text) { return QLatin1StringView(text).toString(); };
    w.header(Kind, TextUploadWriter::Name::AsWritten);
    // A half goes to the even neighbour: 400.5 gives 400 and is accepted, 401.5 gives 402 and is
    // refused. The count stays in 64 bits until it is checked, so a huge number cannot be cut down
    // to one that passes.
    const qint64 points = text::roundHalfEven(text::readNumber(w.value(key("DataPoints:"))));
    checkPoints(points);
    w.long32(44, key("Start Frequency:"), 1000000);
    w.long32(48, key("Stop Frequency:"), 1000000);
    w.long32(52, key("Center Freq:"), 1000000);
    w.long32(56, key("Freq Span:"), 1000000);
    w.long32(60, key("Ref Level:"), 1000, 270000);
    w.long32(64, key("Scale/Div:"), 1000);
    for (int i = 0; i < 6; ++i)
        w.int16(68 + 2 * i, sondrel::NumberedKey("Freq Marker %1:", i + 1));
    w.long32(80, key("Single Limit:"), 1000, 270000);
    // The same 16-byte segments as in the record road, with each coordinate looked up under its
    // own key.
    const auto limits = [&w](qint32 first, const char* line) {
        for (int n = 0; n < 5; ++n) {
            const qint32 at = first + 16 * n;
            w.long32(at, limitKey(line, n, "Start X:"), 1000000);
            w.long32(at + 4, limitKey(line, n, "Start Y:"), 1000, 270000);
            w.long32(at + 8, limitKey(line, n, "End X:"), 1000000);
            w.long32(at + 12, limitKey(line, n, "End Y:"), 1000, 270000);
        }
    };
    limits(84, "Upper");
    limits(164, "Lower");
    w.long32(244, key("RBW Setting:"));
    w.long32(248, key("VBW Setting:"));
    w.byte(252, key("OCC BW Method:"));
    w.byte(253, key("OCC BW Percent:"));
    w.byte(254, key("OCC BW dBc:"));
    w.long32(255, key("Attenuation:"), 1000);
    w.chars(259, AntennaWidth, key("Antenna Name:"));
    for (int i = 0; i < 7; ++i)
        w.byte(275 + i, sondrel::NumberedKey("Status Byte %1:", i + 1));
    w.long32(282, key("Ref Level Offset:"), 1000, 270000);
    w.byte(286, key("External Ref Freq:"));
    w.put(287, 2, IntToBytes(TextToSignalStd(w.value(key("Signal Standard:")))));
    w.put(289, 2, IntToBytes(TextToChannel(w.value(key("Channel Selection:")))));
    w.code(291, TextToInterferenceStd(w.value(key("Interference Analysis Cell Standard:"))));
    w.long32(292, key("Interference Analysis Cell Bandwidth:"), 1000000);
    w.long32(296, key("Interference Analysis Frequency:"), 1000000);
    w.code(304, TextToTriggerType(w.value(key("Trigger Type:"))));
    w.byte(305, key("Trigger Position:"));
    w.long32(306, key("Min Sweep Time:"));
    w.long32(310, key("Video Trigger Level:"), 1000, 270000);
    w.byte(314, key("Status Byte 8:"));
    // "Impedence" is the spelling searched for in the text trace; correcting it here would lose
    // the lines written that way.
    w.code(315, TextToImpedance(w.value(key("Impedence:"))));
    w.int16(316, key("Impedence Loss:"), 1000);
    w.int16(318, key("Freq Scale Factor:"));
    w.long32(320, key("Freq Range Min:"), 1000000);
    w.long32(324, key("Freq Range Max:"), 1000000);
    w.byte(328, key("Linked Trace Number:"));
    w.byte(329, key("Status Byte 9:"));
    w.long32(330, key("CI Calc Power NB FHSS:"), 1000, 270000);
    w.long32(334, key("CI Calc Power WB FHSS:"), 1000, 270000);
    w.long32(338, key("CI Calc Power Broadband:"), 1000, 270000);
    w.byte(342, key("Marker Type:"));
    // The keys are plain numbers without leading zeros, counted from 1, so "1:" goes to 401 and
    // "401:" to 2001.
    for (qint32 n = 1; n <= points; ++n)
        w.long32(FirstPoint + 4 * (n - 1), QStringLiteral("%1:").arg(n), 1000, 270000);
    return w.take();
}

} // namespace DecodeMod
