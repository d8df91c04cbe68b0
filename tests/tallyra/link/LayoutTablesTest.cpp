/*
 * Checks which byte positions, bit masks and scale factors the layout setters put into a record
 * for a given instrument family, firmware text and trace mode. Tables of expected values come
 * first; parameterized cases pair a family with its tables, run the setter on a new record and
 * hand both to expectFields, which reads the fields through member pointers. A setter that answers
 * false may still leave content behind, so cases state the answer and the content separately. The
 * tests at the end run setters one after another on the same record to show that earlier values do
 * not survive.
 */
#include "CaTraceLayout.h"
#include "LegacyTraceLayout.h"
#include "SaTraceLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

using namespace KorvCapture;

namespace {

using CA = CA_Trace_Layout;
using SA = SA_Trace_Layout;
using LT = Legacy_Trace_Layout;

// A field of a layout and the value the layout tables give it.
template<class Layout> struct Expected
{
    // Goes into the failure message alone. The field that is read is the one the member pointer
    // names, so the two must be kept in step by hand.
    const char* name;
    // Holds a pointer to a member of one of five number types. A field of another type will not
    // compile into a table until its pointer type is added here.
    std::variant<quint8 Layout::*, qint16 Layout::*, qint32 Layout::*, float Layout::*, double Layout::*>
        field;
    // A double holds the values of all five field types exactly, so 16 and 1e6 fit the same column
    // and can be compared without a tolerance.
    double value;
};

// Compares the listed fields and no others, so a field missing from a table goes unchecked. The
// checks are EXPECT, which lets one run report all wrong fields of a layout instead of stopping at
// the first.
template<class Layout> void expectFields(const Layout& layout, const std::vector<Expected<Layout>>& expected)
{
    for (const auto& e : expected) {
        // std::visit needs the same return type for each alternative, hence the conversion to
        // double inside the lambda. It also makes a quint8 mask print as a number in a failure,
        // not as a character.
        const double actual = std::visit([&](auto member) { return double(layout.*member); }, e.field);
        EXPECT_EQ(actual, e.value) << e.name;
    }
}

// --- cable-and-antenna and transmission layouts -------------------------------------------

const std::vector<Expected<CA>> L7 {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 193},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 179},
    {"Pos_PropVelocity", &CA::Pos_PropVelocity, 171},
    {"Pos_MarkerPoint5", &CA::Pos_MarkerPoint5, 0},
    {"Mask_CalOn", &CA::Mask_CalOn, 16},
    {"Mask_Metres", &CA::Mask_Metres, 64},
    {"FreqMultiplier", &CA::FreqMultiplier, 1e6},
};
// Pos_FirstPoint 229 is shared with L14, L19 and L12, and Pos_MarkerOnByte 191 with L12, so these
// two cannot tell the variants apart. The zero in Mask_ICalOn does, because L12 expects 16 there.
const std::vector<Expected<CA>> L13 {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 229},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 191},
    {"Pos_LimitValue", &CA::Pos_LimitValue, 89},
    {"Mask_Delta5", &CA::Mask_Delta5, 8},
    {"Mask_Option10B2", &CA::Mask_Option10B2, 128},
    {"Mask_ICalOn", &CA::Mask_ICalOn, 0},
    {"FreqMultiplier", &CA::FreqMultiplier, 1e6},
};
// FreqMultiplier 1e9 sets it apart from L13, which has the same first point but 1e6. A mask of 0,
// as in Mask_PowerHigh, can match no status byte, since ANDing with it gives 0.
const std::vector<Expected<CA>> L14 {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 229},
    {"Mask_MaxHold", &CA::Mask_MaxHold, 4},
    {"Mask_Waveguide", &CA::Mask_Waveguide, 16},
    {"Mask_PowerHigh", &CA::Mask_PowerHigh, 0},
    {"FreqMultiplier", &CA::FreqMultiplier, 1e9},
};
// Shares first point 325 with LNW; the zero Pos_WaveguideCutoff and the multiplier 1e6 set it
// apart. Family 19 also lands here with firmware 1.59, where Mask_Delta2 is 2 instead of the 1 in
// L19.
const std::vector<Expected<CA>> LN {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 325},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 195},
    {"Pos_SignalStdName", &CA::Pos_SignalStdName, 213},
    {"Pos_FreqMultiplier", &CA::Pos_FreqMultiplier, 268},
    {"Pos_WaveguideCutoff", &CA::Pos_WaveguideCutoff, 0},
    {"Mask_Delta2", &CA::Mask_Delta2, 2},
    {"Mask_Delta4", &CA::Mask_Delta4, 8},
    {"Mask_CL2PCal", &CA::Mask_CL2PCal, 8},
    {"FreqMultiplier", &CA::FreqMultiplier, 1e6},
};
// Has the first point of LN, but the waveguide positions 216 and 212 are filled and frequencies
// scale by 1e9. A setter that mixed the two up would still pass on Pos_FirstPoint alone.
const std::vector<Expected<CA>> LNW {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 325},
    {"Pos_WaveguideCutoff", &CA::Pos_WaveguideCutoff, 216},
    {"Pos_WaveguideLoss", &CA::Pos_WaveguideLoss, 212},
    {"FreqMultiplier", &CA::FreqMultiplier, 1e9},
};
// Expected for family 19 with firmware 1.58 or with no firmware text. Pos_MarkerOnByte 195 is the
// same as in LN, so the first point, 229 against 325, and Mask_Delta2 show which of the two was
// chosen.
const std::vector<Expected<CA>> L19 {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 229},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 195},
    {"Pos_AvgCableLoss", &CA::Pos_AvgCableLoss, 191},
    {"Pos_CalKindByte", &CA::Pos_CalKindByte, 199},
    {"Pos_GpsLatitude", &CA::Pos_GpsLatitude, 0},
    {"Mask_Delta2", &CA::Mask_Delta2, 1},
    {"Mask_TraceMath", &CA::Mask_TraceMath, 4},
};
// Byte 191 is the marker byte here but Pos_AvgCableLoss in L19. With the wrong one of these two
// tables, one value would be read as the other.
const std::vector<Expected<CA>> L12 {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 229},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 191},
    {"Pos_AvgCableLoss", &CA::Pos_AvgCableLoss, 0},
    {"Mask_ICalOn", &CA::Mask_ICalOn, 16},
    {"Mask_Option10B1", &CA::Mask_Option10B1, 0},
};
// Expected for family 22 in mode 0 and family 10 in mode 1. Pos_MarkerPoint5 is listed with 0 to
// prove that a position this variant lacks is left at zero.
const std::vector<Expected<CA>> LO {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 127},
    {"Pos_LimitSegments", &CA::Pos_LimitSegments, 85},
    {"Pos_StartDistance", &CA::Pos_StartDistance, 89},
    {"Pos_DtfWindowByte", &CA::Pos_DtfWindowByte, 116},
    {"Pos_MarkerPoint5", &CA::Pos_MarkerPoint5, 0},
};
// The mode leads here: families 6, 12 and 19 (firmware 1.58) get this table in mode 66, 23 in mode
// 33, 31 in mode 34 and 22 in mode 32. Mode 66 alone does not settle it, since family 15 keeps L14
// and family 26 keeps LN.
const std::vector<Expected<CA>> LD {
    {"Pos_FirstPoint", &CA::Pos_FirstPoint, 102},
    {"Pos_MarkerOnByte", &CA::Pos_MarkerOnByte, 89},
    {"Pos_StartDistance", &CA::Pos_StartDistance, 0},
    {"Mask_Metres", &CA::Mask_Metres, 0},
    {"Mask_CW", &CA::Mask_CW, 0},
    {"Mask_CalOn", &CA::Mask_CalOn, 16},
};

// One call of Set_CA_Layout and what it should leave. The table is held by pointer, so several
// cases share one without copying it.
struct CaCase
{
    qint16 family;
    // With an empty text, family 19 is expected to get the same table as with 1.58.
    const char* firmware;
    qint16 traceMode;
    const std::vector<Expected<CA>>* variant; // nullptr: the family has no such record
    // Compared only when there is a variant; the refused cases return earlier and carry an empty
    // text.
    const char* unit;
};

// Empty fixture that fixes the parameter type; the test body and its list of cases find each other
// through this name.
class LayoutTablesCa : public testing::TestWithParam<CaCase>
{
};

// Covers both outcomes: with a variant, the table's fields plus values common to the variants;
// without one, a record equal to a default-constructed one.
TEST_P(LayoutTablesCa, FamilyFirmwareAndModeChooseTheVariant)
{
    const CaCase& c = GetParam();
    CA_Trace_Layout layout;
    const bool hasVariant = Set_CA_Layout(c.family, layout, c.traceMode, QString::fromLatin1(c.firmware));

    EXPECT_EQ(hasVariant, c.variant != nullptr);
    // Has to come before expectFields, where the null table would be dereferenced. Comparing the
    // whole record also catches a refused call that had already filled some fields.
    if (c.variant == nullptr) {
        EXPECT_EQ(layout, CA_Trace_Layout {});
        return;
    }
    expectFields(layout, *c.variant);
    EXPECT_EQ(layout.FreqUnitName, QString::fromLatin1(c.unit));
    // This position and the two divisors below do not depend on the variant, so they are checked
    // here instead of in each table.
    EXPECT_EQ(layout.Pos_Designator, 39);
    EXPECT_EQ(layout.FreqDivisor, 1e6);
    EXPECT_EQ(layout.VswrDivisor, 1000);
}

