/*
 * Checks how markers appear on the chart and in its legend, how peak and valley searches place
 * them, and how a toolbar click switches one on. A marker is set through the window's header
 * flags, through set_marker_status or by a click, and the result is read from GraphAnnotations and
 * LegendAnnotations. In the flags -1 means on. A marker that is off still holds its entry, so
 * marker n normally stands at index n - 1 in both lists.
 */
#include "SmithWindowFixture.h"

#include <QTest>
#include <QToolBar>

#include <KorvMath.h>
#include <MainToolbars.h>
#include <Numbers.h>
#include <RequestValues.h>

namespace {

class SmithMarkers : public SmithWindowTest
{
protected:
    // A 101-point trace whose magnitude peaks at point 60 and dips at point 30, with an overlay
    // whose own extremes lie elsewhere.
    frmNewPESmith* openWithOverlay()
    {
        frmNewPESmith* smith = openSmithOf(
            101, [](int i) { return i == 60 ? 0.9 : (i == 30 ? 0.01 : 0.4); }, [](int i) { return 1.5 * i; });
        addOverlay(smith, 101, [](int i) { return i == 10 ? 0.99 : 0.5; });
        return smith;
    }
};

TEST_F(SmithMarkers, AMarkerBeyondTheTraceStandsOnItsLastPoint)
{
    frmNewPESmith* smith = openSmithOf(
        101, [](int i) { return 0.004 * i; }, [](int i) { return 2.0 * i; });
    // Only indexes 0 to 100 exist, so switching the marker on must pull 250 back to 100 and store
    // that in the header.
    own(smith).MarkerPoint2 = 250;
    smith->set_marker_status(2, true);
    const chart::SmithChartModel& chart = chartOf(smith);
    EXPECT_EQ(own(smith).MarkerPoint2, 100);
    ASSERT_GE(chart.GraphAnnotations.size(), 6U);
    const chart::SmithGraphAnnotation& m2 = chart.GraphAnnotations[1];
    EXPECT_EQ(m2.Text, QStringLiteral("M2"));
    EXPECT_EQ(m2.Type, chart::SmithSymbolPlain);
    EXPECT_EQ(m2.Color, 255);
    EXPECT_FLOAT_EQ(static_cast<float>(m2.X), chart.XData(0, 100));
    EXPECT_FLOAT_EQ(static_cast<float>(m2.Y), chart.YData(0, 100));
    EXPECT_TRUE(chart.LegendAnnotations[1].Text.startsWith(QStringLiteral("M2: r=")));
    // The sweep starts at 1000 MHz in steps of 5, so point 100 lies at 1000 + 5 * 100 = 1500 MHz.
    EXPECT_TRUE(chart.LegendAnnotations[1].Text.endsWith(QStringLiteral(" @ 1500.00 MHz")));
    EXPECT_EQ(chart.LegendAnnotations[0].Type, chart::SmithSymbolBlankLegend);
    EXPECT_EQ(chart.LegendAnnotations[0].Color, 16777215);
    EXPECT_TRUE(chart.LegendAnnotations[0].Text.isEmpty());
}

// A search to run: `peak` selects the request array, `point` is where the marker must land and
// `symbol` is the type expected on both chart and legend.
struct SearchCase
{
    const char* name;
    bool peak;
    int point;
    qint16 symbol;
};

class SmithMarkerSearch : public SmithMarkers, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SmithMarkerSearch, StandsAtTheOwnTracesExtremeWithThatPointsValues)
{
    const SearchCase& c = GetParam();
    // The overlay's 0.99 at point 10 exceeds the own peak of 0.9 at point 60, so a search that
    // included overlays would land on the wrong point.
    frmNewPESmith* smith = openWithOverlay();
    (c.peak ? Smith_Peak_Request : Smith_Valley_Request)[4] = 4;
    // The request is entered beforehand, under the marker's own number, because switching the
    // marker on is what carries out the search.
    smith->set_marker_status(4, true);
    const chart::SmithChartModel& chart = chartOf(smith);
    const chart::SmithGraphAnnotation& m4 = chart.GraphAnnotations[3];
    EXPECT_EQ(m4.Type, c.symbol);
    EXPECT_EQ(m4.Color, 16711935);
    EXPECT_EQ(chart.LegendAnnotations[3].Type, c.symbol);
    EXPECT_FLOAT_EQ(static_cast<float>(m4.X), chart.XData(0, c.point));
    double r = 0;
    double x = 0;
    // The expected text is worked out from the stored trace. For the peak, point 60 has phase 1.5
    // * 60 = 90 degrees and frequency 1300 MHz; for the valley, point 30 has 45 degrees and 1150
    // MHz.
    KorvMath::GammaToImpedance(
        smith->traces().Local_Trace_Mag[0][static_cast<std::size_t>(c.point)], 1.5 * c.point, r, x);
    const QString expected = QStringLiteral("M4: r=") + text::formatPicture(r, u"0.00")
        + QStringLiteral(", x=") + text::formatPicture(x, u"0.00")
        + QStringLiteral(" @ %1.00 MHz").arg(1000 + 5 * c.point);
    EXPECT_EQ(chart.LegendAnnotations[3].Text, expected);
}

