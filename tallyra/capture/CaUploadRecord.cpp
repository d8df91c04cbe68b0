/*
 * Turns a cable-and-antenna trace into the bytes of an upload record: a header, a fixed part and
 * one 8-byte block per point. CA_Record_Length_Word first decides whether the trace has a record
 * at all, and CA_Upload_Record builds nothing unless it does. CaRecordWriter then appends each
 * group of fields to a single buffer, so the order of its calls is the byte order of the fixed
 * part. Values are scaled as decimals, with factors that depend on measurement mode, instrument
 * family or domain. A failure noted in that buffer turns the whole result into nullopt at the end.
 */
#include "CaUploadRecord.h"

#include "UploadFamilies.h"
#include "UploadLevels.h"
#include "UploadRecordBytes.h"
#include "UploadRecordHeader.h"

#include <FirmwareVersion.h>
#include <KorvMath.h>
#include <SaTraceLayout.h>
#include <TraceWindow.h>
#include <cmath>

namespace KorvCapture {

namespace {

constexpr qint16 ModeReturnLoss = 0;
constexpr qint16 ModeVswr = 1;
constexpr qint16 ModeCableLoss = 6;
constexpr qint16 ModeTransmission = 7;
constexpr qint16 ModeTwoPortCableLoss = 66;
constexpr int UpperSegments = 5;

using ScaledDecimal::Decimal;
using ScaledDecimal::Rounding;

// A computed value's decimal (its shortest form) x scale.
Decimal scaledBy(double value, qint64 scale)
{
    // Scaling the decimal keeps binary rounding error out of the fields: 2.3 * 100 is
    // 229.99999999999997 in double arithmetic, but exactly 230 here.
    return Decimal::of(value).times(scale);
}

bool waveguideFamily(qint16 family)
{
    return Family_In(family, {30, 31});
}

bool distanceTrace(const TraceHeader& trace)
{
    return trace.MeasDomain != DOMAIN_FREQUENCY;
}

// Distance traces have a byte for return loss and VSWR only. An empty result means that the trace
// has no record, which CA_Record_Length_Word relies on.
std::optional<quint8> modeByte(const TraceHeader& trace)
{
    if (distanceTrace(trace)) {
        switch (trace.MeasMode) {
        case ModeReturnLoss:
            return 16;
        case ModeVswr:
            return 17;
        default:
            return std::nullopt;
        }
    }
    switch (trace.MeasMode) {
    case ModeReturnLoss:
        return 0;
    case ModeVswr:
        return 1;
    case ModeCableLoss:
        return 2;
    case ModeTransmission:
        return trace.PowerOutput > 0 ? 33 : 34;
    case ModeTwoPortCableLoss:
        return 66;
    default:
        return std::nullopt;
    }
}

// Families 16, 17, 23 to 26 from firmware "4.2" count frequencies in steps of FreqMultiplier Hz.
bool multiplierFrequencies(const TraceHeader& trace)
{
    return Family_In(trace.InstrumentFamily, {16, 17, 23, 24, 25, 26})
        && Firmware_Text_At_Least(trace, u"4.2");
}

// The instruments that floor their loss scales at -60 dB rather than -54 dB.
bool deepScaleFamily(qint16 family)
{
    return Family_In(family, {16, 17, 19, 22, 23, 24, 25, 26, 30, 31});
}

class CaRecordWriter
{
public:
    explicit CaRecordWriter(const TraceHeader& trace)
        : trace_(trace)
        , family_(trace.InstrumentFamily)
        , mode_(trace.MeasMode)
    {
    }

    void frequencies()
    {
        // frequency() counts whole steps of FreqMultiplier, and with a multiplier of zero there is
        // no step to count, so the writer fails before either field is written.
        if (multiplierFrequencies(trace_) && trace_.FreqMultiplier == 0) {
            out_.fail();
            return;
        }
        out_.u32(frequency(trace_.StartFrequency));
        out_.u32(frequency(trace_.StopFrequency));
        out_.zeros(4);
    }

    void scale()
    {
        out_.u32(scaleValue(trace_.ScaleMax, true));
        out_.u32(scaleValue(trace_.ScaleMin, false));
    }

    void markerPoints()
    {
        for (const qint16 point : {trace_.MarkerPoint1, trace_.MarkerPoint2, trace_.MarkerPoint3,
                 trace_.MarkerPoint4, trace_.MarkerPoint5, trace_.MarkerPoint6}) {
            out_.u16(Decimal::of(point));
        }
    }

