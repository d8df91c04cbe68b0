/*
 * Decodes a spectrum-analyzer or tracking-generator reply into a TraceHeader and one slot of the
 * global trace arrays, then asks the instrument for values the record does not hold. SaDecode runs
 * its stages in a fixed order, and later stages rely on header fields and members set by earlier
 * ones. Family number and firmware version decide which fields are read and how bits are
 * understood. Levels are first decoded in dBm and afterwards moved to the display unit. Results
 * also go to globals such as Impedance_Text, Chan_Pwr_Text and the reply texts, so a decode
 * changes state outside its header.
 */
#include "AmplitudeUnits.h"
#include "CaptureGlobals.h"
#include "DecodeRun.h"
#include "DecodedFields.h"
#include "FirmwareTests.h"
#include "TraceDecoders.h"

#include <Codepage.h>
#include <FirmwareVersion.h>
#include <GraphGlobals.h>
#include <Numbers.h>
#include <OneOf.h>
#include <RequestSenders.h>
#include <RequestValues.h>
#include <TraceData.h>
#include <TraceStore.h>
#include <cmath>

namespace KorvCapture {

namespace {

// A level the instrument sends as level x divisor + 270000.
double offsetLevel(double raw, double divisor)
{
    // Taking raw as a double lets the difference go below zero: 210000 with a divisor of 1000
    // gives -60.
    return (raw - 270000) / divisor;
}

// dB added to a level in dBm to show it in a logarithmic amplitude unit.
double unitOffset(qint16 unit, bool fiftyOhm)
{
    // The cases follow the order of unitTexts in units(): 1 is dBV, 2 dBmV, 3 dBuV, each 60 dB
    // above the one before. The values for other impedances lie 1.75 dB higher, close to 10
    // log10(75/50). Unit 0 adds nothing, which also covers linear traces, since units() sets their
    // AmplitudeUnit to 0.
    switch (unit) {
    case 1:
        return fiftyOhm ? -13 : -11.25;
    case 2:
        return fiftyOhm ? 47 : 48.75;
    case 3:
        return fiftyOhm ? 107 : 108.75;
    default:
        return 0;
    }
}

// Standard numbers the name queries can carry: one byte; 65534 is "no standard".
bool queryableStandard(double number)
{
    // Tested on the double, before callers narrow it to quint16, so a number such as 36865 is
    // refused rather than cut down to a byte.
    return number >= 0 && number <= 255;
}

// Holds the state of one decode. The reader r_, header h_, layout l_, run run_ and family_ are
// used from the base, while the members at the end carry values between stages that the header
// does not keep in the needed form.
class SaDecode : public RecordDecoding<SA_Trace_Layout>
{
public:
    using RecordDecoding::RecordDecoding;

    DecodeOutcome run()
    {
        // The order matters. levelsAndMarkers() stores the firmware version that newer() tests;
        // instrumentSettings() sets the impedance and the frequency factor used by limitLine(),
        // units() and points(); switches() fills s_; functionAndInterference() can still set
        // LinearDisplay for family 11 before units() reads it. points() chooses the slot that
        // pointUnits() converts, and extraQueries() needs the unit texts and the on/off states.
        return run_([this] {
            identity();
            levelsAndMarkers();
            instrumentSettings();
            switches();
            limitLine();
            functionAndInterference();
            units();
            gps();
            points();
            pointUnits();
            titles();
            extraQueries();
        });
    }

private:
    // Depends on the firmware version in the header, so the answer counts only once
    // levelsAndMarkers() has read it.
    bool newer() const { return In_Newer_Spectrum_Group(family_, h_.FirmwareVersion.trimmed()); }

    // The interference trace of a C/I pair, decoded into slot 1 after its carrier trace.
    bool linkedDecode() const { return Linked_Trace_Capture == 1.0 && Is_Linked_CI_Trace(h_); }

    void identity()
    {
        run_.step("identity");
        // Outside a linked capture the number starts from 0. During one, the value already in the
        // header stays until functionAndInterference() reads a new one.
        if (Linked_Trace_Capture != 1.0) {
            h_.LinkedTraceNumber = 0;
        }
        first_ = RecordFields::required(l_.Pos_FirstPoint, "first point");
        h_.InstrumentFamily = family_;
        // The kind byte the capture read with this record goes with the decoded trace.
        h_.CapturedTraceMode = qint16(Captured_Trace_Mode);
        // "TG" leads to TgType 96 and MeasMode 10, "TGF" to 97 and 11, and an empty tag to 0 and
        // 9. Another tag leaves TgType as it was, and MeasMode follows from that.
        if (Capture_Mode_Tag == u"TG") {
            h_.TgType = 96;
        } else if (Capture_Mode_Tag == u"TGF") {
            h_.TgType = 97;
        } else if (Capture_Mode_Tag.isEmpty()) {
            h_.TgType = 0;
        }
        h_.MeasMode = h_.TgType == 96 ? 10 : h_.TgType == 97 ? 11 : 9;
        // A starting value that is neither 0 nor 1, so titles() changes no title because of it.
        // functionAndInterference() replaces it for the families that report the calibration bit.
        h_.TransmissionCal = QStringLiteral("100");
        h_.MeasDomain = 0;
        Read_Count_And_Stamp(r_, l_.Pos_NumPoints, l_.Pos_Date, l_.Pos_Time, h_);
        h_.Designator = Captured_Trace_Name(r_.text(l_.Pos_Designator, 16).value_or(QString()));
        run_.step("frequencies");
        if (const auto v = r_.u32(l_.Pos_StartFreq)) {
            h_.StartFrequency = *v / l_.FreqDivisor;
        }
        if (const auto v = r_.u32(l_.Pos_StopFreq)) {
            h_.StopFrequency = *v / l_.FreqDivisor;
        }
        if (const auto v = r_.u32(l_.Pos_MinFreqStep)) {
            h_.MinFreqStepSize = *v / l_.FreqDivisor;
        }
        // Working copies for the step width in points(). A later frequency factor has to be
        // applied to these as well as to the header fields.
        start_ = h_.StartFrequency;
        stop_ = h_.StopFrequency;
    }

