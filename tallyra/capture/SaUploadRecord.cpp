/*
 * Encodes one spectrum trace as the bytes of an upload record. SA_Capture_Values first settles
 * what the trace alone may not say: mode byte, interference types and impedance. SA_Upload_Record
 * then runs a SaRecordWriter, whose methods append to one shared buffer, so the order of the calls
 * is the order of the fields. The trace's family and set pick the layout once, and the role
 * decides whether a few fields come from the linked trace. A failure met on the way does not stop
 * the writing; it is looked at once at the end and turns the whole record into nullopt.
 */
#include "SaUploadRecord.h"

#include "AmplitudeUnits.h"
#include "CaptureGlobals.h"
#include "UploadExchange.h"
#include "UploadFamilies.h"
#include "UploadLevels.h"
#include "UploadRecordBytes.h"
#include "UploadRecordHeader.h"

#include <FirmwareVersion.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <SaTraceLayout.h>
#include <TraceWindow.h>
#include <cmath>

namespace KorvCapture {

namespace {

constexpr quint16 SpectrumLengthWord = 1888;
constexpr quint8 ModeSpectrumAnalyzer = 48;
constexpr quint8 ModeSaTransmission = 49;
const QString InterferenceText = QStringLiteral("Interference");

using ScaledDecimal::Decimal;

// Selects how settings() fills the part around the status bytes. Extended writes real values
// throughout, Family19 pads where Extended has its own fields, and Short stops soonest.
enum class SaLayout
{
    Extended,
    Family19,
    Short
};

// The extended set is tested first, so a family 19 trace that belongs to it gets the Extended
// layout, not Family19.
SaLayout layoutOf(const TraceHeader& trace)
{
    if (In_Extended_Set(trace)) {
        return SaLayout::Extended;
    }
    return trace.InstrumentFamily == 19 ? SaLayout::Family19 : SaLayout::Short;
}

// The families whose spectrum records carry the preamplifier, detection and measurement bits.
bool newerSpectrumFamily(qint16 family)
{
    return Family_In(family, {17, 19, 22, 23, 25, 26, 30, 31});
}

// Scales, rounds ties to the even neighbour and scales back: 0.125 at 2 decimals becomes 12.5,
// then 12, then 0.12.
double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return double(text::roundHalfEven(value * scale)) / scale;
}

// The codes are even, which leaves bit 0 free for the measurement flag that extendedTail() adds:
// Broadband with the flag set gives 4 + 1 = 5. The match is exact, and an empty or unknown type
// gives 0.
int interferenceCode(const QString& type)
{
    if (type == QStringLiteral("Wideband FHSS")) {
        return 2;
    }
    if (type == QStringLiteral("Broadband")) {
        return 4;
    }
    if (type == InterferenceText) {
        return 14;
    }
    return 0;
}

// Keeps references to both headers and to the captured values, so these must outlive the writer.
// Each public method appends its own stretch of the record and must be called once, in the order
// SA_Upload_Record uses.
class SaRecordWriter
{
public:
    SaRecordWriter(const TraceHeader& trace, const TraceHeader& linked, SaRecordRole role,
        const SaCaptureValues& captured)
        : trace_(trace)
        , linked_(linked)
        , second_(role == SaRecordRole::Second)
        , captured_(captured)
        , F_(qint64(Upload_Layout.FreqDivisor))
        , L_(qint64(Upload_Layout.LevelDivisor))
    {
    }

    void header()
    {
        // Only the name changes with the role; the rest of the header is built from trace_ for
        // both records of a pair.
        const QString& name = second_ ? linked_.SubTitle : trace_.SubTitle;
        out_.raw(UpLoadRecordHeader(
            UploadRecordKind::Spectrum, SpectrumLengthWord, captured_.modeByte, trace_, name));
        Set_Upload_Progress(5);
    }