    // A VSWR cannot be below 1, so a limit of zero is raised to 1. Only the two-port mode keeps
    // the sign, as 100000 minus the scaled value; in the others a converted limit of -16 and one
    // of 16 give the same field. The divisor comes from the shared Upload_Layout, not from the
    // trace.
    void limit()
    {
        double value = Unit_Level_To_Dbm(trace_.LimitValue, trace_.AmplitudeUnit);
        if (mode_ == ModeVswr && value == 0) {
            value = 1;
        }
        const qint64 L = qint64(Upload_Layout.LevelDivisor);
        out_.u32(mode_ == ModeTwoPortCableLoss ? scaledBy(value, -L).plus(100000)
                                               : scaledBy(value, L).magnitude());
    }

    // Segments that are off are written too, so this group has the same size whatever is switched
    // on: 14 bytes for each segment.
    void upperSegments()
    {
        for (int index = 0; index < UpperSegments; ++index) {
            const LimitSegment& segment = trace_.LimitSegments[size_t(index)];
            out_.u8(Decimal::of(index));
            out_.u8(Decimal::of(segment.SegmentOn == 1 ? 1 : 0));
            out_.u32(segmentX(segment.StartFreq));
            out_.u16(segmentAmplitude(segment.StartAmp));
            out_.u32(segmentX(segment.StopFreq));
            out_.u16(segmentAmplitude(segment.StopAmp));
        }
    }

    void distanceSetup()
    {
        out_.u32(scaledBy(trace_.StartDistance, 100000));
        out_.u32(scaledBy(trace_.StopDistance, 100000));
        markerPoints();
        out_.u32(scaledBy(trace_.PropVelocity, 100000));
        out_.u32(scaledBy(trace_.InsertionLoss, 100000));
        if (family_ == 12) {
            return;
        }
        // The mode is tested before the family, so a two-port trace of family 30 or 31 also takes
        // the offset form. A loss of 3.2 becomes 96800 here, 3200 for other waveguide traces and
        // 320000 elsewhere.
        if (mode_ == ModeTwoPortCableLoss) {
            out_.u32(scaledBy(trace_.AvgCableLoss, -1000).plus(100000));
        } else if (waveguideFamily(family_)) {
            out_.u32(scaledBy(trace_.AvgCableLoss, 1000));
        } else {
            out_.u32(scaledBy(trace_.AvgCableLoss, 100000));
        }
    }

    void statusBytes()
    {
        // Marker 1 is worth 1 and marker 6 is worth 32, so markers 1 and 3 switched on give 1 + 4
        // = 5.
        int markers = 0;
        int bit = 1;
        for (const qint16 on : {trace_.MarkerOn1, trace_.MarkerOn2, trace_.MarkerOn3, trace_.MarkerOn4,
                 trace_.MarkerOn5, trace_.MarkerOn6}) {
            if (on == MARKER_ON) {
                markers += bit;
            }
            bit *= 2;
        }
        out_.u8(Decimal::of(markers));
        out_.u8(Decimal::of((trace_.MarkerDeltaRef2 != 0 ? 1 : 0) + (trace_.MarkerDeltaRef3 != 0 ? 2 : 0)
            + (trace_.MarkerDeltaRef4 != 0 ? 4 : 0)));
        // Each state adds its own power of two: a single limit, a calibration and metres give 1 +
        // 32 + 128 = 161. The 1 and the 64 both come from LimitStatus.
        out_.u8(Decimal::of((trace_.LimitStatus == LIMIT_SINGLE_ON ? 1 : 0)
            + (trace_.DitherStatus == 1 ? 2 : 0) + (trace_.TraceMath == 1 ? 4 : 0)
            + (trace_.CL2PCal == 1 ? 8 : 0) + (trace_.ICalStatus != 0 ? 16 : 0)
            + (trace_.CalStatus != 0 ? 32 : 0) + (trace_.LimitStatus == LIMIT_SEGMENTED_ON ? 64 : 0)
            + (trace_.DistanceUnit == DISTANCE_METRES ? 128 : 0)));
        switch (trace_.DtfWindow) {
        case 1:
            out_.u8(Decimal::of(1));
            break;
        case 2:
            out_.u8(Decimal::of(16));
            break;
        case 3:
            out_.u8(Decimal::of(17));
            break;
        default:
            out_.u8(Decimal::of(0));
            break;
        }
    }

    void tail()
    {
        switch (family_) {
        case 16:
        case 17:
        case 24:
        case 25:
        case 26:
            tailWithPosition();
            return;
        case 19:
            if (firmware::leadingNumber(trace_.FirmwareVersion.text()) > 1.58) {
                tailWithPosition();
            } else {
                out_.u8(Decimal::of(trace_.CalibrationKind));
                out_.zeros(29);
            }
            return;
        case 22:
        case 23:
            newerFamilyTail(family_ == 23 ? 1.81 : 2.18);
            return;
        case 30:
        case 31:
            waveguideTail();
            return;
        default:
            out_.zeros(34);
            return;
        }
    }

