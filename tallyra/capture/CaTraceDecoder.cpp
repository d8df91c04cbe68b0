/*
 * Decodes one cable-and-antenna trace record into the trace header and the global arrays for trace
 * 0. The layout supplies byte positions, masks and divisors, while the family number and firmware
 * decide which fields exist and how they are scaled. Identity fields come first, because the point
 * count, measurement mode and domain steer nearly everything after them. Points are then stored
 * and converted in place, and the raw scale and limit values are converted last, along with the
 * titles. GPS texts and the captured special kind are shared through globals.
 */
#include "CaptureGlobals.h"
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "FirmwareTests.h"
#include "TraceDecoders.h"

#include <APIDeclares.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <OneOf.h>
#include <TraceStore.h>
#include <cmath>
#include <functional>

namespace KorvCapture {

namespace {

using Layout = CA_Trace_Layout;

// Points of these families are scaled by 10000, every other family's by 1000.
bool scaledBy10000(qint16 family)
{
    return isOneOf(family, {16, 17, 18, 19, 23, 24, 25, 26, 30, 31});
}

bool waveguideFamily(qint16 family)
{
    return isOneOf(family, {14, 15, 30, 31});
}

// The header's firmware as stored, blank padding included, against a literal.
bool headerFirmwareAtLeast(const TraceHeader& h, const QString& literal)
{
    // Text order decides, character by character: "4.20" passes against "4.2", while "4.19" does
    // not.
    return h.FirmwareVersion.text() >= literal;
}

// These families can carry a frequency multiplier in the record; identity() reads it and
// frequencies() applies it under the same firmware condition.
bool multiplierFamily(qint16 family)
{
    return isOneOf(family, {16, 17, 23, 24, 25, 26});
}

// MeasMode and MeasDomain of a cable-and-antenna TraceMode byte.
void setModeAndDomain(TraceHeader& h, int traceMode)
{
    // These four bytes are treated as 0, which makes them frequency traces. Without this they
    // would reach the default case and be decoded as distance traces.
    if (traceMode == 239 || traceMode == 112 || traceMode == 113 || traceMode == 114) {
        traceMode = 0;
    }
    switch (traceMode) {
    case 0:
        h.MeasMode = 0, h.MeasDomain = 0;
        break;
    case 1:
        h.MeasMode = 1, h.MeasDomain = 0;
        break;
    case 2:
        h.MeasMode = 6, h.MeasDomain = 0;
        break;
    case 17:
        h.MeasMode = 1, h.MeasDomain = 1;
        break;
    case 33:
    case 34:
        h.MeasMode = 7, h.MeasDomain = 0;
        break;
    case 66:
        h.MeasMode = 66, h.MeasDomain = 0;
        break;
    // Every byte not listed above counts as a distance trace with mode 0.
    default:
        h.MeasMode = 0, h.MeasDomain = 1;
        break;
    }
}

// Holds the state of one decode. The steps pass results to one another through the header and the
// members at the end of the class, so an object serves one record and its steps depend on their
// order.
class CaDecode : public RecordDecoding<Layout>
{
public:
    using RecordDecoding::RecordDecoding;

