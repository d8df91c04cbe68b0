/*
 * Checks how an open graph window changes its measurement mode: the trace values, limits, scale,
 * unit texts and title that ConvertData rewrites, and the name swap of ConvertGraphTitle. Tests
 * prepare the public trace and header first, open the window, and then read the window's own copy
 * of both. ConvertData is expected to give -1 when it took the new mode and 0 when it changed
 * nothing.
 */
#include "InteractionFixture.h"

#include <ChartProperties.h>
#include <KorvMath.h>
#include <string>

using DisplayFormat = InteractionTest;

namespace {

// Mode codes as loadTrace, openTrace and ConvertData take them; they also appear in the header's
// MeasMode.
constexpr qint16 ReturnLoss = 0;
constexpr qint16 Vswr = 1;
constexpr qint16 MilliRho = 4;
constexpr qint16 CableLoss = 6;
constexpr qint16 CableLossTwoPort = 66;

} // namespace

TEST_F(DisplayFormat, SegmentedLimitGoesToMilliRhoAndBack)
{
    // The three points are 0, -20 and -40 dB, which give the round values 1000, 100 and 10 in
    // milliRho.
    loadTrace(ReturnLoss, 3, 1000, 1, [](int i) { return -20.0 * i; });
    Public_Trace_Header[0].MainTitle = QStringLiteral("Return Loss");
    Public_Trace_Header[0].LimitValue = -20;
    // All segments get the same level, so any of them can stand for the rest: the checks below
    // look at 4 and 9, and at 0 on the way back.
    for (LimitSegment& segment : Public_Trace_Header[0].LimitSegments) {
        segment.StartAmp = -15;
        segment.StopAmp = -15;
    }
    frmNewPEGraph* window = openTrace(ReturnLoss);
    ASSERT_NE(window, nullptr);
    TraceHeader& own = window->traces().Local_Trace_Header[0];

    ASSERT_EQ(window->ConvertData(0, MilliRho), -1);
    EXPECT_EQ(own.MeasMode, MilliRho);
    // MeasUnit keeps trailing blanks up to six characters, while YUnits is compared without any.
    EXPECT_EQ(own.MeasUnit.text(), QStringLiteral("mRho  "));
    EXPECT_EQ(own.YUnits, QStringLiteral("milliRho"));
    // milliRho is 1000 * 10^(dB / 20): -15 dB gives 177.8 and the limit of -20 dB gives 100.
    EXPECT_NEAR(own.LimitSegments[4].StartAmp, 177.8, 0.05);
    EXPECT_NEAR(own.LimitSegments[9].StopAmp, 177.8, 0.05);
    EXPECT_NEAR(own.LimitValue, 100, 1e-9);
    EXPECT_NEAR(window->traces().Local_Trace_Mag[0][0], 1000, 1e-9);
    EXPECT_NEAR(window->traces().Local_Trace_Mag[0][2], 10, 1e-9);
    EXPECT_EQ(stateOf(window).Modified, -1);

    ASSERT_EQ(window->ConvertData(0, ReturnLoss), -1);
    EXPECT_EQ(own.MeasUnit.text(), QStringLiteral("dB    "));
    // The way back is 20 * log10(milliRho / 1000), so 177.8 returns to -15 within rounding.
    EXPECT_NEAR(own.LimitSegments[0].StartAmp, -15, 1e-9);
    EXPECT_NEAR(window->traces().Local_Trace_Mag[0][1], -20, 1e-9);
    EXPECT_NEAR(window->traces().Local_Trace_Mag[0][2], -40, 1e-9);
}

TEST_F(DisplayFormat, VswrAxisBecomesReturnLossBounds)
{
    loadTrace(Vswr, 2, 1000, 1, [](int) { return 1.5; });
    Public_Trace_Header[0].ScaleMin = 1;
    Public_Trace_Header[0].ScaleMax = 2;
    frmNewPEGraph* window = openTrace(Vswr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ConvertData(0, ReturnLoss), -1);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    // Return loss is 20 * log10((v - 1) / (v + 1)). A VSWR of 1 would give minus infinity, so the
    // bound is expected at -60; 2 gives -9.542, and the points at 1.5 give -13.98.
    EXPECT_DOUBLE_EQ(own.ScaleMin, -60);
    EXPECT_NEAR(own.ScaleMax, -9.542, 0.001);
    EXPECT_NEAR(window->traces().Local_Trace_Mag[0][0], -13.98, 0.01);
}