    void points(std::span<const double> magnitudes, std::span<const double> phases, QList<QByteArray>& into)
    {
        if (trace_.NumPoints < 0 || size_t(trace_.NumPoints) > magnitudes.size()
            || size_t(trace_.NumPoints) > phases.size()) {
            out_.fail();
            return;
        }
        for (qint16 i = 0; i < trace_.NumPoints; ++i) {
            UploadRecordBytes point;
            point.u32(pointValue(magnitudes[size_t(i)]));
            point.s32(scaledBy(phases[size_t(i)], 10));
            into.append(point.bytes());
        }
    }

    UploadRecordBytes& out() { return out_; }

private:
    Decimal frequency(double value) const
    {
        if (waveguideFamily(family_)) {
            return scaledBy(value, 100000000);
        }
        if (multiplierFrequencies(trace_)) {
            // Whole steps of FreqMultiplier Hz, the fraction dropped as the field drops it.
            const std::optional<qint64> steps
                = scaledBy(value, 1000000).whole(Rounding::Down, trace_.FreqMultiplier);
            // A value of 824.5 with a multiplier of 100 gives 8245000 steps. If no step count
            // results, a NaN is passed on instead of a number that could pass for a frequency.
            return Decimal::of(steps ? double(*steps) : std::nan(""));
        }
        return scaledBy(value, 1000000);
    }

    // Top and bottom are clamped differently. In the default modes a top above 0 becomes 0 and the
    // bottom stops at the family's floor, after which the sign is dropped: a bottom of -70 is
    // written as 60000 for family 16 and as 54000 for family 12. The two offset forms keep the
    // sign by counting down from the offset, so a transmission value of -30 gives 13000 and +20
    // gives 8000.
    Decimal scaleValue(double value, bool top) const
    {
        switch (mode_) {
        case ModeVswr:
            return scaledBy(top ? std::min(value, 65.53) : std::max(value, 1.0), 1000);
        case ModeTransmission:
            return scaledBy(value, -100).plus(10000);
        case ModeTwoPortCableLoss:
            return scaledBy(value, -1000).plus(100000);
        default: {
            const double floor = deepScaleFamily(family_) ? -60 : -54;
            const double limited = top ? (value > 0 ? 0 : value) : std::max(value, floor);
            return scaledBy(limited, 1000).magnitude();
        }
        }
    }

    // Outside families 30 and 31, a FreqMultiplier of 10 selects the smaller factor whatever the
    // firmware, unlike in frequency(): 850 becomes 85000000 rather than 850000000.
    Decimal segmentX(double value) const
    {
        if (waveguideFamily(family_)) {
            return scaledBy(value, distanceTrace(trace_) ? 10000000 : 100000000);
        }
        return scaledBy(value, distanceTrace(trace_) || trace_.FreqMultiplier == 10 ? 100000 : 1000000);
    }

    // The field has 16 bits, so two-port levels use 10000 - 100 * value here; the 100000 offset of
    // the scale fields would not fit. In this default case positive values stay, so 5 gives 9500,
    // whereas transmission cuts them to 0 and writes 10000.
    Decimal segmentAmplitude(double value) const
    {
        switch (mode_) {
        case ModeReturnLoss:
        case ModeCableLoss:
            return scaledBy(std::min(value, 0.0), 1000).magnitude();
        case ModeVswr:
            return scaledBy(value, 1000).magnitude();
        case ModeTransmission:
            return scaledBy(std::min(value, 0.0), -100).plus(10000);
        default:
            return scaledBy(value, -100).plus(10000);
        }
    }

    // Levels are stored as linear ratios. A rho of 0.2 is written as 200, or as 2000 in two-port
    // mode, which keeps one more decimal place.
    Decimal pointValue(double value) const
    {
        switch (mode_) {
        case ModeVswr:
            return scaledBy(KorvMath::VSWRToRho(value), 1000);
        case ModeCableLoss:
            return scaledBy(KorvMath::CableLossToRho(value), 1000);
        case ModeTransmission:
            return scaledBy(KorvMath::GainToRatio(value), 10000000);
        case ModeTwoPortCableLoss:
            return scaledBy(KorvMath::RLToRho(value), 10000);
        default:
            return scaledBy(KorvMath::RLToRho(value), 1000);
        }
    }

    void positionFields()
    {
        out_.u16(Decimal::of(2));
        out_.s32(scaledBy(trace_.GpsLatitudeDeg, 1000000));
        out_.s32(scaledBy(trace_.GpsLongitudeDeg, 1000000));
        out_.u16(Decimal::of(trace_.GpsAltitude));
    }