    void levelsAndMarkers()
    {
        run_.step("levels");
        if (const auto v = r_.u32(l_.Pos_RefLevel)) {
            h_.ScaleMax = offsetLevel(*v, l_.LevelDivisor);
        }
        // Kept as a member because units() works out the bottom of the scale again for linear
        // traces.
        perDivision_ = r_.u32(l_.Pos_ScalePerDiv).value_or(0) / l_.LevelDivisor;
        h_.ScaleMin = h_.ScaleMax - 10 * perDivision_;
        run_.step("marker points");
        // A linked interference trace does not read marker points, so those already in the header
        // stay.
        if (!linkedDecode()) {
            const qint16 positions[6] = {l_.Pos_MarkerPoint1, l_.Pos_MarkerPoint2, l_.Pos_MarkerPoint3,
                l_.Pos_MarkerPoint4, l_.Pos_MarkerPoint5, l_.Pos_MarkerPoint6};
            qint16* points[6] = {&h_.MarkerPoint1, &h_.MarkerPoint2, &h_.MarkerPoint3, &h_.MarkerPoint4,
                &h_.MarkerPoint5, &h_.MarkerPoint6};
            // For families with four markers, points 5 and 6 are not read and keep their values.
            // switches() uses the same count for the on flags.
            const int markers = sixMarkers() ? 6 : 4;
            for (int k = 0; k < markers; ++k) {
                if (const auto v = r_.u16(positions[k])) {
                    *points[k] = toInt16Field(*v, "marker point");
                }
            }
        }
        if (const auto v = r_.u32(l_.Pos_Attenuation)) {
            h_.Attenuation = *v / l_.LevelDivisor;
        }
        // Read here so that the version tests from instrumentSettings() onwards see this record's
        // firmware. Without the four bytes, the header's earlier version stays in force.
        if (const auto firmware = r_.raw(l_.Pos_Firmware, 4)) {
            h_.FirmwareVersion = QString::fromLatin1(*firmware).trimmed();
        }
    }

    bool sixMarkers() const { return isOneOf(family_, {11, 12, 16, 17, 19, 22, 23, 24, 25, 26}); }