    void sweepAndScale()
    {
        double start = trace_.StartFrequency;
        double stop = trace_.StopFrequency;
        // Family 22 frequencies are divided by the scale factor before any field is derived, so
        // that start, stop, centre and span agree with each other.
        if (trace_.InstrumentFamily == 22 && trace_.FreqScaleFactor > 1) {
            start /= trace_.FreqScaleFactor;
            stop /= trace_.FreqScaleFactor;
        }
        // Centre and span are worked out on decimals rather than doubles. For 10 and 15 the sum 25
        // becomes 125 and then 12.5, without a division.
        const Decimal startDecimal = Decimal::of(start);
        const Decimal stopDecimal = Decimal::of(stop);
        out_.u32(startDecimal.times(F_));
        out_.u32(stopDecimal.times(F_));
        // The centre is half the sum: 5 x the sum, the point moved one place.
        out_.u32(startDecimal.plus(stopDecimal).times(5).shifted(-1).times(F_));
        out_.u32(stopDecimal.minus(startDecimal).times(F_));

        double top = trace_.ScaleMax;
        double bottom = trace_.ScaleMin;
        // A scale shown in volts or watts is converted at both ends, the top kept to 3 decimals
        // and the bottom to 1. For other units both ends go out as stored.
        if (const std::optional<qint16> unit = linearUnit()) {
            top = roundTo(linearToDbm(top, *unit), 3);
            bottom = roundTo(linearToDbm(bottom, *unit), 1);
        }
        out_.u32(offsetForm(top));
        // A tenth of the distance from top to bottom: 0 and -100 give 10, times the level divisor.
        // It is a difference, so it takes no LevelOffsetZero.
        out_.u32(Decimal::of(top).minus(Decimal::of(bottom)).shifted(-1).times(L_));
        Set_Upload_Progress(10);
    }

    void markersLimitAndSegments()
    {
        for (const qint16 point : {trace_.MarkerPoint1, trace_.MarkerPoint2, trace_.MarkerPoint3,
                 trace_.MarkerPoint4, trace_.MarkerPoint5, trace_.MarkerPoint6}) {
            out_.u16(point);
        }
        out_.u32(offsetForm(levelToDbm(trace_.LimitValue)));
        const int fsShift = trace_.FreqScaleFactor > 1 ? -1 : 0;
        for (const LimitSegment& segment : trace_.LimitSegments) {
            out_.u32(Decimal::of(segment.StartFreq).times(F_).shifted(fsShift));
            out_.u32(offsetForm(segment.StartAmp));
            out_.u32(Decimal::of(segment.StopFreq).times(F_).shifted(fsShift));
            out_.u32(offsetForm(segment.StopAmp));
        }
        Set_Upload_Progress(15);
        out_.u32(Decimal::of(trace_.RBW).times(F_));
        out_.u32(Decimal::of(trace_.VBW).times(F_));
    }

    // The layouts part twice: before the attenuation and after the reference offset. Extended and
    // Family19 still come out equally long, because 9 zeros and 81 blanks make up for the 3
    // bandwidth bytes and the 87 bytes of extendedTail(). A field added to one of them needs the
    // same width in the other.
    void settings(SaLayout layout)
    {
        if (layout == SaLayout::Extended) {
            out_.u8(trace_.OccBwMethod);
            out_.u8(trace_.OccBwPercent);
            out_.u8(trace_.OccBwDbc);
        } else {
            out_.zeros(9);
        }
        out_.u32(Decimal::of(trace_.Attenuation).times(L_));
        out_.text(trace_.AntennaName.text(), 16);
        Set_Upload_Progress(20);
        statusBytes();
        out_.u8(trace_.Averaging);
        // Scaled by a fixed 1000 and not by the level divisor, so offsetForm() cannot be used
        // here.
        out_.u32(Decimal::of(trace_.RefLevelOffset).times(1000).plus(LevelOffsetZero));
        if (layout == SaLayout::Short) {
            out_.blanks(30);
            return;
        }
        out_.u8(Decimal::of(trace_.ExtRefFreq));
        out_.u16(Decimal::of(trace_.SignalStdIndex));
        out_.u16(Decimal::of(trace_.Channel));
        out_.u8(Decimal::of(trace_.IaCellStandard));
        out_.u32(Decimal::of(trace_.IaEstimatedBandwidth));
        out_.u32(Decimal::of(trace_.IaFrequency).times(1000000));
        out_.blanks(4);
        out_.u8(Decimal::of(trace_.TriggerType));
        out_.u8(Decimal::of(trace_.TriggerPosition));
        out_.u32(Decimal::of(trace_.MinSweepTime));
        out_.u32(Decimal::of(trace_.VideoTriggerLevel));
        if (layout == SaLayout::Family19) {
            out_.blanks(81);
            return;
        }
        extendedTail();
    }

