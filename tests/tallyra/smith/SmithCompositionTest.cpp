/*
 * Draws Smith windows from synthetic sweeps and checks what reaches the chart model: filled and
 * null points, the peak and valley globals, and the footer lines. A test either opens a window
 * with openSmithOf and edits that window's own header, or fills Public_Trace_Header first and
 * opens the window from it. Edits to a window's header show on the chart after Display_Graph_Now.
 * The peak and valley results are globals shared between windows, so they describe the window
 * drawn last.
 */
#include "SmithWindowFixture.h"

#include <DialogValues.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <RequestValues.h>
#include <SmithGlobals.h>
#include <TraceStore.h>

namespace {

class SmithComposition : public SmithWindowTest
{
};

// True when the subset holds exactly `points` values at its start: those must be non-null and the
// rest of the chart's width must be null. The second loop catches values left behind by a longer
// trace. With `points` at 0 the whole subset has to be empty.
bool subsetDrawn(const chart::SmithChartModel& chart, int subset, int points)
{
    for (int p = 0; p < points; ++p) {
        if (chart.isNullPoint(subset, p))
            return false;
    }
    for (int p = points; p < chart.Points(); ++p) {
        if (!chart.isNullPoint(subset, p))
            return false;
    }
    return true;
}

TEST_F(SmithComposition, EachTraceFillsItsSubsetAndAnUndoneOverlayDisappears)
{
    frmNewPESmith* smith = openSmithOf(
        7, [](int i) { return 0.1 * i; }, [](int i) { return 20.0 * i; });
    addOverlay(smith, 5, [](int i) { return 0.15 * i; });
    // An overlay without points still counts as a trace, but its subset stays null.
    addOverlay(smith, 0, [](int) { return 0.0; });
    own(smith).ThickLines = -1;
    // After the draw the domain reads 2 in spite of this 0.
    own(smith).MeasDomain = 0;
    smith->Display_Graph_Now(0);
    const chart::SmithChartModel& chart = chartOf(smith);
    EXPECT_EQ(chart.Subsets(), 10);
    EXPECT_EQ(chart.Points(), 550);
    EXPECT_TRUE(subsetDrawn(chart, 0, 7));
    EXPECT_TRUE(subsetDrawn(chart, 1, 5));
    EXPECT_TRUE(subsetDrawn(chart, 2, 0));
    // Thick lines apply to the own trace alone: subset 0 gets type 6 and the overlays keep 0.
    EXPECT_EQ(chart.SubsetLineTypes.value(0), 6);
    EXPECT_EQ(chart.SubsetLineTypes.value(1), 0);
    EXPECT_EQ(chart.SubsetLineTypes.value(2), 0);
    EXPECT_EQ(smith->get_measurement_domain(), 2);
    EXPECT_EQ(Public_Trace_Header[0].MeasMode, 3);
    double r = 0;
    double x = 0;
    // Point 3 has magnitude 0.1 * 3 = 0.3 and phase 20 * 3 = 60 degrees. The chart plots its
    // impedance, r as X and x as Y, in single precision, hence the float comparison.
    KorvMath::GammaToImpedance(0.3, 60, r, x);
    EXPECT_FLOAT_EQ(chart.XData(0, 3), static_cast<float>(r));
    EXPECT_FLOAT_EQ(chart.YData(0, 3), static_cast<float>(x));

    // One undo takes back both overlays, so the count falls from 3 to 1.
    smith->undo_overlay();
    EXPECT_TRUE(subsetDrawn(chartOf(smith), 0, 7));
    EXPECT_TRUE(subsetDrawn(chartOf(smith), 1, 0));
    EXPECT_EQ(own(smith).TraceCount, 1);
}

TEST_F(SmithComposition, PeakAndValleyAreTheOwnTracesWithTiesToTheLaterPoint)
{
    // Points 1 and 2 tie at 0.6 and the later one wins. The overlay's 0.9 and 0.05 lie outside
    // this range, so they would show in the results if overlays were searched too.
    const double own[] = {0.2, 0.6, 0.6, 0.1};
    frmNewPESmith* smith = openSmithOf(4, [&own](int i) { return own[i]; });
    addOverlay(smith, 4, [](int i) { return i == 0 ? 0.9 : 0.05; });
    smith->Display_Graph_Now(0);
    EXPECT_EQ(Smith_Max_Point, 2);
    EXPECT_EQ(Smith_Min_Point, 3);
    EXPECT_DOUBLE_EQ(Smith_Max_Rho, 0.6);
    EXPECT_DOUBLE_EQ(Smith_Min_Rho, 0.1);

    // Opening a window is enough to refresh the globals; no explicit redraw follows.
    openSmithOf(5, [](int i) { return 0.1 + 0.1 * i; });
    EXPECT_EQ(Smith_Min_Point, 0);
    EXPECT_EQ(Smith_Max_Point, 4);
}

// One footer variant: `setUp` changes the common header and `lines` gives the four footer lines
// expected. Lines in use move to the top and the remaining ones are empty.
struct FooterCase
{
    const char* name;
    std::function<void(TraceHeader&)> setUp;
    std::vector<QString> lines;
};

class SmithFooter : public SmithWindowTest, public ::testing::WithParamInterface<FooterCase>
{
};

TEST_P(SmithFooter, LinesFollowTheFooterOptions)
{
    loadSweep(3, 130, [](int) { return 0.5; });
    TraceHeader& header = Public_Trace_Header[0];
    header.Model = QStringLiteral("VK2000");
    header.SerialNumber = 4321;
    header.StampDate = QStringLiteral("Mar/04/2026");
    header.StampTime = QStringLiteral("10:20:30");
    header.InstrumentFamily = 17;
    header.CalibrationKind = 2;
    header.CalStatus = -1;
    header.DitherStatus = 1;
    header.ShowCalStatus = 1;
    // The overrides must come before openSmith, because the window is built from the public
    // header.
    GetParam().setUp(header);
    frmNewPESmith* smith = openSmith();
    const auto& titles = chartOf(smith).MultiBottomTitles;
    const std::vector<QString> shown(titles.begin(), titles.end());
    EXPECT_EQ(shown, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(SmithComposition, SmithFooter,
    ::testing::Values(FooterCase {"DtfParametersWithoutDate",
                          [](TraceHeader& h) {
                              h.ShowDtfParameters = 1;
                              h.PropVelocity = 0.66;
                          },
                          {QStringLiteral("||Prop.Vel:.660"),
                              QStringLiteral("Resolution:  130|ICAL:ON(COAX)|CW OFF"), {}, {}}},
        FooterCase {"CalibrationOff", [](TraceHeader& h) { h.CalStatus = 0; },
            {QStringLiteral("Resolution:  130|CAL: OFF|CW OFF"), {}, {}, {}}},
        FooterCase {"BiasTeeOffWithoutPower",
            [](TraceHeader& h) {
                h.Model = QStringLiteral("R740F");
                h.ShowBiasTee = 1;
                h.BiasTeeStatus = 0;
                // At -999 the power label stays with nothing after it, while the same value in
                // DitherStatus empties the whole third field.
                h.PowerOutput = -999;
                h.DitherStatus = -999;
            },
            {QStringLiteral("BiasTee: OFF|Output Power: |"),
                QStringLiteral("Resolution:  130|ICAL:ON(COAX)|"), {}, {}}},
        FooterCase {"EverythingOnTheBiasTeeModel",
            [](TraceHeader& h) {
                h.Model = QStringLiteral("R740E");
                // The serial number is padded to eight digits, so 4321 prints as 00004321.
                h.ShowModelSerial = 1;
                h.ShowTimeDate = 1;
                h.ShowBiasTee = 1;
                h.ShowDtfParameters = 1;
                h.BiasTeeStatus = -1;
                h.PowerOutput = 6;
                h.PropVelocity = 0.85;
                h.DitherStatus = -1;
            },
            {QStringLiteral("Model: R740E|Serial #: 00004321|"),
                QStringLiteral("Date: Mar/04/2026    |Time: 10:20:30|"),
                QStringLiteral("Bias Tee: ON|Output Power: 6.00 dBm|Prop.Vel:.850"),
                QStringLiteral("Resolution:  130|ICAL:ON(COAX)|CW OFF")}},
        FooterCase {"KindOutsideTheTable", [](TraceHeader& h) { h.CalibrationKind = 7; },
            {QStringLiteral("Resolution:  130|(COAX)|CW OFF"), {}, {}, {}}},
        FooterCase {"OtherCalibrationState", [](TraceHeader& h) { h.CalStatus = 5; },
            {QStringLiteral("Resolution:  130|CAL: N/A|CW OFF"), {}, {}, {}}}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

TEST_F(SmithComposition, ARedrawShowsTheWindowsOwnDateNotAnothers)
{
    loadSweep(3, 10, [](int) { return 0.5; });
    Public_Trace_Header[0].ShowTimeDate = 1;
    Public_Trace_Header[0].StampDate = QStringLiteral("Jan/02/2026");
    frmNewPESmith* first = openSmith();
    // The public header now carries another date, so a redraw that read it instead of the first
    // window's own header would show July.
    Public_Trace_Header[0].StampDate = QStringLiteral("Jul/09/2025");
    openSmith();
    Fresh_Trace_Flag = 0;
    Date_Reformat_Request = 0;
    first->Display_Graph_Now(0);
    EXPECT_EQ(chartOf(first).MultiBottomTitles[0], QStringLiteral("Date: Jan/02/2026    |Time:         |"));
}

} // namespace