    DecodeOutcome run()
    {
        // identity() must come first, since it sets the mode, the domain and n_. distances()
        // supplies the step that points() uses, values() rewrites what points() stored, and
        // titles() needs the raw limit from limitLine() and the unit flag from settings().
        return run_([this] {
            identity();
            frequencies();
            distances();
            markerPoints();
            limitLine();
            markerFlags();
            settings();
            signalStandardAndGps();
            waveguide();
            points();
            values();
            markerValues();
            titles();
        });
    }

private:
    void identity()
    {
        run_.step("identity");
        h_.TraceMath = 0;
        h_.InstrumentFamily = family_;
        // The kind the capture read with this record goes with the decoded trace, and no further.
        h_.CapturedSpecialKind = Captured_Mode_Special == 1 ? qint16(Captured_Trace_Mode) : 0;
        // Read without a fallback, unlike the optional fields below, because the mode and domain
        // derived from it choose the later positions and formulas.
        const int traceMode = int(r_.u8(RecordFields::required(l_.Pos_TraceMode, "trace mode")).value());
        Read_Count_And_Stamp(r_, l_.Pos_NumPoints, l_.Pos_Date, l_.Pos_Time, h_);
        h_.Designator = Captured_Trace_Name(r_.text(l_.Pos_Designator, 16).value_or(QString()));
        if (const auto velocity = r_.u32(l_.Pos_PropVelocity)) {
            h_.PropVelocity = *velocity / 100000;
        }
        setModeAndDomain(h_, traceMode);
        if (const auto firmware = r_.raw(l_.Pos_Firmware, 4)) {
            h_.FirmwareVersion = QString::fromLatin1(*firmware).trimmed();
        }
        // The firmware text has to be in the header by now, since the test reads it from there.
        if (multiplierFamily(family_) && headerFirmwareAtLeast(h_, QStringLiteral("4.2"))) {
            if (const auto multiplier = r_.u16(l_.Pos_FreqMultiplier)) {
                h_.FreqMultiplier = toInt16Field(*multiplier, "frequency multiplier");
            }
        }
        // A count of 1 or less is replaced by 130. This also keeps the n_ - 1 divisor in
        // distances() above zero, and such a trace is not titled as fast tune, which needs fewer
        // than 130 points.
        if (h_.NumPoints <= 1) {
            h_.NumPoints = 130;
        }
        n_ = h_.NumPoints;
    }

    void frequencies()
    {
        run_.step("frequencies");
        // A field that cannot be read leaves the header's present value alone.
        const auto set = [this](qint16 position, double& field, auto convert) {
            if (const auto value = r_.u32(position)) {
                field = convert(*value);
            }
        };
        // These families store counts of 1/100000000 of the displayed unit. Start and stop are
        // rounded to five decimals, so a raw 1234567890 becomes 12.34568; the step stays
        // unrounded, so a small step is not rounded away to zero.
        if (family_ == 30 || family_ == 31) {
            const auto ghz = [](double v) { return std::round(v / 100000000 * 100000) / 100000; };
            set(l_.Pos_StartFreq, h_.StartFrequency, ghz);
            set(l_.Pos_StopFreq, h_.StopFrequency, ghz);
            set(l_.Pos_MinFreqStep, h_.MinFreqStepSize, [](double v) { return v / 100000000; });
            return;
        }
        // With a multiplier of 10 each count stands for ten, so a raw 100 is worth 1000 counts
        // before the divisor. The multiplier alone is not enough: family and firmware must match
        // too.
        const bool tenHzSteps = multiplierFamily(family_) && headerFirmwareAtLeast(h_, QStringLiteral("4.2"))
            && h_.FreqMultiplier == 10;
        const auto plain
            = [this, tenHzSteps](double v) { return v / l_.FreqDivisor * (tenHzSteps ? 10 : 1); };
        set(l_.Pos_StartFreq, h_.StartFrequency, plain);
        set(l_.Pos_StopFreq, h_.StopFrequency, plain);
        set(l_.Pos_MinFreqStep, h_.MinFreqStepSize, plain);
    }