TEST_F(DisplayFormat, TwoPortCableLossOnlyChangesModeAndTexts)
{
    loadTrace(CableLossTwoPort, 2, 1000, 1, [](int i) { return -3.5 - i; });
    Public_Trace_Header[0].LimitValue = -4;
    frmNewPEGraph* window = openTrace(CableLossTwoPort);
    ASSERT_NE(window, nullptr);
    // The title is put into the chart's model with blanks around it, yet the check reads the
    // header: the conversion has to take the chart's title, trim it and store the renamed one.
    window->Pegraph->model().put(chart::MainTitle, QStringLiteral("  Cable Loss - Two Port  "));
    ASSERT_EQ(window->ConvertData(0, CableLoss), -1);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.MeasMode, CableLoss);
    EXPECT_EQ(own.YUnits, QStringLiteral("dB"));
    EXPECT_EQ(own.LimitValue, -4);
    // The second point was loaded as -4.5 and must come through exactly, as must the limit of -4,
    // so both are compared without tolerance.
    EXPECT_EQ(window->traces().Local_Trace_Mag[0][1], -4.5);
    EXPECT_EQ(own.MainTitle, QStringLiteral("Cable/Waveguide Loss"));
}

TEST_F(DisplayFormat, SameModeReturnsFalseWithoutModifiedFlag)
{
    loadTrace(ReturnLoss, 2, 1000, 1, [](int) { return -10.0; });
    frmNewPEGraph* window = openTrace(ReturnLoss);
    ASSERT_NE(window, nullptr);
    // Cleared here so that the check below sees only what ConvertData does, not what opening left
    // behind.
    stateOf(window).Modified = 0;
    EXPECT_EQ(window->ConvertData(0, ReturnLoss), 0);
    EXPECT_EQ(stateOf(window).Modified, 0);
    EXPECT_EQ(window->traces().Local_Trace_Mag[0][0], -10);
    // The mode asked for differs from the one loaded, so this 0 is about trace index 10 and not
    // about an equal mode.
    EXPECT_EQ(window->ConvertData(10, Vswr), 0);
}

TEST_F(DisplayFormat, ModeWithoutConversionOnlyTakesTheCode)
{
    loadTrace(ReturnLoss, 2, 1000, 1, [](int) { return -10.0; });
    Public_Trace_Header[0].MeasUnit = QStringLiteral("dB");
    frmNewPEGraph* window = openTrace(ReturnLoss);
    ASSERT_NE(window, nullptr);
    window->Pegraph->model().put(chart::MainTitle, QStringLiteral("Return Loss"));
    // Mode 9 has no conversion from return loss, yet the call still reports -1 because the mode
    // code changes; unit, title and values stay.
    ASSERT_EQ(window->ConvertData(0, 9), -1);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.MeasMode, 9);
    EXPECT_EQ(own.MeasUnit.trimmed(), QStringLiteral("dB"));
    EXPECT_EQ(own.MainTitle, QStringLiteral("Return Loss"));
    EXPECT_EQ(window->traces().Local_Trace_Mag[0][0], -10);
}

namespace {

// One title replacement. The target mode stands before the source mode, in the order
// ConvertGraphTitle takes them, and name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct TitleCase
{
    std::string name;
    const char* title;
    qint16 to;
    qint16 from;
    const char* expected;
};

class DisplayFormatTitle : public InteractionTest, public testing::WithParamInterface<TitleCase>
{
};

} // namespace

TEST_P(DisplayFormatTitle, ReplacesTheFirstModeNameIgnoringCase)
{
    const TitleCase& c = GetParam();
    frmNewPEGraph* window = openTrace(ReturnLoss);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        window->ConvertGraphTitle(QString::fromUtf8(c.title), c.to, c.from), QString::fromUtf8(c.expected));
}

// The source mode's name is looked up in the title and its first occurrence replaced. A missing
// name, or a target such as 9 that has none, leaves the title as it was. The two-port case needs
// the full name matched: replacing only "Cable Loss" would leave " - Two Port A" behind.
INSTANTIATE_TEST_SUITE_P(Table, DisplayFormatTitle,
    testing::Values(TitleCase {"MilliRhoInTheMiddle", "Feeder milliRho check", ReturnLoss, MilliRho,
                        "Feeder Return Loss check"},
        TitleCase {"LowerCaseName", "Antenna return loss", Vswr, ReturnLoss, "Antenna VSWR"},
        TitleCase {"OnlyTheFirst", "VSWR vs VSWR", ReturnLoss, Vswr, "Return Loss vs VSWR"},
        TitleCase {"NameMissing", "Antenna sweep", Vswr, ReturnLoss, "Antenna sweep"},
        TitleCase {"TargetWithoutName", "Return Loss", 9, ReturnLoss, "Return Loss"},
        TitleCase {"TwoPortSource", "Cable Loss - Two Port A", CableLoss, CableLossTwoPort,
            "Cable/Waveguide Loss A"},
        TitleCase {"Empty", "", Vswr, ReturnLoss, ""}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });
