/*
 * Turns VNA records and VNA text files into the state's VnaRecord, writes that record out as
 * parameter lines and shows it in slot 0. DecodeVNA takes the binary form and readRecord the text
 * form; both rely on the record header being in the state already, for its point count. One field
 * walk serves reading and writing, which keeps the keys of both in step. The plot spreads the Y
 * values evenly between the start and stop frequency, while the X value stored with each point
 * goes only into the parameter lines.
 */
#include "AnalyserTraces.h"
#include "KindTextLines.h"
#include "Numbers.h"
#include "ParamFields.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "RfMath.h"
#include "SpreadSlot.h"
#include "TextFields.h"
#include "TraceKinds.h"

#include <QStringList>

#include <algorithm>

namespace sondrel {
namespace vnatrace {

constexpr int MinPoints = 2;
// Point i starts at 325 + 8 * i, so point 2 is at 341; its first four bytes give Y and the next
// four X.
constexpr int FirstPoint = 325;
constexpr int PointSize = 8;

// The parameter lines in file order, each key with its field.
template<typename Visit> void visitFields(VnaRecord& r, Visit&& visit)
{
    // The order of these calls is the order of the written lines. ParamLineReader looks up the
    // same keys, so changing a key also changes which files fill that field.
    visit(QStringLiteral("Start Frequency:"), r.StartFrequency);
    visit(QStringLiteral("Stop Frequency:"), r.StopFrequency);
    visit(QStringLiteral("Min Freq Step Size:"), r.MinFreqStepSize);
    visit(QStringLiteral("Scale Top:"), r.ScaleTop);
    visit(QStringLiteral("Scale Bottom:"), r.ScaleBottom);
    for (int i = 0; i < 6; ++i)
        visit(NumberedKey("Freq Marker %1:", i + 1), r.FreqMarker[i]);
    visit(QStringLiteral("Single Limit:"), r.SingleLimit);
    for (int n = 0; n < 5; ++n) {
        VnaLimitSegment& seg = r.LimitSeg[n];
        visit(NumberedKey("Mult Limit Seg %1:", n + 1), seg.Segment);
        visit(NumberedKey("Mult Limit Seg Status %1:", n + 1), seg.Status);
        visit(NumberedKey("Mult Limit Start X %1:", n + 1), seg.StartX);
        visit(NumberedKey("Mult Limit Start Y %1:", n + 1), seg.StartY);
        visit(NumberedKey("Mult Limit End X %1:", n + 1), seg.EndX);
        visit(NumberedKey("Mult Limit End Y %1:", n + 1), seg.EndY);
    }
    visit(QStringLiteral("Start Distance:"), r.StartDistance);
    visit(QStringLiteral("Stop Distance:"), r.StopDistance);
    for (int i = 0; i < 6; ++i)
        visit(NumberedKey("Distance Marker %1:", i + 1), r.DistanceMarker[i]);
    visit(QStringLiteral("Rel Prop Velocity:"), r.RelPropVelocity);
    visit(QStringLiteral("Cable Loss:"), r.CableLoss);
    visit(QStringLiteral("Ave Cable Loss:"), r.AveCableLoss);
    for (int i = 0; i < 5; ++i)
        visit(NumberedKey("Status Byte %1:", i + 1), r.StatusByte[i]);
    visit(QStringLiteral("VNA Signal Std:"), r.SignalStandard);
    visit(QStringLiteral("GPS Latitude:"), r.GPSLatitude);
    visit(QStringLiteral("GPS Longitude:"), r.GPSLongitude);
    visit(QStringLiteral("GPS Altitude:"), r.GPSAltitude);
}

// The first value of a point in the unit of the kind; the distance kinds as their frequency
// counterparts.
float pointValue(quint8 kind, double v)
{
    // Kinds 1 and 17 become VSWR and kind 2 goes through the 10 log form; the rest, 0 and 16 among
    // them, take the 20 log form.
    switch (kind) {
    case 1:
    case 17:
        return float(DecodeMod::RhoToVSWR(v));
    case 2:
        return float(DecodeMod::TenLog10Floor60(v));
    default:
        return float(DecodeMod::TwentyLog10Floor60(v));
    }
}

void decodeScalars(VnaRecord& r, QByteArrayView b)
{
    using namespace ChartMod;
    // The divisor is a double, which keeps the fraction: 824500000 becomes 824.5.
    r.StartFrequency = float(GetUInt32(b, 57) / 1000000.0);
    r.StopFrequency = float(GetUInt32(b, 61) / 1000000.0);
    r.MinFreqStepSize = float(GetUInt32(b, 65) / 1000000.0);
    r.ScaleTop = float(GetUInt32(b, 69) / 1000.0);
    r.ScaleBottom = float(GetUInt32(b, 73) / 1000.0);
    for (int i = 0; i < 6; ++i)
        r.FreqMarker[i] = GetInt16(b, 77 + 2 * i);
    r.SingleLimit = GetInt32(b, 89);
    for (int n = 0; n < 5; ++n) {
        // Each segment takes 14 bytes, so the fifth starts at 149 and ends at 162, just before the
        // start distance at 163.
        const int at = 93 + 14 * n;
        VnaLimitSegment& seg = r.LimitSeg[n];
        seg.Segment = GetByte(b, at);
        seg.Status = GetByte(b, at + 1);
        seg.StartX = float(GetUInt32(b, at + 2));
        seg.StartY = GetInt16(b, at + 6);
        seg.EndX = float(GetUInt32(b, at + 8));
        seg.EndY = GetInt16(b, at + 12);
    }
    r.StartDistance = float(GetUInt32(b, 163));
    r.StopDistance = float(GetUInt32(b, 167));
    for (int i = 0; i < 6; ++i)
        r.DistanceMarker[i] = GetInt16(b, 171 + 2 * i);
    r.RelPropVelocity = float(GetUInt32(b, 183) / 100000.0);
    r.CableLoss = float(GetUInt32(b, 187) / 100000.0);
    r.AveCableLoss = float(GetUInt32(b, 191) / 1000.0);
    for (int i = 0; i < 5; ++i)
        r.StatusByte[i] = GetByte(b, 195 + i);
    r.SignalStandard = DecodeMod::SignalStdToText(GetInt16(b, 200));
    r.GPSLatitude = GetInt32(b, 202);
    r.GPSLongitude = GetInt32(b, 206);
    r.GPSAltitude = GetInt16(b, 210);
}

QString pointKey(int i)
{
    // Point keys count from 0, unlike the marker and segment keys, which count from 1.
    return QStringLiteral("Data point %1:").arg(i);
}

void readRecord(PlotState& s, const QString& text)
{
    VnaRecord& r = s.VNA_Record;
    // Starting from a fresh record keeps values of the previous trace out of fields and points
    // that the text does not supply.
    r = VnaRecord();
    visitFields(r, ParamLineReader(text));
    // The cap keeps the loop inside the X and Y arrays whatever count the header gives.
    const int points = std::min<int>(s.Record_Header.DataPoints, VnaPointCapacity);
    for (int i = 0; i < points; ++i) {
        QStringList values;
        if (DecodeMod::GetTextList(text, pointKey(i), values) != 1)
            continue;
        const std::optional<float> y = SingleNumber(values[0]);
        const std::optional<float> x = SingleNumber(values[1]);
        // Both values must be numbers; otherwise the point is left at the fresh record's values
        // rather than half filled.
        if (y && x) {
            r.Y[i] = *y;
            r.X[i] = *x;
        }
    }
}

// A loaded file's trace: the slot, then its parameter lines, then the screen.
void showLoaded(PlotCore& Core)
{
    FillVNASlot(Core);
    WriteVNAParams(Core.state());
    Core.RedrawTrace();
}

} // namespace vnatrace

bool DecodeVNA(PlotState& State, QByteArrayView Buffer)
{
    const int points = State.Record_Header.DataPoints;
    // Refused before VNA_Record is touched: a single point, or more points than the arrays hold.
    if (points < vnatrace::MinPoints || points > VnaPointCapacity)
        return false;
    VnaRecord& r = State.VNA_Record;
    r = VnaRecord();
    vnatrace::decodeScalars(r, Buffer);
    for (int i = 0; i < points; ++i) {
        const int at = vnatrace::FirstPoint + vnatrace::PointSize * i;
        // Y is stored in ten-thousandths, so 5000 enters pointValue as 0.5; X is stored in tenths,
        // so 15 becomes 1.5.
        r.Y[i] = vnatrace::pointValue(State.Record_Header.Kind, ChartMod::GetInt32(Buffer, at) / 10000.0);
        r.X[i] = float(ChartMod::GetInt32(Buffer, at + 4) / 10.0);
    }
    // Appends to the parameter lines already in the state, so the header lines have to be there by
    // now.
    WriteVNAParams(State);
    State.Trace_Saved = false;
    return true;
}

void WriteVNAParams(PlotState& State)
{
    vnatrace::visitFields(State.VNA_Record, ParamLineWriter(State));
    const VnaRecord& r = State.VNA_Record;
    // Capped again because a trace read from text has not passed DecodeVNA's check of the point
    // count.
    const int points = std::min<int>(State.Record_Header.DataPoints, VnaPointCapacity);
    for (int i = 0; i < points; ++i) {
        // Y comes before X, the order in which readRecord takes the two values.
        AddParam(State,
            vnatrace::pointKey(i) + u'\t' + text::singleText(r.Y[i]) + u'\t' + text::singleText(r.X[i]));
    }
}

void FillVNASlot(PlotCore& Core)
{
    PlotState& s = Core.state();
    const VnaRecord& r = s.VNA_Record;
    FillSpreadSlot(Core, s.Record_Header.DataPoints, r.StartFrequency, r.StopFrequency, r.Y);
    s.Y_Scale_Max = r.ScaleTop;
    // The bottom of the scale is held without its sign: a stored 60000 is read as 60 and puts the
    // lower end of the axis at -60.
    s.Y_Scale_Min = -r.ScaleBottom;
}

// Writes no parameter lines, unlike showLoaded, because DecodeVNA has already added them.
void ShowVNATrace(PlotCore& Core)
{
    FillVNASlot(Core);
    Core.RedrawTrace();
}

bool LoadVNAText(PlotCore& Core, const QString& TraceString, const QString& Path)
{
    return LoadKindText(Core, TraceString, Path, vnatrace::readRecord, vnatrace::showLoaded);
}

void PlotCore::LoadVNAText(const QString& TraceString, const QString& path)
{
    // The qualified name reaches the free function; without it the call would find this member.
    sondrel::LoadVNAText(*this, TraceString, path);
}

} // namespace sondrel