    void instrumentSettings()
    {
        run_.step("reference level offset");
        // The firmware is compared with 2.45 for every family.
        const bool offsetFirmware = Firmware_Number(h_.FirmwareVersion.text()) > 2.45;
        // Family 12 needs firmware above 2.45, so 2.45 itself does not qualify; the listed
        // families read the offset with any version.
        if (isOneOf(family_, {11, 17, 19, 22, 23, 25, 26}) || (family_ == 12 && offsetFirmware)) {
            if (const auto v = r_.u32(l_.Pos_RefLevelOffset)) {
                h_.RefLevelOffset = offsetLevel(*v, 1000);
            }
        }
        if (isOneOf(family_, {17, 19, 22, 23, 25, 26})) {
            run_.step("interference analysis and trigger");
            // Copies a field only when it was read, with an optional divisor. IaFrequency uses
            // 1000000, so a raw 2400000000 is stored as 2400.
            const auto set = [](std::optional<double> v, double& field, double divisor = 1) {
                if (v) {
                    field = *v / divisor;
                }
            };
            set(r_.u8(l_.Pos_ExtRefFreq), h_.ExtRefFreq);
            set(r_.u16(l_.Pos_SignalStdIndex), h_.SignalStdIndex);
            set(r_.u16(l_.Pos_Channel), h_.Channel);
            set(r_.u8(l_.Pos_CellStandard), h_.IaCellStandard);
            set(r_.u32(l_.Pos_EstimatedBW), h_.IaEstimatedBandwidth);
            set(r_.u32(l_.Pos_IaFrequency), h_.IaFrequency, 1000000);
            set(r_.u8(l_.Pos_TriggerType), h_.TriggerType);
            set(r_.u8(l_.Pos_TriggerPosition), h_.TriggerPosition);
            set(r_.u32(l_.Pos_MinSweepTime), h_.MinSweepTime);
            set(r_.u32(l_.Pos_VideoTriggerLevel), h_.VideoTriggerLevel);
        }
        run_.step("input impedance");
        if (family_ == 11 || newer()) {
            if (const auto code = r_.u8(l_.Pos_Impedance)) {
                h_.ImpedanceCode = qint32(*code);
            }
            // Called even when no code was read, so the text then follows the code already in the
            // header.
            setImpedanceText();
            // The loss is four bytes wide in family 11 and two in the others, in thousandths
            // either way: 6000 gives 6.
            const auto loss = family_ == 11 ? r_.u32(l_.Pos_ImpedanceLoss) : r_.u16(l_.Pos_ImpedanceLoss);
            if (loss) {
                h_.ImpedanceLoss = *loss / 1000;
            }
        }
        if (newer()) {
            run_.step("frequency scale factor");
            if (const auto v = r_.u16(l_.Pos_FreqScaleFactor)) {
                h_.FreqScaleFactor = *v;
            }
            // With a factor of 10, a start of 600 becomes 6000. Header and working copies are
            // scaled together so that the axis title and the point frequencies agree; limitLine()
            // applies the same factor to its segments. Factors of 0 and 1 change nothing.
            if (h_.FreqScaleFactor > 1) {
                h_.StartFrequency *= h_.FreqScaleFactor;
                h_.StopFrequency *= h_.FreqScaleFactor;
                start_ *= h_.FreqScaleFactor;
                stop_ *= h_.FreqScaleFactor;
            }
            if (const auto v = r_.u32(l_.Pos_FreqRangeA)) {
                h_.FreqRangeA = *v;
            }
            if (const auto v = r_.u32(l_.Pos_FreqRangeB)) {
                h_.FreqRangeB = *v;
            }
        }
        if (family_ == 11) {
            run_.step("tracking generator");
            if (const auto v = r_.u32(l_.Pos_TgFreqOffset)) {
                // The offset is sent with 5000000 added so that it can be negative: 4999000 means
                // -1000.
                h_.TgFreqOffset = *v - 5000000;
            }
            if (const auto v = r_.u32(l_.Pos_TgOutputLevel)) {
                h_.TgOutputLevel = *v;
            }
            // Only the text gets the converted level; TgOutputLevel in the header keeps the raw
            // number.
            Scratch_Text = text::numberText(offsetLevel(h_.TgOutputLevel, 1000));
        }
        run_.step("antenna and bandwidths");
        if (isOneOf(family_, {10, 11, 12, 17, 19, 22, 23, 25, 26})) {
            if (const auto name = r_.text(l_.Pos_AntennaName, 16)) {
                h_.AntennaName = *name;
            }
        }
        if (const auto v = r_.u32(l_.Pos_RBW)) {
            h_.RBW = *v / l_.FreqDivisor;
        }
        if (const auto v = r_.u32(l_.Pos_VBW)) {
            h_.VBW = *v / l_.FreqDivisor;
        }
        if (newer()) {
            run_.step("occupied bandwidth");
            h_.OccBwMethod = r_.flags(l_.Pos_OccBwMethod);
            h_.OccBwPercent = r_.flags(l_.Pos_OccBwPercent);
            h_.OccBwDbc = r_.flags(l_.Pos_OccBwDbc);
            h_.MarkerType = r_.flags(l_.Pos_MarkerType);
        }
    }

    void setImpedanceText()
    {
        // A code outside these cases leaves Impedance_Text with its previous content.
        switch (h_.ImpedanceCode) {
        case 0:
            Impedance_Text = QStringLiteral("50Ohm");
            break;
        case 10:
            Impedance_Text = QStringLiteral("75 Ohm-Velmora-47Q20-88F");
            break;
        case 11:
            Impedance_Text = QStringLiteral("75 Ohm-Velmora-47Q88F");
            break;
        case 12:
            Impedance_Text = QStringLiteral("75 Ohm-Other-Adapter");
            break;
        default:
            break;
        }
    }

    void switches()
    {
        run_.step("marker flags");
        const quint8 m = r_.flags(l_.Pos_MarkerOnByte);
        const qint16 onMasks[6] = {l_.Mask_MarkerOn1, l_.Mask_MarkerOn2, l_.Mask_MarkerOn3, l_.Mask_MarkerOn4,
            l_.Mask_MarkerOn5, l_.Mask_MarkerOn6};
        qint16* on[6]
            = {&h_.MarkerOn1, &h_.MarkerOn2, &h_.MarkerOn3, &h_.MarkerOn4, &h_.MarkerOn5, &h_.MarkerOn6};
        // Only set bits are acted on: they store -1, while a clear bit leaves the flag as it was
        // in the header.
        for (int k = 0; k < (sixMarkers() ? 6 : 4); ++k) {
            if (m & onMasks[k]) {
                *on[k] = -1;
            }
        }
        const quint8 d = r_.flags(l_.Pos_DeltaByte);
        if (d & l_.Mask_Delta2) {
            h_.MarkerDeltaRef2 = 1;
        }
        if (d & l_.Mask_Delta3) {
            h_.MarkerDeltaRef3 = 1;
        }
        if (d & l_.Mask_Delta4) {
            h_.MarkerDeltaRef4 = 1;
        }
        // These families keep the preamplifier and normalization bits in the delta byte. Family 11
        // takes its own from the function byte in functionAndInterference().
        if (isOneOf(family_, {17, 19, 22, 23, 25, 26})) {
            h_.PreampOn = (d & l_.Mask_Preamp) ? 1 : 0;
            h_.DynamicAttenuation = (d & l_.Mask_DynamicAttenuation) ? 1 : 0;
            h_.NormalizationOn = (d & l_.Mask_Normalization) ? 1 : 0;
        }
        run_.step("settings");
        // Stays in a member because limitLine() and units() take further bits from the same byte.
        s_ = r_.flags(l_.Pos_SettingsByte);
        h_.CalStatus = 0;
        if (newer() || family_ == 16 || family_ == 24) {
            h_.LinearDisplay = (s_ & l_.Mask_LinearDisplay) ? 1 : 0;
            // A set bit stores 0, which units() shows as W, and a clear bit stores 1, shown as V.
            h_.LinearUnitVolts = (s_ & l_.Mask_LinearUnit) ? 0 : 1;
        }
        const bool channelPower = s_ & l_.Mask_ChanPwrOn;
        // On is stored as -1. extraQueries() tests Chan_Pwr_Text for the channel-power block but
        // AcprOn for the adjacent-channel one, so the texts and flags must be set together.
        h_.ChanPwrOn = channelPower ? -1 : 0;
        Chan_Pwr_Text = channelPower ? QStringLiteral("ON") : QStringLiteral("OFF");
        const bool acpr = s_ & l_.Mask_AcprOn;
        h_.AcprOn = acpr ? -1 : 0;
        ACPR_Text = acpr ? QStringLiteral("ON") : QStringLiteral("OFF");
    }

    void limitLine()
    {
        run_.step("limit line");
        // Families outside this list have one limit value, switched by a bit of the settings byte,
        // and their segments are not touched.
        if (!isOneOf(family_, {10, 11, 12, 13, 17, 19, 22, 23, 25, 26})) {
            h_.LimitStatus = (s_ & l_.Mask_LimitOn) ? 3 : 0;
            if (const auto v = r_.u32(l_.Pos_LimitValue)) {
                h_.LimitValue = offsetLevel(*v, l_.LevelDivisor);
            }
            return;
        }
        const quint8 l1 = r_.flags(l_.Pos_LimitByte1);
        const quint8 l2 = r_.flags(l_.Pos_LimitByte2);
        const quint8 l3 = r_.flags(l_.Pos_LimitByte3);
        // LimitStatus ends as 1 for off, 3 for a single limit, 2 for a segmented limit with no
        // segment on, and 4 once the loop below finds a segment that is on.
        if (l1 & l_.Mask_LimitSegmented) {
            h_.LimitStatus = 2;
            Displayed_Limit_Value = 0;
        } else {
            h_.LimitStatus = (l1 & l_.Mask_LimitOn) ? 3 : 1;
        }
        if (const auto v = r_.u32(l_.Pos_LimitValue)) {
            h_.LimitValue = offsetLevel(*v, l_.LevelDivisor);
        }
        // Each segment's switch takes every other bit: segments 1 and 2 are in the first byte, 3
        // to 6 in the second and 7 to 10 in the third.
        const bool segmentOn[10]
            = {bool(l1 & 0x10), bool(l1 & 0x40), bool(l2 & 0x01), bool(l2 & 0x04), bool(l2 & 0x10),
                bool(l2 & 0x40), bool(l3 & 0x01), bool(l3 & 0x04), bool(l3 & 0x10), bool(l3 & 0x40)};
        const double scale = h_.FreqScaleFactor > 1 ? h_.FreqScaleFactor : 1;
        for (int k = 0; k < 10; ++k) {
            LimitSegment& segment = h_.LimitSegments[k];
            segment.SegmentOn = segmentOn[k] ? 1 : 0;
            if (segmentOn[k] && h_.LimitStatus == 2) {
                h_.LimitStatus = 4;
            }
            // Without a limit position the segment table cannot be located, so only the on flags
            // are set.
            if (l_.Pos_LimitValue <= 0) {
                continue;
            }
            // The table starts right after the 4-byte limit value, with 16 bytes per segment. For
            // k = 2 it is Pos_LimitValue + 36, holding start frequency, start level, stop
            // frequency and stop level, four bytes each.
            const qint32 p = l_.Pos_LimitValue + 4 + 16 * k;
            segment.StartFreq = r_.u32(p).value() / l_.FreqDivisor * scale;
            segment.StartAmp = offsetLevel(r_.u32(p + 4).value(), l_.LevelDivisor);
            segment.StopFreq = r_.u32(p + 8).value() / l_.FreqDivisor * scale;
            segment.StopAmp = offsetLevel(r_.u32(p + 12).value(), l_.LevelDivisor);
        }
    }

    void functionAndInterference()
    {
        run_.step("function byte");
        if (isOneOf(family_, {17, 19, 22, 23, 25, 26})) {
            const quint8 f = r_.flags(l_.Pos_FunctionByte);
            const int math = f & l_.Mask_TraceMath;
            // The masked bits are compared without shifting. 1 and 2 are copied, another nonzero
            // value leaves TraceMath alone, and no bits or an empty mask store 100.
            if (l_.Mask_TraceMath != 0 && math != 0) {
                if (math == 1 || math == 2) {
                    h_.TraceMath = qint16(math);
                }
            } else {
                h_.TraceMath = 100;
            }
            h_.MaxHold = (f & l_.Mask_MaxHold) ? 1.0 : 0.0;
            h_.MinHold = (f & l_.Mask_MinHold) ? 1.0 : 0.0;
            h_.OccBwOn = (f & l_.Mask_OccBwOn) ? 1 : 0;
            h_.TransmissionCal = (f & l_.Mask_TransmissionCal) ? QStringLiteral("1") : QStringLiteral("0");
            h_.SaBiasTee = (f & l_.Mask_SaBiasTee) ? 1 : 0;
        }
        if (family_ == 11) {
            const quint8 f = r_.flags(l_.Pos_FunctionByte);
            // Family 11 has its averaging count in a different byte, and extraQueries() leaves
            // that family out, so this value is not overwritten later.
            h_.Averaging = qint16(r_.flags(l_.Pos_AveragingByteAlt) & l_.Mask_Averaging);
            h_.PreampOn = (f & l_.Mask_Preamp) ? 1 : 0;
            h_.NormalizationOn = (f & l_.Mask_Normalization) ? 1 : 0;
            h_.SaOptionFlag = (f & l_.Mask_SaOption) ? 1 : 0;
            if (Firmware_Number(h_.FirmwareVersion.text()) >= 2.17) {
                h_.LinearDisplay = (f & l_.Mask_LinearDisplay) ? 1 : 0;
                h_.LinearUnitVolts = (f & l_.Mask_LinearUnit) ? 1 : 0;
            }
        }
        if (newer() || family_ == 11) {
            run_.step("carrier-to-interference");
            if (const auto v = r_.u8(l_.Pos_LinkedTrace)) {
                h_.LinkedTraceNumber = Linked_Trace_Number(*v);
            }
            const quint8 c = r_.flags(l_.Pos_CiByte);
            h_.CIMeasurement = (c & qint64(l_.Mask_CiOn)) ? 1.0 : 0.0;
            // The power fields are looked at only when the on bit is set; otherwise the carrier
            // and interference values in the header stay as they are.
            if (h_.CIMeasurement == 1.0) {
                carrierOrInterference(c & qint64(l_.Mask_CarrierType));
            }
        }
    }

    void carrierOrInterference(qint64 type)
    {
        // A power that cannot be read falls back to a raw 65535, which comes out as -204.465.
        const auto power
            = [this](double position) { return offsetLevel(r_.u32(position).value_or(65535), 1000); };
        const char* carriers[] = {"Narrowband FHSS", "Wideband FHSS", "Broadband"};
        // Types 0, 2 and 4 are halved to index the carrier names, so 4 gives "Broadband". Type 14
        // marks the interference trace, whose narrowband level is read from the carrier power
        // position. Other types change nothing.
        if (type == 0 || type == 2 || type == 4) {
            h_.CarrierType = QLatin1String(carriers[type / 2]);
            Interference_Type = h_.CarrierType;
            if (l_.Pos_CarrierPower > 0) {
                h_.CarrierPower = power(l_.Pos_CarrierPower);
            }
        } else if (type == 14) {
            Interference_Type = QStringLiteral("Interference");
            if (l_.Pos_CarrierPower > 0) {
                h_.InterferenceNB = power(l_.Pos_CarrierPower);
            }
            if (l_.Pos_InterferenceWB > 0) {
                h_.InterferenceWB = power(l_.Pos_InterferenceWB);
            }
            if (l_.Pos_InterferenceBB > 0) {
                h_.InterferenceBB = power(l_.Pos_InterferenceBB);
            }
        }
    }

    bool unitFamily() const { return isOneOf(family_, {10, 11, 12, 17, 19, 22, 23, 25, 26}); }

    // Impedance_Ohms and SA_Linear_Unit of a linear trace.
    void linearTarget()
    {
        // An impedance code outside 0 and 10 to 12 leaves Impedance_Ohms from earlier in place.
        // SA_Linear_Unit becomes 4 for volts and 5 otherwise.
        if (h_.ImpedanceCode == 0) {
            Impedance_Ohms = 50.0;
        } else if (h_.ImpedanceCode >= 10 && h_.ImpedanceCode <= 12) {
            Impedance_Ohms = 75.0;
        }
        SA_Linear_Unit = h_.LinearUnitVolts == 1 ? 4.0 : 5.0;
    }

    void convert(double& value)
    {
        // The result goes to a separate variable so that a failed conversion leaves value as it
        // was. The exception ends the stage, but values converted before it stay converted.
        double result = value;
        if (!Convert_Amplitude_Unit(value, result, h_.AmplitudeUnit, SA_Linear_Unit, Impedance_Ohms)) {
            throw DecodeError(QStringLiteral("the level %1 has no value in the linear unit at %2 ohms")
                                  .arg(value)
                                  .arg(Impedance_Ohms));
        }
        value = result;
    }

    void units()
    {
        run_.step("linear scale");
        const QString firmware = h_.FirmwareVersion.text();
        const bool linearScale = h_.LinearDisplay == 1
            && (isOneOf(family_, {17, 22, 23, 26})
                || (family_ == 19 && firmware::leadingNumber(firmware) > 1.58)
                || (family_ == 11 && Firmware_Number(firmware) >= 2.17));
        if (linearScale) {
            linearTarget();
            convert(h_.LimitValue);
            convert(h_.ScaleMax);
            h_.ScaleMin = h_.ScaleMax - 10 * perDivision_;
            convert(h_.ScaleMin);
        }
        run_.step("amplitude unit");
        // The other families are shown in dBm, and the early return also skips the unit offset on
        // their limits.
        if (!unitFamily()) {
            h_.AntennaFactorOn = 0;
            h_.AmplitudeUnit = 0;
            h_.Detection = 0;
            h_.MeasUnit = QStringLiteral("dBm");
            return;
        }
        h_.AntennaFactorOn = (s_ & l_.Mask_AntennaFactor) ? 1 : 0;
        // Dividing by 2 moves the detection bits down one place and dividing by 8 moves the unit
        // bits down three: a masked 4 is detection 2, and a masked 16 is unit 2, dBmV. Results
        // above 3 fall back to 0.
        const int detection = (s_ & l_.Mask_Detection) / 2;
        h_.Detection = qint16(detection <= 3 ? detection : 0);
        const int u = (s_ & l_.Mask_AmplitudeUnit) / 8;
        if (h_.LinearDisplay == 1) {
            if (h_.LinearUnitVolts == 0 || h_.LinearUnitVolts == 1) {
                const QString unit = h_.LinearUnitVolts == 0 ? QStringLiteral("W") : QStringLiteral("V");
                // Unit 0 makes unitOffset() return 0 further down, so no logarithmic offset is
                // added to linear limits.
                h_.AmplitudeUnit = 0;
                h_.YUnits = unit;
                h_.MeasUnit = unit;
            }
        } else {
            const char* unitTexts[] = {"dBm", "dBV", "dBmV", "dBuV"};
            const int unit = (u >= 0 && u <= 3) ? u : 0;
            h_.AmplitudeUnit = qint16(unit);
            h_.MeasUnit = QLatin1String(unitTexts[unit]);
            // Mode 49 shows dB on the axis for unit 0, while MeasUnit remains dBm.
            h_.YUnits
                = (unit == 0 && Captured_Trace_Mode == 49) ? QStringLiteral("dB") : h_.MeasUnit.trimmed();
        }
        const double offset = unitOffset(h_.AmplitudeUnit, h_.ImpedanceCode == 0);
        // Limits get the same impedance-dependent offset as a logarithmic trace: -20 dBm in dBuV
        // at 50 ohms becomes 87.
        for (LimitSegment& segment : h_.LimitSegments) {
            segment.StartAmp += offset;
            segment.StopAmp += offset;
        }
        h_.LimitValue += offset;
    }

    void gps()
    {
        run_.step("signal-standard link and GPS");
        // Read only for family 23, the one family whose standard name gets a link suffix in
        // signalStandard().
        if (family_ == 23) {
            if (const auto v = r_.u8(l_.Pos_SignalStdLink)) {
                h_.SignalStdLinkType = *v;
            }
        }
        // Cleared ahead of the family and firmware test, so a trace without a position does not
        // show the previous trace's coordinates.
        GPS_Latitude_Text.clear();
        GPS_Longitude_Text.clear();
        const QString firmware = h_.FirmwareVersion.trimmed();
        if (isOneOf(family_, {16, 17, 22, 23, 24, 25, 26}) && firmware >= u"1.13") {
            if (const auto v = r_.s32(l_.Pos_GpsLatitude)) {
                Set_Gps_Latitude(h_, *v);
            }
            if (const auto v = r_.s32(l_.Pos_GpsLongitude)) {
                Set_Gps_Longitude(h_, *v);
            }
            if (const auto v = r_.u16(l_.Pos_GpsAltitude)) {
                h_.GpsAltitude = *v;
            }
            if (firmware >= u"3.12") {
                if (const auto v = r_.u8(l_.Pos_SaStatusByte)) {
                    h_.SaStatusFlag = qint16(*v);
                }
            }
        }
    }

    void points()
    {
        run_.step("points");
        const qint16 n = h_.NumPoints;
        // One point would make n - 1 zero in the division below. With zero points the loop does
        // not run and nothing is stored.
        if (n == 1) {
            throw DecodeError(QStringLiteral("a one-point sweep has no step width"));
        }
        // There is one step fewer than there are points: 401 points from 100 to 500 are 1 apart,
        // and the last one lands on stop_.
        const double width = (stop_ - start_) / (n - 1);
        slot_ = linkedDecode() ? 1 : 0;
        // The test looks at the header value, so an offset of 0 or a family outside the list
        // stores the level as sent.
        const bool subtractOffset
            = h_.RefLevelOffset != 0 && isOneOf(family_, {11, 12, 17, 19, 22, 23, 25, 26});
        for (qint32 i = 0; i < n; ++i) {
            Check_Point_Index(i);
            Public_Trace_Freq[slot_][i] = start_ + i * width;
            // Each point is a single 4-byte level, so point 5 is read at first_ + 20. The address
            // is computed in 64 bits.
            const double level = offsetLevel(r_.u32(double(first_ + 4 * qint64(i))).value(), l_.LevelDivisor);
            Public_Trace_Mag[slot_][i] = subtractOffset ? level - h_.RefLevelOffset : level;
            Public_Trace_Phase[slot_][i] = 0;
        }
    }