    // Writes one level per point of the header's count. A negative count, or one above the levels
    // supplied, fails the record before anything is read; surplus levels are ignored.
    void points(std::span<const double> levels)
    {
        if (trace_.NumPoints < 0 || size_t(trace_.NumPoints) > levels.size()) {
            out_.fail();
            return;
        }
        Set_Upload_Progress(60);
        // The reference offset is added after the conversion to dBm and before the scaling: a
        // level of -50 dBm with an offset of 2 is sent as -48 times the divisor, plus
        // LevelOffsetZero.
        for (qint16 i = 0; i < trace_.NumPoints; ++i) {
            out_.u32(Decimal::of(levelToDbm(levels[size_t(i)]))
                         .plus(Decimal::of(trace_.RefLevelOffset))
                         .times(L_)
                         .plus(LevelOffsetZero));
        }
    }

    UploadRecordBytes& out() { return out_; }

private:
    // Shifts the zero point so that a negative level fits an unsigned field: -30 becomes
    // LevelOffsetZero less 30 times the divisor.
    Decimal offsetForm(double level) const { return Decimal::of(level).times(L_).plus(LevelOffsetZero); }

    // 4 (volts) or 5 (watts) for a trace shown in a linear unit.
    std::optional<qint16> linearUnit() const
    {
        const QString unit = trace_.MeasUnit.trimmed();
        if (unit == QStringLiteral("V")) {
            return KorvMath::UNIT_V;
        }
        if (unit == QStringLiteral("W")) {
            return KorvMath::UNIT_W;
        }
        return std::nullopt;
    }

    // A level the arithmetic cannot convert (0 V, say) stays as it is.
    double linearToDbm(double value, qint16 unit) const
    {
        double result = value;
        Convert_Amplitude_Unit(value, result, unit, KorvMath::UNIT_DBM, captured_.impedanceOhms);
        return result;
    }

    // The order of the tests matters. A dBV, dBmV or dBuV code wins over the displayed unit, and
    // the displayed unit wins over the remaining codes. So a trace coded dBm but shown in "V" is
    // converted from volts, while one coded dBV and shown in "V" is treated as dBV.
    double levelToDbm(double value) const
    {
        const qint16 unit = trace_.AmplitudeUnit;
        if (unit == KorvMath::UNIT_DBV || unit == KorvMath::UNIT_DBMV || unit == KorvMath::UNIT_DBUV) {
            return Unit_Level_To_Dbm(value, unit);
        }
        if (const std::optional<qint16> linear = linearUnit()) {
            return linearToDbm(value, *linear);
        }
        if (unit == KorvMath::UNIT_V || unit == KorvMath::UNIT_W) {
            return linearToDbm(value, unit);
        }
        return value;
    }

    // Takes n from 1, as the status bytes number the segments. Either off status hides the
    // segments' own flags, which keep their values in the header.
    bool segmentOn(int n) const
    {
        if (trace_.LimitStatus == LIMIT_SINGLE_OFF || trace_.LimitStatus == LIMIT_SEGMENTED_OFF) {
            return false;
        }
        return trace_.LimitSegments[size_t(n - 1)].SegmentOn == 1;
    }