    void distances()
    {
        run_.step("distance set-up");
        if (const auto v = r_.u32(l_.Pos_StartDistance)) {
            h_.StartDistance = *v / 100000;
        }
        if (const auto v = r_.u32(l_.Pos_StopDistance)) {
            h_.StopDistance = *v / 100000;
        }
        if (const auto v = r_.u32(l_.Pos_InsertionLoss)) {
            h_.InsertionLoss = *v / 100000;
        }
        // n_ points enclose n_ - 1 intervals: 0 to 10 with 101 points gives a step of 0.1. Start
        // and stop must already be read.
        distanceStep_ = (h_.StopDistance - h_.StartDistance) / (n_ - 1);
        run_.step("average cable loss");
        if (isOneOf(family_, {16, 17, 18, 19, 22, 23, 24, 25, 26, 30, 31})
            && (h_.MeasMode == 6 || h_.MeasMode == 66)) {
            if (const auto v = r_.u32(l_.Pos_AvgCableLoss)) {
                // Mode 66 counts down from 100000, so a raw 97000 gives 3; mode 6 counts up from
                // zero, so a raw 3000 gives the same 3.
                h_.AvgCableLoss = h_.MeasMode == 66 ? (100000 - *v) / 1000 : *v / 1000;
            }
        }
        run_.step("scale");
        // The raw values are kept apart from the header because their formula depends on the mode
        // and is applied only in titles(). An empty optional also tells a missing value from a
        // real zero.
        scaleMax_ = r_.u32(l_.Pos_ScaleMax);
        scaleMin_ = r_.u32(l_.Pos_ScaleMin);
        if (scaleMax_) {
            h_.ScaleMax = *scaleMax_;
        }
        if (scaleMin_) {
            h_.ScaleMin = *scaleMin_;
        }
    }

    void markerPoints()
    {
        run_.step("marker points");
        const bool distance = h_.MeasDomain == 1;
        const qint16 frequencyPositions[6] = {l_.Pos_MarkerPoint1, l_.Pos_MarkerPoint2, l_.Pos_MarkerPoint3,
            l_.Pos_MarkerPoint4, l_.Pos_MarkerPoint5, l_.Pos_MarkerPoint6};
        const qint16 distancePositions[6] = {l_.Pos_DtfMarkerPoint1, l_.Pos_DtfMarkerPoint2,
            l_.Pos_DtfMarkerPoint3, l_.Pos_DtfMarkerPoint4, l_.Pos_DtfMarkerPoint5, l_.Pos_DtfMarkerPoint6};
        qint16* points[6] = {&h_.MarkerPoint1, &h_.MarkerPoint2, &h_.MarkerPoint3, &h_.MarkerPoint4,
            &h_.MarkerPoint5, &h_.MarkerPoint6};
        // Families below 12 have four markers read here, so their points 5 and 6 keep what the
        // header held. The domain selects which set of positions is used, but both sets fill the
        // same header fields.
        const int markers = family_ < 12 ? 4 : 6;
        for (int k = 0; k < markers; ++k) {
            if (const auto v = r_.u16(distance ? distancePositions[k] : frequencyPositions[k])) {
                *points[k] = toInt16Field(*v, "marker point");
            }
        }
    }

    // Stage A reads the newer families' segment table, stage B the older ones'.
    void limitLine()
    {
        run_.step("limit line");
        const quint8 s = r_.flags(l_.Pos_SettingsByte);
        if (isOneOf(family_, {12, 13, 14, 15, 16, 17, 19, 22, 23, 24, 25, 26, 30, 31})) {
            if (s & l_.Mask_LimitSegmented) {
                // The segments are stored whether or not they are on; status 4 needs at least one
                // that is on, otherwise the limit counts as off. The segmented flag is tested
                // before the plain limit flag, so it wins when both are set.
                h_.LimitStatus = readSegments(true) ? 4 : 0;
            } else if (s & l_.Mask_LimitOn) {
                h_.LimitStatus = 3;
                limitValue_ = r_.u32(l_.Pos_LimitValue);
            } else {
                h_.LimitStatus = 0;
            }
        } else if (family_ == 6) {
            if (s & l_.Mask_LimitOn) {
                h_.LimitStatus = 3;
            }
            // For family 6 the segment position holds a single limit value, which is read even
            // when the limit is off.
            limitValue_ = r_.u32(l_.Pos_LimitSegments);
        } else {
            h_.LimitStatus = readSegments(false) ? 4 : 0;
        }
        // Still the raw number at this point. titles() converts it later, except for a special
        // trace that converts only its scale.
        if (limitValue_) {
            h_.LimitValue = *limitValue_;
        }
    }