// Family 19 shows the firmware boundary: in the low modes 1.58 gives L19, while 1.59 and 2.0a give
// LN, so a trailing letter does not spoil the comparison. Mode 32 yields a table for families 7,
// 13 and 22 but a refusal for 12, 16, 19, 25, 30 and 31. The unit follows the multiplier: L14 and
// LNW, with 1e9, go with GHz, the others with MHz.
INSTANTIATE_TEST_SUITE_P(Variants, LayoutTablesCa,
    testing::Values(CaCase {7, "", 0, &L7, "MHz"}, CaCase {7, "", 32, &L7, "MHz"},
        CaCase {13, "", 32, &L13, "MHz"}, CaCase {14, "", 0, &L14, "GHz"}, CaCase {15, "", 66, &L14, "GHz"},
        CaCase {16, "", 0, &LN, "MHz"}, CaCase {26, "", 66, &LN, "MHz"}, CaCase {23, "", 33, &LD, "MHz"},
        CaCase {30, "", 17, &LNW, "GHz"}, CaCase {31, "", 34, &LD, "MHz"},
        CaCase {19, "1.58", 0, &L19, "MHz"}, CaCase {19, "2.0a", 0, &LN, "MHz"},
        CaCase {19, "", 0, &L19, "MHz"}, CaCase {19, "1.59", 2, &LN, "MHz"},
        CaCase {19, "1.58", 66, &LD, "MHz"}, CaCase {12, "", 16, &L12, "MHz"},
        CaCase {12, "", 66, &LD, "MHz"}, CaCase {22, "", 0, &LO, "MHz"}, CaCase {22, "", 32, &LD, "MHz"},
        CaCase {6, "", 66, &LD, "MHz"}, CaCase {10, "", 1, &LO, "MHz"},
        // transmission traces of the families whose records have none
        CaCase {16, "", 32, nullptr, ""}, CaCase {12, "", 32, nullptr, ""},
        CaCase {19, "1.58", 32, nullptr, ""}, CaCase {19, "2.0", 32, nullptr, ""},
        CaCase {25, "", 32, nullptr, ""}, CaCase {30, "", 32, nullptr, ""},
        CaCase {31, "", 32, nullptr, ""}));

// --- spectrum-analyser record: spectrum, RSSI, power-meter, HIPM and E1/T1 layouts ----------

const std::vector<Expected<SA>> spectrumA {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 311},
    {"Pos_LimitValue", &SA::Pos_LimitValue, 93},
    {"Pos_MarkerPoint5", &SA::Pos_MarkerPoint5, 0},
    {"Pos_AveragingByte", &SA::Pos_AveragingByte, 300},
    {"Pos_RefLevelOffset", &SA::Pos_RefLevelOffset, 0},
    {"Mask_LimitOn", &SA::Mask_LimitOn, 4},
    {"PosA_UpperChanPwr", &SA::PosA_UpperChanPwr, 26},
};
// Has a reference level offset at 298 and no averaging byte, the reverse of spectrumA, which
// expects 0 and 300.
const std::vector<Expected<SA>> spectrumB {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 351},
    {"Pos_MarkerOnByte", &SA::Pos_MarkerOnByte, 315},
    {"Pos_RefLevelOffset", &SA::Pos_RefLevelOffset, 298},
    {"Pos_TgOutputLevel", &SA::Pos_TgOutputLevel, 311},
    {"Pos_LinkedTrace", &SA::Pos_LinkedTrace, 325},
    {"Pos_AveragingByte", &SA::Pos_AveragingByte, 0},
    {"Mask_LinearUnit", &SA::Mask_LinearUnit, 16},
    {"Mask_SaOption", &SA::Mask_SaOption, 4},
};
// Mask_LinearUnit 24 covers two bits, 8 and 16, where spectrumB uses 16 alone, so a byte ANDed
// with it is nonzero if either bit is set.
const std::vector<Expected<SA>> spectrumC {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 432},
    {"Pos_OccBwDbc", &SA::Pos_OccBwDbc, 271},
    {"Pos_Attenuation", &SA::Pos_Attenuation, 272},
    {"Pos_FunctionByte", &SA::Pos_FunctionByte, 331},
    {"Pos_SignalStdIndex", &SA::Pos_SignalStdIndex, 304},
    {"Pos_FreqScaleFactor", &SA::Pos_FreqScaleFactor, 335},
    {"Pos_SignalStdLink", &SA::Pos_SignalStdLink, 374},
    {"Pos_SaStatusByte", &SA::Pos_SaStatusByte, 399},
    {"Mask_Delta2", &SA::Mask_Delta2, 2},
    {"Mask_Normalization", &SA::Mask_Normalization, 128},
    {"Mask_LinearUnit", &SA::Mask_LinearUnit, 24},
};
// Pos_FunctionByte is 330 against 331 in spectrumC, so picking the wrong one of the two would read
// a neighbouring byte. The firmware decides between them for family 19.
const std::vector<Expected<SA>> spectrumD {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 401},
    {"Pos_FunctionByte", &SA::Pos_FunctionByte, 330},
    {"Pos_SignalStdIndex", &SA::Pos_SignalStdIndex, 310},
    {"Pos_CiByte", &SA::Pos_CiByte, 0},
    {"Mask_TraceMath", &SA::Mask_TraceMath, 3},
    {"Mask_MaxHold", &SA::Mask_MaxHold, 0},
};
// The averaging byte at 304 directly precedes the reference level offset at 305, so an error of
// one in either position would make them collide.
const std::vector<Expected<SA>> spectrumE {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 339},
    {"Pos_AveragingByte", &SA::Pos_AveragingByte, 304},
    {"Pos_AveragingByteAlt", &SA::Pos_AveragingByteAlt, 0},
    {"Pos_RefLevelOffset", &SA::Pos_RefLevelOffset, 305},
};
// Also what the power-meter and E1/T1 setters are expected to leave when they answer false.
// Positions need not rise towards the trace: the first point is at 131, yet the offset at 294 and
// the impedance at 298 lie beyond it. The zeros make sure that fields of the other layouts stay
// unset.
const std::vector<Expected<SA>> spectrumF {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 131},
    {"Pos_RBW", &SA::Pos_RBW, 97},
    {"Pos_Impedance", &SA::Pos_Impedance, 298},
    {"Pos_RefLevelOffset", &SA::Pos_RefLevelOffset, 294},
    {"Pos_LimitByte1", &SA::Pos_LimitByte1, 0},
    {"Mask_LimitOn", &SA::Mask_LimitOn, 1},
    {"Mask_LimitSegmented", &SA::Mask_LimitSegmented, 0},
    {"PosA_Settings1", &SA::PosA_Settings1, 0},
    {"Mask_AcprOn", &SA::Mask_AcprOn, 0},
    {"Pos_PowerReading", &SA::Pos_PowerReading, 0},
    {"Pos_E1T1_Histogram", &SA::Pos_E1T1_Histogram, 0},
};
// The setter takes neither family nor firmware, so a single case covers this layout.
const std::vector<Expected<SA>> rssi {
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 208},
    {"Pos_RefLevelOffset", &SA::Pos_RefLevelOffset, 78},
    {"Pos_ExtRefFreq", &SA::Pos_ExtRefFreq, 82},
    {"Pos_RssiLinkType", &SA::Pos_RssiLinkType, 113},
    {"Pos_GpsLatitudeRaw", &SA::Pos_GpsLatitudeRaw, 114},
    {"Pos_GpsAltitudeRaw", &SA::Pos_GpsAltitudeRaw, 122},
    {"Pos_SaStatusByte", &SA::Pos_SaStatusByte, 152},
};
// The zero Pos_FirstPoint separates a real power-meter layout from the spectrumF fallback, which
// has 131 there.
const std::vector<Expected<SA>> powerMeter {
    {"Pos_PowerMeterUnit", &SA::Pos_PowerMeterUnit, 58},
    {"Pos_PowerOffset", &SA::Pos_PowerOffset, 76},
    {"Pos_PowerRelative", &SA::Pos_PowerRelative, 81},
    {"Pos_ExtRefFreq", &SA::Pos_ExtRefFreq, 88},
    {"Pos_FreqScaleFactor", &SA::Pos_FreqScaleFactor, 96},
    {"Pos_PowerReading", &SA::Pos_PowerReading, 151},
    {"Pos_FirstPoint", &SA::Pos_FirstPoint, 0},
};
// Mask_MaxHold and Mask_LimitOn hold 63 and 102 here, neither of them a single bit, unlike the 4
// that spectrumA expects in Mask_LimitOn. Do not carry the use of these fields over from the
// spectrum layouts.
const std::vector<Expected<SA>> hipm {
    {"Pos_PowerReading", &SA::Pos_PowerReading, 61},
    {"Mask_MaxHold", &SA::Mask_MaxHold, 63},
    {"Pos_PowerRelative", &SA::Pos_PowerRelative, 70},
    {"Pos_PowerRelativeStatus", &SA::Pos_PowerRelativeStatus, 72},
    {"Mask_LimitOn", &SA::Mask_LimitOn, 102},
    {"Pos_HipmSetting5", &SA::Pos_HipmSetting5, 108},
    {"Pos_HipmStatus", &SA::Pos_HipmStatus, 119},
    {"Pos_PowerMeterUnit", &SA::Pos_PowerMeterUnit, 0},
};
// The E1/T1 layout carries no scale constants.
const std::vector<Expected<SA>> e1t1 {
    {"Pos_E1T1_InsertFrameError", &SA::Pos_E1T1_InsertFrameError, 74},
    {"Pos_E1T1_RxAlarms", &SA::Pos_E1T1_RxAlarms, 81},
    {"Pos_E1T1_UserPattern", &SA::Pos_E1T1_UserPattern, 114},
    {"Pos_E1T1_StopTime", &SA::Pos_E1T1_StopTime, 126},
    {"Pos_E1T1_ElapsedTime", &SA::Pos_E1T1_ElapsedTime, 137},
    {"Pos_E1T1_BitErrorRate", &SA::Pos_E1T1_BitErrorRate, 148},
    {"Pos_E1T1_Histogram", &SA::Pos_E1T1_Histogram, 156},
    {"Pos_E1T1_Value32", &SA::Pos_E1T1_Value32, 658},
    {"FreqDivisor", &SA::FreqDivisor, 0},
};
// Kept apart from the layout tables so that a case can add it as a second table. The E1/T1 layout
// and a refused HIPM call expect FreqDivisor 0 and must not be paired with it.
const std::vector<Expected<SA>> scaleConstants {
    {"FreqDivisor", &SA::FreqDivisor, 1e6},
    {"FreqMultiplier", &SA::FreqMultiplier, 1e6},
    {"LevelDivisor", &SA::LevelDivisor, 1000},
};