INSTANTIATE_TEST_SUITE_P(SmithMarkers, SmithMarkerSearch,
    ::testing::Values(SearchCase {"Peak", true, 60, chart::SmithSymbolPeak},
        SearchCase {"Valley", false, 30, chart::SmithSymbolValley}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(SmithMarkers, AFlagOfOneTakesNoEntryAndAnEmptyTraceGivesABlankOne)
{
    frmNewPESmith* smith = openSmithOf(20, [](int i) { return 0.02 * i; });
    // A flag of 1 is neither on nor off: marker 1 gets no entry at all, so M2 moves up to index 0.
    own(smith).MarkerOn1 = 1;
    own(smith).MarkerOn2 = -1;
    smith->Display_Graph_Now(0);
    const chart::SmithChartModel& chart = chartOf(smith);
    EXPECT_EQ(chart.GraphAnnotations[0].Text, QStringLiteral("M2"));
    EXPECT_FALSE(smith->Get_Marker_Status(0));

    frmNewPESmith* empty = openSmithOf(0, [](int) { return 0.0; });
    own(empty).MarkerOn1 = -1;
    // With no points to stand on, the marker falls back to 0 and its entry has no symbol and no
    // text, yet the legend keeps its six entries.
    own(empty).MarkerPoint1 = 7;
    empty->Display_Graph_Now(0);
    EXPECT_EQ(own(empty).MarkerPoint1, 0);
    EXPECT_EQ(chartOf(empty).GraphAnnotations[0].Type, chart::SmithSymbolNone);
    EXPECT_TRUE(chartOf(empty).LegendAnnotations[0].Text.isEmpty());
    EXPECT_EQ(chartOf(empty).LegendAnnotations.size(), 6U);
}

TEST_F(SmithMarkers, AnM3ToolbarClickMarksTheWindowModifiedAndPressesTheButton)
{
    frmNewPESmith* smith = openSmithOf(20, [](int i) { return 0.02 * i; });
    ASSERT_EQ(smithStateOf(smith).Modified, 0);
    MainToolbars& bars = main_->toolbars();
    QAction* m3 = bars.Toolbar2Button(QStringLiteral("M3"));
    // A real click on the button's widget runs the toolbar's own path to the active window, which
    // set_marker_status would bypass.
    QTest::mouseClick(bars.Toolbar2->widgetForAction(m3), Qt::LeftButton);
    EXPECT_EQ(own(smith).MarkerOn3, -1);
    EXPECT_EQ(smithStateOf(smith).Modified, -1);
    EXPECT_TRUE(m3->isChecked());
    EXPECT_FALSE(bars.Toolbar2Button(QStringLiteral("Limit"))->isEnabled());
    EXPECT_FALSE(bars.Toolbar1Button(QStringLiteral("Smith"))->isEnabled());
    // M1 and M2 are off but keep their entries, so M3 is at index 2.
    EXPECT_EQ(chartOf(smith).GraphAnnotations[2].Text, QStringLiteral("M3"));
}

} // namespace