    // Turns a stored limit level into the unit of the trace. For mode 7 the zero lies at 10000, so
    // 9000 gives 10 and 12000 gives -20; mode 66 uses that formula only in the newer table and
    // takes the older table's level as it stands. The last formula flips the sign, so a positive
    // raw level ends up negative.
    double segmentLevel(double level, bool stageA) const
    {
        if (h_.MeasMode == 1) {
            return level / l_.VswrDivisor;
        }
        if (h_.MeasDomain == 0 && h_.MeasMode == 7) {
            return (10000 - level) / 100;
        }
        if (h_.MeasDomain == 0 && h_.MeasMode == 66) {
            return stageA ? (10000 - level) / 100 : level;
        }
        return -level / l_.LevelDivisor;
    }

    // True when any of the five upper segments is on.
    bool readSegments(bool stageA)
    {
        // A position of zero or less means the layout has no segment table, which is reported as
        // no segment on.
        if (l_.Pos_LimitSegments <= 0) {
            return false;
        }
        bool anyOn = false;
        for (int k = 0; k < 5; ++k) {
            // Entries are 14 bytes apart, so the third begins 28 bytes after the first. Within an
            // entry the on flag is at 1, the start at 2 with its level at 6, and the stop at 8
            // with its level at 12.
            const qint32 p = l_.Pos_LimitSegments + 14 * k;
            LimitSegment& segment = h_.LimitSegments[k];
            segment.SegmentOn = r_.u8(p + 1).value() != 0 ? 1 : 0;
            anyOn = anyOn || segment.SegmentOn == 1;
            // The horizontal unit follows the domain first: distances are divided by 100000 in all
            // families, and only a frequency limit of families 30 and 31 in the newer table uses
            // their finer counts.
            double xDivisor = l_.FreqDivisor;
            if (h_.MeasDomain == 1) {
                xDivisor = 100000;
            } else if (stageA && (family_ == 30 || family_ == 31)) {
                xDivisor = 100000000;
            }
            segment.StartFreq = r_.u32(p + 2).value() / xDivisor;
            segment.StartAmp = segmentLevel(r_.u16(p + 6).value(), stageA);
            segment.StopFreq = r_.u32(p + 8).value() / xDivisor;
            segment.StopAmp = segmentLevel(r_.u16(p + 12).value(), stageA);
        }
        return anyOn;
    }

    void markerFlags()
    {
        run_.step("marker flags");
        const quint8 m = r_.flags(l_.Pos_MarkerOnByte);
        const qint16 onMasks[6] = {l_.Mask_MarkerOn1, l_.Mask_MarkerOn2, l_.Mask_MarkerOn3, l_.Mask_MarkerOn4,
            l_.Mask_MarkerOn5, l_.Mask_MarkerOn6};
        qint16* on[6]
            = {&h_.MarkerOn1, &h_.MarkerOn2, &h_.MarkerOn3, &h_.MarkerOn4, &h_.MarkerOn5, &h_.MarkerOn6};
        // Only set bits are written, as -1; a clear bit leaves the header's value in place. A mask
        // of zero can never match.
        for (int k = 0; k < 6; ++k) {
            if (m & onMasks[k]) {
                *on[k] = -1;
            }
        }
        const quint8 t = r_.flags(l_.Pos_DeltaByte);
        // Marker 1 has no delta bit here, so its flag is cleared outright, while the other five
        // are raised from the mask bits.
        h_.MarkerDeltaRef1 = 0;
        const qint16 deltaMasks[5]
            = {l_.Mask_Delta2, l_.Mask_Delta3, l_.Mask_Delta4, l_.Mask_Delta5, l_.Mask_Delta6};
        qint16* delta[5] = {&h_.MarkerDeltaRef2, &h_.MarkerDeltaRef3, &h_.MarkerDeltaRef4,
            &h_.MarkerDeltaRef5, &h_.MarkerDeltaRef6};
        for (int k = 0; k < 5; ++k) {
            if (t & deltaMasks[k]) {
                *delta[k] = 1;
            }
        }
        if (Option_10B_Present == u"Yes" && family_ == 13) {
            if (t & l_.Mask_Option10B1) {
                h_.Option10BFlag1 = 1;
            }
            if (t & l_.Mask_Option10B2) {
                h_.Option10BFlag2 = 1;
            }
        }
    }