using SaSetter = std::function<bool(SA&)>;

// Drops whatever Set_SA_Layout may return and answers true, so that spectrum cases fit the common
// signature. The lambda copies the firmware pointer, not its text; string literals outlive it, a
// temporary buffer would not.
SaSetter spectrum(qint16 family, const char* firmware)
{
    return [=](SA& layout) {
        Set_SA_Layout(family, layout, QString::fromLatin1(firmware));
        return true;
    };
}

// Passes on the setter's own answer. False does not mean an untouched record: family 13 is refused
// and still gets spectrumF.
SaSetter powerMeterSetter(qint16 family, const char* firmware)
{
    return [=](SA& layout) { return Set_PowerMeter_Layout(family, layout, QString::fromLatin1(firmware)); };
}

// A refusal differs from the power-meter one: family 19 with 1.58 is expected to end with zeros,
// not with a spectrum layout.
SaSetter hipmSetter(qint16 family, const char* firmware)
{
    return [=](SA& layout) { return Set_HIPM_Layout(family, layout, QString::fromLatin1(firmware)); };
}

// Refuses like the power-meter setter: for family 30 the answer is false and the record holds
// spectrumF.
SaSetter e1t1Setter(qint16 family, const char* firmware)
{
    return [=](SA& layout) { return Set_E1T1_Layout(family, layout, QString::fromLatin1(firmware)); };
}