    void pointUnits()
    {
        run_.step("point units");
        if (!unitFamily()) {
            return;
        }
        const qint16 n = h_.NumPoints;
        const bool linearPoints = h_.LinearDisplay == 1
            && (isOneOf(family_, {12, 17, 22, 23, 25, 26})
                || (family_ == 11 && Firmware_Number(h_.FirmwareVersion.text()) >= 2.17));
        if (linearPoints) {
            // Sets the conversion target again, because units() does so only under its own family
            // and firmware conditions.
            linearTarget();
            for (qint32 i = 0; i < n; ++i) {
                convert(Public_Trace_Mag[slot_][i]);
            }
            return;
        }
        const bool fiftyOhm = h_.ImpedanceCode == 0;
        double offset = unitOffset(h_.AmplitudeUnit, fiftyOhm);
        // Applies to slot 0 at 50 ohms with the antenna factor on and a unit other than dBm. In
        // dBuV the total is 107 + 8.76, so -50 is stored as 65.76.
        if (fiftyOhm && slot_ == 0 && h_.AntennaFactorOn == 1 && h_.AmplitudeUnit >= 1
            && h_.AmplitudeUnit <= 3) {
            offset += 8.76;
        }
        for (qint32 i = 0; i < n; ++i) {
            Public_Trace_Mag[slot_][i] += offset;
        }
    }

    void titles()
    {
        run_.step("marker values and titles");
        // Equal start and stop frequencies mean a sweep without span, flagged as -1.
        if (h_.StartFrequency == h_.StopFrequency && h_.MeasDomain == 0) {
            h_.SingleFrequency = -1;
        }
        h_.MarkerFreq1 = Marker_X(h_.MarkerPoint1);
        h_.MarkerFreq2 = Marker_X(h_.MarkerPoint2);
        h_.MarkerFreq3 = Marker_X(h_.MarkerPoint3);
        h_.MarkerFreq4 = Marker_X(h_.MarkerPoint4);
        h_.MarkerFreq5 = Marker_X(h_.MarkerPoint5);
        h_.MarkerFreq6 = Marker_X(h_.MarkerPoint6);
        h_.XAxisTitle = QStringLiteral("Frequency (%1 - %2 %3)")
                            .arg(text::formatLocalePicture(h_.StartFrequency, u"0.0#####"),
                                text::formatLocalePicture(h_.StopFrequency, u"0.0#####"), l_.FreqUnitName);
        h_.XUnit = l_.FreqUnitName;
        // Plot Information and the .dat file give the range in this unit.
        h_.FreqUnit = l_.FreqUnitName;
        h_.MainTitle = QStringLiteral("Spectrum Analyzer");
        h_.SubTitle = h_.Designator;
        if (Capture_Mode_Tag == u"TG") {
            h_.MainTitle = QStringLiteral("Tracking Generator");
        } else if (Capture_Mode_Tag == u"TGF") {
            h_.MainTitle = QStringLiteral("Tracking Generator Fast Tune");
        }
        // Comes after the tracking-generator titles and so replaces them in mode 49. The starting
        // "100" from identity() matches neither case and keeps the title chosen above.
        if (Captured_Trace_Mode == 49) {
            const double calibration = text::val(h_.TransmissionCal);
            if (calibration == 1) {
                h_.MainTitle = QStringLiteral("Transmission Measurement (Cal)");
            } else if (calibration == 0) {
                h_.MainTitle = QStringLiteral("Transmission Measurement (Uncal)");
            }
        }
    }

    // A bandwidth of a setup block in MHz: the block counts in 10 Hz when frequencies are scaled.
    double bandwidth(double raw) const { return raw / (h_.FreqScaleFactor > 1 ? 100000 : 1000000); }

    // A power of a setup block, in the trace's watt unit where the option asks for one.
    void blockPower(double& power, QString& unit)
    {
        // Only option flag 1 converts to watts and sets the unit; otherwise power stays
        // logarithmic and unit keeps its content.
        if (h_.SaOptionFlag == 1) {
            if (!Scale_dBm_To_Watts(power)) {
                throw DecodeError(QStringLiteral("the channel power has no value in watts"));
            }
            unit = h_.YUnits;
        }
        // Passing through text rounds the stored number itself: two decimals normally, four for
        // mW.
        power = text::val(text::formatPicture(power, h_.YUnits == u"mW" ? u"##.0000" : u"##.00"));
    }