    // Derives instrument settings from single bits. The blocks run from general to specific and
    // later ones overwrite earlier ones, so their order is part of the result.
    void settings()
    {
        run_.step("settings");
        const quint8 s = r_.flags(l_.Pos_SettingsByte);
        const auto set = [s](quint8 mask) { return (s & mask) != 0; };
        if ((family_ == 14 || family_ == 15) && h_.MeasMode == 0) {
            h_.MaxHold = (s & qint64(l_.Mask_MaxHold)) ? 1.0 : 0.0;
        }
        if (isOneOf(family_, {6, 7, 13})) {
            h_.DitherStatus = set(l_.Mask_CW) ? 0 : 1;
            h_.BiasTeeStatus = set(l_.Mask_BiasTee) ? -1 : 0;
            h_.PowerOutputStatus = -1;
            h_.PowerOutput = set(l_.Mask_PowerHigh) ? 6.0 : -30.0;
        } else {
            // Stands until one of the blocks below overwrites it; families outside those lists
            // keep -999.
            h_.DitherStatus = -999;
            h_.PowerOutputStatus = 0;
            h_.PowerOutput = -30.0;
            h_.BiasTeeStatus = 0;
        }
        if (waveguideFamily(family_)) {
            h_.DitherStatus = set(l_.Mask_CW) ? 0 : 1;
            h_.CalType = set(l_.Mask_Waveguide) ? 1 : 0;
            h_.DtfType = h_.CalType;
        }
        // The CW bit is read the opposite way from the blocks above: set means 1 here. Families 30
        // and 31 pass through both blocks, and this later value is the one that stays.
        if (isOneOf(family_, {12, 16, 17, 19, 23, 24, 25, 26, 30, 31})) {
            h_.DitherStatus = set(l_.Mask_CW) ? 1 : 0;
            h_.TraceMath = set(l_.Mask_TraceMath) ? 1 : 0;
        }
        if (family_ == 30 || family_ == 31) {
            h_.CL2PCal = set(l_.Mask_CL2PCal) ? 1 : 0;
        }
        if (family_ != 19 && family_ != 23) {
            h_.ICalStatus = set(l_.Mask_ICalOn) ? -1 : 0;
            h_.CalStatus = set(l_.Mask_CalOn) ? -1 : 0;
        }
        // Kept as a member too, because titles() chooses the distance unit from it.
        metres_ = set(l_.Mask_Metres);
        h_.DistanceUnit = metres_ ? 1 : 0;
        if (h_.MeasDomain == 1) {
            h_.DtfWindow = qint16(r_.flags(l_.Pos_DtfWindowByte) & l_.Mask_DtfWindow);
        }
        if (isOneOf(family_, {16, 17, 19, 23, 24, 25, 26, 30, 31})) {
            const quint8 c = r_.flags(l_.Pos_CalKindByte);
            // Replaces the CalStatus taken from the settings bit above: for these families any
            // nonzero kind byte counts as calibrated. Families 19 and 23 skipped that earlier step
            // and get their status only here.
            h_.CalStatus = c != 0 ? -1 : 0;
            h_.CalibrationKind = c;
        }
    }