// Captures nothing because the layout has no inputs; the fixed true stands in for an answer the
// cases expect.
SaSetter rssiSetter()
{
    return [](SA& layout) {
        Set_RSSI_Layout(layout);
        return true;
    };
}

struct SaCase
{
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    SaSetter set;
    bool hasVariant;
    // All of these tables are checked against the same record. They are copied in, which allows a
    // case to write a small table in place.
    std::vector<std::vector<Expected<SA>>> expected;
};

class LayoutTablesSa : public testing::TestWithParam<SaCase>
{
};

// The tables are compared whatever the setter answered, because a refusal has expected content of
// its own.
TEST_P(LayoutTablesSa, FamilyAndFirmwareChooseTheVariant)
{
    const SaCase& c = GetParam();
    SA_Trace_Layout layout;
    EXPECT_EQ(c.set(layout), c.hasVariant);
    for (const auto& fields : c.expected) {
        expectFields(layout, fields);
    }
    // A record left zeroed, as in hipm19_158 where Pos_Firmware is 0, has no point count position
    // to check.
    if (layout.Pos_Firmware != 0) {
        EXPECT_EQ(layout.Pos_NumPoints, 55);
    }
}

// The three kinds of refusal stand side by side for family 19 with 1.58: power meter and E1/T1
// fall back to spectrumF, HIPM leaves zeros. The text v2 does not start with a number and is
// expected to count as old firmware, giving spectrumD as 1.58 does.
INSTANTIATE_TEST_SUITE_P(Variants, LayoutTablesSa,
    testing::Values(SaCase {"spectrum10", spectrum(10, "junk"), true, {spectrumA, scaleConstants}},
        SaCase {"spectrum11", spectrum(11, "9.9"), true, {spectrumB}},
        SaCase {"spectrum16", spectrum(16, ""), true, {spectrumC}},
        SaCase {"spectrum22", spectrum(22, ""), true, {spectrumC}},
        SaCase {"spectrum19_159", spectrum(19, "1.59"), true, {spectrumC}},
        SaCase {"spectrum19_158", spectrum(19, "1.58"), true, {spectrumD}},
        SaCase {"spectrum19_none", spectrum(19, "v2"), true, {spectrumD}},
        SaCase {"spectrum12", spectrum(12, ""), true, {spectrumE}},
        SaCase {"spectrum13", spectrum(13, ""), true, {spectrumF, scaleConstants}},
        SaCase {"spectrum14", spectrum(14, ""), true, {spectrumF}},
        SaCase {"spectrum15", spectrum(15, ""), true, {spectrumF}},
        SaCase {"spectrum30", spectrum(30, ""), true, {spectrumF}},
        SaCase {"spectrum31", spectrum(31, ""), true, {spectrumF}},
        SaCase {"rssi", rssiSetter(), true, {rssi, scaleConstants}},
        SaCase {"powerMeter30", powerMeterSetter(30, ""), true, {powerMeter, scaleConstants}},
        SaCase {"powerMeter19_159", powerMeterSetter(19, "1.59"), true, {powerMeter}},
        SaCase {"powerMeter19_158", powerMeterSetter(19, "1.58"), false, {spectrumF, scaleConstants}},
        SaCase {"powerMeter13", powerMeterSetter(13, ""), false, {spectrumF}},
        SaCase {"hipm31", hipmSetter(31, ""), true, {hipm, scaleConstants}},
        SaCase {"hipm22", hipmSetter(22, ""), true, {hipm}},
        SaCase {"hipm19_158", hipmSetter(19, "1.58"), false,
            {{{"Pos_Firmware", &SA::Pos_Firmware, 0}, {"FreqDivisor", &SA::FreqDivisor, 0}}}},
        SaCase {"e1t1_24", e1t1Setter(24, ""), true, {e1t1}},
        SaCase {"e1t1_19_20", e1t1Setter(19, "2.0"), true, {e1t1}},
        SaCase {"e1t1_30", e1t1Setter(30, ""), false, {spectrumF, scaleConstants}},
        SaCase {"e1t1_19_158", e1t1Setter(19, "1.58"), false, {spectrumF}}),
    [](const testing::TestParamInfo<SaCase>& info) { return std::string(info.param.label); });