    void statusBytes()
    {
        const qint16 family = trace_.InstrumentFamily;
        const bool newer = newerSpectrumFamily(family);
        // One bit per marker, marker 1 lowest: markers 1 and 3 on give 1 + 4 = 5, and all six give
        // 63.
        int markers = 0;
        int bit = 1;
        for (const qint16 on : {trace_.MarkerOn1, trace_.MarkerOn2, trace_.MarkerOn3, trace_.MarkerOn4,
                 trace_.MarkerOn5, trace_.MarkerOn6}) {
            if (on == MARKER_ON) {
                markers += bit;
            }
            bit *= 2;
        }
        out_.u8(markers);
        Set_Upload_Progress(25);

        // References 2 to 4 use the bits 2, 4 and 8. The preamplifier and attenuation bits, 32 and
        // 64, are added for the newer families alone.
        int delta = (trace_.MarkerDeltaRef2 == 1 ? 2 : 0) + (trace_.MarkerDeltaRef3 == 1 ? 4 : 0)
            + (trace_.MarkerDeltaRef4 == 1 ? 8 : 0);
        if (newer) {
            delta += (trace_.PreampOn == 1 ? 32 : 0) + (trace_.DynamicAttenuation == 1 ? 64 : 0);
        }
        out_.u8(delta);
        Set_Upload_Progress(30);

        // Each group below has bits of its own, so adding works like combining flags: 1 for the
        // antenna factor, 2 and 4 for detection, 8 and 16 for the unit. Antenna factor on,
        // detection 2 and dBmV give 1 + 4 + 16 = 21. Detection 3 needs both detection bits and
        // counts as 0 for older families.
        int settings = trace_.AntennaFactorOn == 1 ? 1 : 0;
        switch (trace_.Detection) {
        case 1:
            settings += 2;
            break;
        case 2:
            settings += 4;
            break;
        case 3:
            settings += newer ? 6 : 0;
            break;
        default:
            break;
        }
        switch (trace_.AmplitudeUnit) {
        case KorvMath::UNIT_DBV:
            settings += 8;
            break;
        case KorvMath::UNIT_DBMV:
            settings += 16;
            break;
        case KorvMath::UNIT_DBUV:
            settings += 24;
            break;
        // A dBm trace shown in volts takes the same unit bits as dBV.
        case KorvMath::UNIT_DBM:
            settings
                += trace_.LinearUnitVolts == 1 && trace_.MeasUnit.trimmed() == QStringLiteral("V") ? 8 : 0;
            break;
        default:
            break;
        }
        if (newer) {
            // These two switches are on at -1, unlike the other flags in this method, which
            // compare with 1.
            settings += (trace_.ChanPwrOn == -1 ? 32 : 0) + (trace_.AcprOn == -1 ? 64 : 0)
                + (In_Extended_Set(trace_) && trace_.LinearUnitVolts == 0 ? 128 : 0);
        }
        out_.u8(settings);
        Set_Upload_Progress(35);

        // The base values leave bits 16 and 64 clear, so segments 1 and 2 can be added without a
        // carry: 165 with both on is 165 + 80 = 245. An unknown status starts from 0.
        int limit1 = 0;
        switch (trace_.LimitStatus) {
        case LIMIT_SINGLE_OFF:
            limit1 = 164;
            break;
        case LIMIT_SEGMENTED_OFF:
        case LIMIT_SEGMENTED_ON:
            limit1 = 165;
            break;
        case LIMIT_SINGLE_ON:
            limit1 = 166;
            break;
        default:
            break;
        }
        out_.u8(limit1 + (segmentOn(1) ? 16 : 0) + (segmentOn(2) ? 64 : 0));
        Set_Upload_Progress(40);
        // Status byte 5 starts at the next mark.
        Set_Upload_Progress(50);
        // 42 is 32 + 8 + 2, and the segment bits fall in the gaps between: all four on give 42 +
        // 85 = 127.
        out_.u8(42 + (segmentOn(3) ? 1 : 0) + (segmentOn(4) ? 4 : 0) + (segmentOn(5) ? 16 : 0)
            + (segmentOn(6) ? 64 : 0));
        out_.u8((segmentOn(7) ? 1 : 0) + (segmentOn(8) ? 4 : 0) + (segmentOn(9) ? 16 : 0)
            + (segmentOn(10) ? 64 : 0));
    }

    void functionByte()
    {
        // Text that is not a number fails the record. The byte is still written, with the
        // calibration bit clear, since an empty optional does not equal 1.0.
        const std::optional<double> transmissionCal = text::parseNumber(trace_.TransmissionCal);
        if (!transmissionCal) {
            out_.fail();
        }
        const int traceMath = trace_.TraceMath == 1 || trace_.TraceMath == 2 ? trace_.TraceMath : 0;
        out_.u8(traceMath + (trace_.MaxHold == 1.0 ? 4 : 0) + (trace_.MinHold == 1.0 ? 8 : 0)
            + (transmissionCal == 1.0 ? 16 : 0) + (trace_.SaBiasTee == 1 ? 32 : 0)
            + (trace_.OccBwOn == 1 ? 64 : 0));
    }

    void impedanceByte()
    {
        switch (trace_.ImpedanceCode) {
        case 1:
            out_.u8(16);
            break;
        case 2:
            out_.u8(18);
            break;
        default:
            out_.u8(0);
            break;
        }
    }