    void signalStandardAndGps()
    {
        run_.step("signal standard and GPS");
        // Cleared before the family test, so a record that carries no position does not show the
        // texts of the trace decoded before it.
        GPS_Latitude_Text.clear();
        GPS_Longitude_Text.clear();
        const QString firmware = Instrument_Firmware.trimmed();
        // The number tests are made for every family, so an odd firmware fails every decode.
        const double firmwareNumber = Firmware_Number(firmware);
        // Family 23 is tested by text order and family 22 by number; the other listed families
        // carry the position whatever the firmware.
        const bool carries = (family_ == 23 && firmware >= u"1.13") || family_ == 30 || family_ == 31
            || (family_ == 22 && firmwareNumber >= 2.18) || isOneOf(family_, {16, 17, 24, 25, 26});
        if (!carries) {
            return;
        }
        // This gate covers only the signal standard. A family 30 record with firmware 1.15 skips
        // it and still has its GPS fields read below.
        if (firmwareNumber >= 2.17) {
            if (const auto index = r_.u16(l_.Pos_SignalStdIndex)) {
                h_.SignalStdIndex = *index;
            }
            if (const auto name = r_.raw(l_.Pos_SignalStdName, 24)) {
                // The name ends at the first zero byte, or fills all 24 bytes when there is none.
                h_.SignalStdName = APIDeclares::To_Unicode(
                    name->left(name->indexOf('\0') < 0 ? name->size() : name->indexOf('\0')));
            }
        }
        if (const auto v = r_.s32(l_.Pos_GpsLatitude)) {
            Set_Gps_Latitude(h_, *v);
        }
        if (const auto v = r_.s32(l_.Pos_GpsLongitude)) {
            Set_Gps_Longitude(h_, *v);
        }
        if (const auto v = r_.u16(l_.Pos_GpsAltitude)) {
            h_.GpsAltitude = *v;
        }
    }

    void waveguide()
    {
        if (family_ != 30 && family_ != 31) {
            return;
        }
        run_.step("waveguide");
        if (const auto firmware = r_.raw(l_.Pos_Firmware, 4)) {
            h_.FirmwareVersion = QString::fromLatin1(*firmware).trimmed();
        }
        if (const auto v = r_.s32(l_.Pos_WaveguideCutoff)) {
            // Going through float limits the count to 24 significant bits, so counts above
            // 16777216 can be rounded before the division.
            h_.WaveguideCutoffFreq = double(float(*v)) / 100000;
        }
        if (const auto v = r_.s32(l_.Pos_WaveguideLoss)) {
            h_.WaveguideInsertLoss = double(float(*v)) / 100000;
        }
        // Uses the firmware text just re-read from the record, not the instrument's global one,
        // and compares it in text order.
        if (h_.FirmwareVersion.trimmed() >= u"1.15") {
            if (const auto v = r_.u8(l_.Pos_Smoothing)) {
                h_.Smoothing = qint16(*v);
            }
        }
    }

    // Fills the position, magnitude and phase arrays for n_ points. The magnitudes are only scaled
    // here; values() gives them their final meaning.
    void points()
    {
        run_.step("points");
        const qint64 first = RecordFields::required(l_.Pos_FirstPoint, "first point");
        const double divisor = scaledBy10000(family_) ? 10000 : 1000;
        for (qint32 i = 0; i < n_; ++i) {
            Check_Point_Index(i);
            // Each point takes eight bytes, magnitude first and phase four bytes later, so point 3
            // starts 24 bytes after the first. The 64-bit type keeps the product from overflowing.
            const qint64 q = first + 8 * qint64(i);
            // Distances are spaced evenly from the start by the step from distances(); frequencies
            // are computed from the start, the stop and the smallest step.
            Public_Trace_Freq[0][i] = h_.MeasDomain == 1
                ? i * distanceStep_ + h_.StartDistance
                : KorvMath::SnapPointFrequency(
                    h_.StartFrequency, h_.StopFrequency, h_.MinFreqStepSize, n_, qint16(i));
            double y = r_.s32(double(q)).value() / divisor;
            // An exact zero is stored as 0.001, so values() does not receive a zero from this
            // step.
            Public_Trace_Mag[0][i] = y == 0 ? 0.001 : y;
            Public_Trace_Phase[0][i] = r_.s32(double(q + 4)).value() / 10;
        }
    }