// --- legacy layout ---------------------------------------------------------------------------

const std::vector<Expected<LT>> legacyA {
    {"Pos_LimitValue", &LT::Pos_LimitValue, 61},
    {"Pos_StartDistance", &LT::Pos_StartDistance, 63},
    {"Pos_StatusByte", &LT::Pos_StatusByte, 83},
    {"Pos_FirstPoint", &LT::Pos_FirstPoint, 85},
    {"Mask_CalOn", &LT::Mask_CalOn, 8},
    {"Mask_Metres", &LT::Mask_Metres, 32},
    {"Mask_MarkerOn3", &LT::Mask_MarkerOn3, 0},
    {"ScaleDivisor", &LT::ScaleDivisor, 1000},
    {"FreqMultiplier", &LT::FreqMultiplier, 1e6},
};
// Belongs to the family text 3 alone. Its first point 109, multiplier 1e9 and waveguide mask 128
// separate it from the other legacy tables.
const std::vector<Expected<LT>> legacyB {
    {"Pos_StatusByte", &LT::Pos_StatusByte, 103},
    {"Pos_ModeByteAlt", &LT::Pos_ModeByteAlt, 105},
    {"Pos_FirstPoint", &LT::Pos_FirstPoint, 109},
    {"Pos_WaveguideLoss", &LT::Pos_WaveguideLoss, 99},
    {"Mask_Delta4", &LT::Mask_Delta4, 4},
    {"Mask_Waveguide", &LT::Mask_Waveguide, 128},
    {"FreqMultiplier", &LT::FreqMultiplier, 1e9},
};
// Variants C and D hold the same values.
const std::vector<Expected<LT>> legacyCD {
    {"Pos_LimitValue", &LT::Pos_LimitValue, 65},
    {"Pos_StatusByte", &LT::Pos_StatusByte, 91},
    {"Pos_FirstPoint", &LT::Pos_FirstPoint, 93},
    {"Pos_DistMarkerPoint4", &LT::Pos_DistMarkerPoint4, 81},
    {"Pos_ModeByteAlt", &LT::Pos_ModeByteAlt, 0},
    {"Mask_Delta2", &LT::Mask_Delta2, 0},
    {"ScaleDivisor", &LT::ScaleDivisor, 100},
    {"DielectricDivisor", &LT::DielectricDivisor, 100000},
};

struct LegacyCase
{
    // Matched as text, not as a number: 03 is not taken for 3, nor 10 for 1.
    const char* familyText;
    // Must not be null, since the test dereferences it unchecked; this setter has no refusal to
    // express.
    const std::vector<Expected<LT>>* variant;
    const char* unit;
};

class LayoutTablesLegacy : public testing::TestWithParam<LegacyCase>
{
};

// Any text without a table of its own, the empty one included, is expected to end in legacyCD, so
// there is no answer to check.
TEST_P(LayoutTablesLegacy, FamilyTextChoosesTheVariant)
{
    const LegacyCase& c = GetParam();
    Legacy_Trace_Layout layout;
    Set_Legacy_Layout(QString::fromLatin1(c.familyText), layout);
    expectFields(layout, *c.variant);
    EXPECT_EQ(layout.FreqUnitName, QString::fromLatin1(c.unit));
    EXPECT_EQ(layout.Pos_Date, 24);
}

INSTANTIATE_TEST_SUITE_P(Variants, LayoutTablesLegacy,
    testing::Values(LegacyCase {"0", &legacyA, "MHz"}, LegacyCase {"1", &legacyA, "MHz"},
        LegacyCase {"3", &legacyB, "GHz"}, LegacyCase {"4", &legacyCD, "MHz"},
        LegacyCase {"2", &legacyCD, "MHz"}, LegacyCase {"5", &legacyCD, "MHz"},
        LegacyCase {"", &legacyCD, "MHz"}, LegacyCase {"10", &legacyCD, "MHz"},
        LegacyCase {"03", &legacyCD, "MHz"}));

// --- every setter starts from a zeroed record ------------------------------------------------

TEST(LayoutTables, CaLayoutKeepsNothingOfAnEarlierFamily)
{
    CA_Trace_Layout layout;
    Set_CA_Layout(13, layout, 0, {});
    // Reuses the record filled for family 13, whose table has Mask_Delta5 8; a setter that only
    // wrote its own fields would leave that 8 standing.
    Set_CA_Layout(16, layout, 0, {});
    EXPECT_EQ(layout.Mask_Delta5, 0);
    EXPECT_EQ(layout.Mask_Option10B1, 0);
    EXPECT_EQ(layout.Mask_PowerHigh, 0);

    // Comparing with a record that never held another family extends the check beyond the three
    // masks named above.
    CA_Trace_Layout fresh;
    Set_CA_Layout(16, fresh, 0, {});
    EXPECT_EQ(layout, fresh);

    // A refusal has to wipe the record too, or the caller would be left with family 16 positions
    // for a trace that has none.
    EXPECT_FALSE(Set_CA_Layout(16, layout, 32, {}));
    EXPECT_EQ(layout, CA_Trace_Layout {});
}

TEST(LayoutTables, SaLayoutsKeepNothingOfAnEarlierFamilyOrKind)
{
    const std::vector<SaSetter> earlier {spectrum(10, ""), spectrum(11, ""), spectrum(16, ""),
        powerMeterSetter(16, ""), hipmSetter(16, ""), e1t1Setter(16, ""), rssiSetter()};
    const std::vector<SaSetter> later {spectrum(13, ""), spectrum(19, "1.58"), powerMeterSetter(16, ""),
        powerMeterSetter(13, ""), hipmSetter(16, ""), hipmSetter(13, ""), e1t1Setter(16, ""), rssiSetter()};
    // Seven earlier setters times eight later ones give 56 pairs. The later list includes a
    // refused power-meter call, whose fallback must not depend on the old content either.
    for (std::size_t e = 0; e < earlier.size(); ++e) {
        for (std::size_t l = 0; l < later.size(); ++l) {
            SA_Trace_Layout reused;
            earlier[e](reused);
            SA_Trace_Layout fresh;
            EXPECT_EQ(later[l](reused), later[l](fresh)) << e << " then " << l;
            EXPECT_EQ(reused, fresh) << e << " then " << l;
        }
    }
}

TEST(LayoutTables, LegacyLayoutKeepsNothingOfAnEarlierFamilyButTheIdentity)
{
    Legacy_Trace_Layout layout;
    // The identity is set before the first call, so it has to survive two of them.
    layout.Family = 3;
    layout.Model = QStringLiteral("Model-3");
    layout.Firmware = QStringLiteral("3.10");
    Set_Legacy_Layout(QStringLiteral("3"), layout);
    // Goes from legacyB to legacyA; Mask_Waveguide, for one, must drop from 128 to 0.
    Set_Legacy_Layout(QStringLiteral("0"), layout);

    EXPECT_EQ(layout.Mask_Delta2, 0);
    EXPECT_EQ(layout.Pos_WaveguideCutoff, 0);
    EXPECT_EQ(layout.Mask_Waveguide, 0);
    EXPECT_EQ(layout.Pos_DistMarkerPoint3, 0);
    // Still 3 although the last call was given the text 0: the setter is expected to leave this
    // field to its caller.
    EXPECT_EQ(layout.Family, 3);
    EXPECT_EQ(layout.Model, QStringLiteral("Model-3"));
    EXPECT_EQ(layout.Firmware, QStringLiteral("3.10"));
}

TEST(LayoutTables, UploadLayoutOfFamily10HasTheUploadDivisors)
{
    // Upload_Layout is shared state outside this test, and the values written here stay in it
    // afterwards.
    Set_SA_Layout(10, Upload_Layout, {});
    EXPECT_EQ(Upload_Layout.FreqDivisor, 1e6);
    EXPECT_EQ(Upload_Layout.LevelDivisor, 1000);
}

} // namespace