    void extendedTail()
    {
        functionByte();
        impedanceByte();
        out_.u16(Decimal::of(trace_.ImpedanceLoss).times(1000));
        out_.u16(Decimal::of(trace_.FreqScaleFactor));
        // The second record reports the linked trace's frequency range, while the other header
        // fields of this tail still come from trace_.
        const TraceHeader& range = second_ ? linked_ : trace_;
        out_.u32(Decimal::of(range.FreqRangeA));
        out_.u32(Decimal::of(range.FreqRangeB));
        out_.u8(Decimal::of(trace_.LinkedTraceNumber));
        const QString& type = second_ ? captured_.interferenceType2 : captured_.interferenceType;
        out_.u8((trace_.CIMeasurement == 1.0 ? 1 : 0) + interferenceCode(type));
        // The first record carries the carrier set unless its own trace is the interference one;
        // the second carries the other set.
        const bool firstIsInterference = captured_.interferenceType == InterferenceText;
        // For a first type of "Broadband" the first record sends CarrierPower and the second
        // InterferenceNB; for "Interference" it is the other way round. The two levels after this
        // one do not depend on the role.
        const bool interferenceSet = second_ ? !firstIsInterference : firstIsInterference;
        out_.u32(offsetForm(interferenceSet ? trace_.InterferenceNB : trace_.CarrierPower));
        out_.u32(offsetForm(trace_.InterferenceWB));
        out_.u32(offsetForm(trace_.InterferenceBB));
        // Older firmware gets 59 blanks in place of the position fields. The other branch adds up
        // to the same: 1 + 4 + 4 + 2 + 25 + 1 + 22 = 59, so both must change together.
        if (firmware::leadingNumber(trace_.FirmwareVersion.text()) < 3.15) {
            out_.blanks(59);
            return;
        }
        out_.blanks(1);
        // Signed fields, because latitude and longitude can be negative; 51.5 degrees is sent as
        // 51500000.
        out_.s32(Decimal::of(trace_.GpsLatitudeDeg).times(1000000));
        out_.s32(Decimal::of(trace_.GpsLongitudeDeg).times(1000000));
        out_.u16(Decimal::of(trace_.GpsAltitude));
        out_.blanks(25);
        out_.u8(trace_.SaStatusFlag);
        out_.blanks(22);
    }

    const TraceHeader& trace_;
    const TraceHeader& linked_;
    const bool second_;
    const SaCaptureValues& captured_;
    const qint64 F_;
    const qint64 L_;
    UploadRecordBytes out_;
};

} // namespace

SaCaptureValues SA_Capture_Values(const TraceHeader& trace)
{
    SaCaptureValues values;
    // Set before the branch, so it holds for captured and other traces alike. The writer uses it
    // to convert volts and watts to dBm.
    values.impedanceOhms = trace.ImpedanceCode >= 10 && trace.ImpedanceCode <= 12 ? 75.0 : 50.0;
    if (Is_Captured_Trace(trace)) {
        values.modeByte
            = Captured_Trace_Mode == ModeSaTransmission ? ModeSaTransmission : ModeSpectrumAnalyzer;
        values.interferenceType = Captured_Interference_Type;
        values.interferenceType2 = Captured_Interference_Type_2;
        return values;
    }
    values.modeByte = ModeSpectrumAnalyzer;
    // Without the measurement flag the first type stays empty, which interferenceCode() turns into
    // 0.
    if (trace.CIMeasurement == 1.0) {
        values.interferenceType = trace.CarrierType;
    }
    values.interferenceType2 = InterferenceText;
    return values;
}

std::optional<QByteArray> SA_Upload_Record(const TraceHeader& trace, const TraceHeader& linked,
    std::span<const double> levels, SaRecordRole role, const SaCaptureValues& captured)
{
    // The writer's buffer starts empty for each record, so a pair takes two calls, one per role.
    SaRecordWriter writer(trace, linked, role, captured);
    writer.header();
    writer.sweepAndScale();
    writer.markersLimitAndSegments();
    writer.settings(layoutOf(trace));
    writer.points(levels);
    if (writer.out().failed()) {
        return std::nullopt;
    }
    return writer.out().bytes();
}

} // namespace KorvCapture