    void values()
    {
        run_.step("values");
        for (qint32 i = 0; i < n_; ++i) {
            double& y = Public_Trace_Mag[0][i];
            if (h_.CapturedSpecialKind != 0) {
                // A special trace bypasses the mode's own formula: kind 239 keeps its sign and
                // every other kind is negated.
                y = h_.CapturedSpecialKind == 239 ? y : -y;
                continue;
            }
            y = Cable_Point_Value(h_.MeasMode, y);
        }
    }

    void markerValues()
    {
        run_.step("marker values");
        h_.MarkerFreq1 = Marker_X(h_.MarkerPoint1);
        h_.MarkerFreq2 = Marker_X(h_.MarkerPoint2);
        h_.MarkerFreq3 = Marker_X(h_.MarkerPoint3);
        h_.MarkerFreq4 = Marker_X(h_.MarkerPoint4);
        h_.MarkerFreq5 = Marker_X(h_.MarkerPoint5);
        h_.MarkerFreq6 = Marker_X(h_.MarkerPoint6);
        // Limited to the frequency domain, so equal start and stop frequencies in a distance
        // record do not raise the flag.
        if (h_.StartFrequency == h_.StopFrequency && h_.MeasDomain == 0) {
            h_.SingleFrequency = -1;
        }
    }

    // Converts the raw scale and limit values the record gave.
    void convertScale(const std::function<double(double)>& convert)
    {
        // Works from the raw copies, not from the header fields, which already hold the same
        // numbers unconverted. Values the record did not give leave the header untouched.
        if (scaleMax_) {
            h_.ScaleMax = convert(*scaleMax_);
        }
        if (scaleMin_) {
            h_.ScaleMin = convert(*scaleMin_);
        }
        if (limitValue_) {
            h_.LimitValue = convert(*limitValue_);
        }
    }

    // A special trace keeps its raw limit and shows its scale from 0 downwards.
    void convertSpecialScale(const std::function<double(double)>& convert)
    {
        if (scaleMax_) {
            // The dB formula negates, so a raw maximum of 0 would become negative zero; the
            // absolute value makes it plain 0 and turns any other negative maximum positive.
            h_.ScaleMax = std::abs(convert(*scaleMax_));
        }
        if (scaleMin_) {
            h_.ScaleMin = convert(*scaleMin_);
        }
    }

    void titles()
    {
        run_.step("titles");
        // Uses the count after identity() replaced unusable ones, so only a real count from 2 to
        // 129 qualifies.
        const bool fastTune = n_ < 130;
        const auto dB = [this](double v) { return -v / l_.LevelDivisor; };
        const auto vswr = [this](double v) { return v / l_.VswrDivisor; };
        if (h_.MeasDomain == 1) {
            const QString unit = metres_ ? QStringLiteral("Meter") : QStringLiteral("Feet");
            h_.XAxisTitle = QStringLiteral("Distance (%1 - %2 %3)")
                                .arg(text::formatLocalePicture(h_.StartDistance, u"0.0#"),
                                    text::formatLocalePicture(h_.StopDistance, u"0.0#"), unit);
            h_.XUnit = metres_ ? QStringLiteral("m") : QStringLiteral("ft");
            h_.FreqUnit = l_.FreqUnitName;
            h_.MainTitle = QStringLiteral("Distance-to-fault");
            const bool isVswr = h_.MeasMode == 1;
            h_.YUnits = isVswr ? QStringLiteral("VSWR") : QStringLiteral("dB");
            h_.MeasUnit = isVswr ? QString() : QStringLiteral("dB");
            // The two lambdas have different types, so one is wrapped in std::function to give the
            // conditional expression a common type.
            convertScale(isVswr ? std::function<double(double)>(vswr) : dB);
        } else {
            // Five decimals match the rounding that frequencies() applies to these two families.
            const QStringView picture = (family_ == 30 || family_ == 31) ? u"0.00000" : u"0.0##";
            h_.XAxisTitle = QStringLiteral("Frequency (%1 - %2 %3)")
                                .arg(text::formatLocalePicture(h_.StartFrequency, picture),
                                    text::formatLocalePicture(h_.StopFrequency, picture), l_.FreqUnitName);
            h_.XUnit = l_.FreqUnitName;
            h_.FreqUnit = l_.FreqUnitName;
            frequencyTitles(fastTune, dB, vswr);
        }
        h_.SubTitle = h_.Designator;
        h_.FreqMultiplierToHz = float(l_.FreqMultiplier);
        h_.TraceCount = 1;
    }