    void extraQueries()
    {
        if (Chan_Pwr_Text == u"ON" && isOneOf(family_, {10, 11, 12, 17, 19, 22, 23, 26})) {
            run_.step("channel-power block");
            // The answer is taken from Serial_Reply_Text, so the block has to be read out before
            // signalStandard() reuses that buffer. Turning the text back into code page 1252 bytes
            // lets RecordFields read numbers from it by position.
            SerialComm::Get_Extra_Setup_B(Comm_Control, Capture_Trace_Number);
            const RecordFields b(text::toCp1252(Serial_Reply_Text), RecordFields::MissingByte::ReadsZero);
            h_.ChanPwrSettings1 = Serial_Reply_Text.mid(0, 1);
            h_.ChanPwrSettings2 = Serial_Reply_Text.mid(1, 4);
            h_.ChanPwrSettings4 = Serial_Reply_Text.mid(5, 4);
            h_.ChanPwrSettings3 = Serial_Reply_Text.mid(9, 4);
            h_.IntegrationBW = bandwidth(b.u32(l_.PosB_IntegrationBW).value_or(65535));
            h_.ChanPwrRaw = offsetLevel(b.u32(l_.PosB_ChanPwr).value_or(65535), 100);
            // ChanPwrRaw keeps the level before blockPower() converts and rounds ChanPwr. For the
            // density, the raw field instead holds the number as sent.
            h_.ChanPwr = h_.ChanPwrRaw;
            blockPower(h_.ChanPwr, h_.ChanPwrUnit);
            h_.ChanPwrDensityRaw = b.u32(l_.PosB_ChanPwrDensity).value_or(65535);
            h_.ChanPwrDensity = offsetLevel(h_.ChanPwrDensityRaw, 100);
            blockPower(h_.ChanPwrDensity, h_.ChanPwrDensityUnit);
        }
        if (h_.AcprOn == -1) {
            run_.step("adjacent-channel-power block");
            // This block arrives in Status_Reply_Text, not in the buffer of the channel-power
            // query, and uses its own trace number.
            SerialComm::Get_Extra_Setup_A(Comm_Control, Capture_Trace_Number_2);
            const RecordFields a(text::toCp1252(Status_Reply_Text), RecordFields::MissingByte::ReadsZero);
            // Layout positions count from 1, so position 5 starts at index 4. A position below 1
            // gives an empty string.
            const auto bytesAt = [](double position, int length) {
                return position >= 1 ? Status_Reply_Text.mid(qsizetype(position) - 1, length) : QString();
            };
            h_.AcprSettings1 = bytesAt(l_.PosA_Settings1, 1);
            h_.AcprSettings2 = bytesAt(l_.PosA_Settings2, 4);
            h_.AcprSettings3 = bytesAt(l_.PosA_Settings3, 4);
            h_.AcprSettings4 = bytesAt(l_.PosA_Settings4, 4);
            h_.AcprSettings5 = bytesAt(l_.PosA_Settings5, 4);
            // Unreadable fields become 65535. As a power that is -2044.65, and as an unscaled
            // bandwidth 0.065535 MHz.
            const auto field = [&a](double position) { return a.u32(position).value_or(65535); };
            h_.MainChanPwrRaw = field(l_.PosA_MainChanPwr);
            h_.MainChanPwr = offsetLevel(h_.MainChanPwrRaw, 100);
            h_.LowerChanPwrRaw = field(l_.PosA_LowerChanPwr);
            h_.LowerChanPwr = offsetLevel(h_.LowerChanPwrRaw, 100);
            h_.UpperChanPwrRaw = field(l_.PosA_UpperChanPwr);
            h_.UpperChanPwr = offsetLevel(h_.UpperChanPwrRaw, 100);
            h_.MainChanBWRaw = field(l_.PosA_MainChanBW);
            h_.MainChanBW = bandwidth(h_.MainChanBWRaw);
            h_.AdjChanBWRaw = field(l_.PosA_AdjChanBW);
            h_.AdjChanBW = bandwidth(h_.AdjChanBWRaw);
            h_.ChanSpacingRaw = field(l_.PosA_ChanSpacing);
            h_.ChanSpacing = bandwidth(h_.ChanSpacingRaw);
        }
        signalStandard();
        run_.step("averaging");
        if (isOneOf(family_, {10, 12, 17, 19, 22, 23, 25, 26})) {
            h_.Averaging = qint16(r_.flags(l_.Pos_AveragingByte) & l_.Mask_Averaging);
        }
        h_.FreqMultiplierToHz = float(l_.FreqMultiplier);
        h_.TraceCount = 1;
    }

    void signalStandard()
    {
        run_.step("signal-standard name");
        const double number = h_.SignalStdIndex;
        if (family_ == 23) {
            Serial_Reply_Text.clear();
            if (queryableStandard(number)) {
                Signal_Std_Query_Index = quint16(number);
                SerialComm::Get_Standard_Name_Ext(Comm_Control, qint16(Signal_Std_Query_Index));
            }
            // The link suffix is added only to a name that arrived, so an unanswered query leaves
            // the name empty instead of a bare "-UL".
            if (!Serial_Reply_Text.isEmpty()) {
                const double link = h_.SignalStdLinkType;
                Serial_Reply_Text += link == 1 ? u"-UL" : link == 2 ? u"-DL" : link == 3 ? u"-Both" : u"";
            }
            h_.SignalStdName = Serial_Reply_Text;
            return;
        }
        // These three numbers send no query and leave SignalStdName as it was. Others above 255,
        // such as 300, also send none, but they store an empty name because the reply was cleared.
        if (number != 0 && number != 36865 && number != 65534 && isOneOf(family_, {17, 19, 22, 25, 26})) {
            Standard_Name_Reply.clear();
            if (queryableStandard(number)) {
                Signal_Std_Query_Index = quint16(number);
                SerialComm::Get_Standard_Name(Comm_Control, qint16(Signal_Std_Query_Index));
            }
            h_.SignalStdName = Standard_Name_Reply;
        }
    }

    // Position of the first point's bytes in the record, set by identity() and used by points().
    qint64 first_ = 0;
    double start_ = 0;
    double stop_ = 0;
    double perDivision_ = 0;
    quint8 s_ = 0;
    // Trace array slot that points() filled: 1 for a linked interference trace, otherwise 0.
    // pointUnits() must convert the same one.
    int slot_ = 0;
};

} // namespace

DecodeOutcome Decode_SA_Trace(qint16 family, QByteArray& reply, const SA_Trace_Layout& layout)
{
    return SaDecode(family, reply, RecordFields::MissingByte::ReadsZero, layout).run();
}

} // namespace KorvCapture