    // Tail of 314 bytes: calibration kind, position, signal standard and cable type.
    void tailWithPosition()
    {
        out_.u8(Decimal::of(trace_.CalibrationKind));
        positionFields();
        out_.zeros(1);
        out_.text(trace_.SignalStdName, 24);
        out_.text(trace_.DtfCableType.text(), 20);
        out_.blanks(1);
        if (multiplierFrequencies(trace_)) {
            out_.u16(Decimal::of(trace_.FreqMultiplier));
            out_.zeros(68);
        } else {
            out_.zeros(70);
        }
    }

    // Families 22 and 23 take the position tail from the firmware given; below it, older tails.
    void newerFamilyTail(double positionFirmware)
    {
        const std::optional<double> version = firmware::number(trace_.FirmwareVersion);
        if (!version) {
            out_.fail();
            return;
        }
        if (*version >= positionFirmware) {
            tailWithPosition();
            return;
        }
        // For family 23 the limit passed in is itself 1.81, so a version that gets here always
        // takes the 62 zeros; the 126 serve family 22 from 1.81 up to, but not including, 2.18.
        out_.u8(Decimal::of(trace_.CalibrationKind));
        out_.u16(Decimal::of(2));
        out_.zeros(*version >= 1.81 ? 126 : 62);
    }

    void waveguideTail()
    {
        out_.u8(Decimal::of(trace_.CalStatus == -1 ? 1 : 0));
        positionFields();
        out_.u32(scaledBy(trace_.WaveguideInsertLoss, 100000));
        out_.u32(scaledBy(trace_.WaveguideCutoffFreq, 100000));
        if (firmware::leadingNumber(trace_.FirmwareVersion.text()) >= 1.15) {
            out_.u8(Decimal::of(trace_.Smoothing));
        }
        out_.zeros(107);
    }

    const TraceHeader& trace_;
    const qint16 family_;
    const qint16 mode_;
    UploadRecordBytes out_;
};

} // namespace

std::optional<quint16> CA_Record_Length_Word(const TraceHeader& trace)
{
    // The mode is settled first, because CA_Upload_Record dereferences modeByte() on the strength
    // of a length word being returned.
    if (!modeByte(trace)) {
        return std::nullopt;
    }
    const qint16 family = trace.InstrumentFamily;
    // Point counts other than these four have no record. Between 130 and 517 points the word grows
    // by the 8 bytes a point takes: 4386 - 1290 = 387 * 8 = 3096, and 4323 - 1227 gives the same.
    switch (trace.NumPoints) {
    case 130:
        if (Family_In(family, {16, 17, 22, 23, 24, 25, 26, 30, 31})) {
            return 1290;
        }
        return Family_In(family, {12, 19}) ? std::optional<quint16>(1227) : std::nullopt;
    case 259:
        if (Family_In(family, {16, 17, 22, 23, 24, 25, 26})) {
            return 2386;
        }
        if (waveguideFamily(family)) {
            return 2322;
        }
        return Family_In(family, {12, 19}) ? std::optional<quint16>(2259) : std::nullopt;
    case 401:
        return Family_In(family, {16, 17, 22, 23, 24, 25, 26}) ? std::optional<quint16>(2004) : std::nullopt;
    case 517:
        if (Family_In(family, {16, 17, 22, 23, 24, 25, 26, 30, 31})) {
            return 4386;
        }
        return Family_In(family, {12, 19}) ? std::optional<quint16>(4323) : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool CA_Record_Defined(const TraceHeader& trace)
{
    return CA_Record_Length_Word(trace).has_value();
}

std::optional<CaUploadRecord> CA_Upload_Record(
    const TraceHeader& trace, std::span<const double> magnitudes, std::span<const double> phases)
{
    const std::optional<quint16> lengthWord = CA_Record_Length_Word(trace);
    if (!lengthWord) {
        return std::nullopt;
    }
    CaRecordWriter writer(trace);
    UploadRecordBytes& out = writer.out();
    out.raw(UpLoadRecordHeader(
        UploadRecordKind::CableAntenna, *lengthWord, *modeByte(trace), trace, trace.SubTitle));
    writer.frequencies();
    writer.scale();
    writer.markerPoints();
    writer.limit();
    writer.upperSegments();
    writer.distanceSetup();
    writer.statusBytes();
    writer.tail();
    CaUploadRecord record;
    writer.points(magnitudes, phases, record.points);
    // The writer's steps return nothing, so the buffer is asked once they have all run, and a
    // failed one is never handed out.
    if (out.failed()) {
        return std::nullopt;
    }
    record.fixedPart = out.bytes();
    return record;
}

} // namespace KorvCapture