    void frequencyTitles(
        bool fastTune, const std::function<double(double)>& dB, const std::function<double(double)>& vswr)
    {
        const bool special = h_.CapturedSpecialKind != 0;
        h_.YUnits = QStringLiteral("dB");
        h_.MeasUnit = QStringLiteral("dB");
        switch (h_.MeasMode) {
        case 0:
            h_.MainTitle
                = fastTune ? QStringLiteral("Return Loss - Fast Tune") : QStringLiteral("Return Loss");
            // Both branches use the same formula; a special trace differs in its positive maximum
            // and in leaving the limit value raw.
            special ? convertSpecialScale(dB) : convertScale(dB);
            break;
        case 1:
            h_.MainTitle = fastTune ? QStringLiteral("VSWR - Fast Tune") : QStringLiteral("VSWR");
            h_.YUnits = QStringLiteral("VSWR");
            h_.MeasUnit = QString();
            convertScale(vswr);
            break;
        case 6:
            h_.MainTitle = isOneOf(family_, {3, 14, 15}) ? QStringLiteral("Cable/Waveguide Loss")
                                                         : QStringLiteral("Cable Loss");
            convertScale(dB);
            break;
        case 7:
            h_.MainTitle = QStringLiteral("Gain/Insertion Loss");
            // Raw 10000 is zero gain, lower numbers are positive and higher ones negative: 9000
            // gives 10 and 12000 gives -20.
            convertScale([](double v) { return (10000 - v) / 100; });
            break;
        // In the frequency domain setModeAndDomain() yields only 0, 1, 6, 7 and 66, so this case
        // is mode 66.
        default: {
            h_.MainTitle = fastTune ? QStringLiteral("Return Loss - Fast Tune")
                                    : QStringLiteral("Cable Loss - Two Port");
            const auto twoPort = [this](double v) { return (100000 - v) / l_.LevelDivisor; };
            if (special) {
                convertSpecialScale(twoPort);
            } else {
                convertScale(twoPort);
                // Only a maximum that was just converted is made positive; one missing from the
                // record keeps the header's value.
                if (scaleMax_) {
                    h_.ScaleMax = std::abs(h_.ScaleMax);
                }
            }
            break;
        }
        }
    }

    qint16 n_ = 0;
    double distanceStep_ = 0;
    bool metres_ = false;
    // Raw numbers from the record, empty when it gave none. They must stay unconverted until
    // titles(), since converting an already converted value would apply the formula twice.
    std::optional<double> scaleMax_;
    std::optional<double> scaleMin_;
    std::optional<double> limitValue_;
};

} // namespace

DecodeOutcome Decode_CA_Trace(qint16 family, QByteArray& reply, const CA_Trace_Layout& layout)
{
    // A new decoder is built for each reply, so no count, unit or scale carries over in its
    // members from an earlier trace.
    return CaDecode(family, reply, RecordFields::MissingByte::Fails, layout).run();
}

} // namespace KorvCapture
