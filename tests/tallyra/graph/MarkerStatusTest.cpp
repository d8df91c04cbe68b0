/*
 * Checks how a graph window's markers answer to the toolbar, the menus and direct calls. One
 * helper opens a return-loss trace with markers 1 to 3 on and hands back the window only if it is
 * the main window's active one. The tests then act on it and compare its own header, the public
 * header and the chart's annotations. Marker numbers start at 1, while the chart's annotation
 * slots start at 0.
 */
#include "MarkerFixtures.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

#include <ChartProperties.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace {

class MarkerStatus : public MarkerWindowTest
{
protected:
    // The return-loss trace in the public store with markers 1 to 3 on, then its window.
    frmNewPEGraph* openReturnLoss(const std::function<void(GraphTraceStore&)>& arrange = {})
    {
        auto store = std::make_unique<GraphTraceStore>();
        fillReturnLoss(*store);
        markerOnAt(store->Local_Trace_Header[0], 1, 10);
        markerOnAt(store->Local_Trace_Header[0], 2, 40);
        markerOnAt(store->Local_Trace_Header[0], 3, 150);
        // The callback runs after the default trace and markers are in place but before the copy
        // to the public store, so its changes reach the window.
        if (arrange)
            arrange(*store);
        store->copyHeaderToPublic(0, 0);
        store->copyDataToPublic(0, 0);
        frmNewPEGraph* window = openGraph(0, 0);
        return window && main_->ActiveForm() == window ? window : nullptr;
    }

    void clickToolbarButton(const QString& key)
    {
        MainToolbars& bars = main_->toolbars();
        QWidget* button = bars.Toolbar2->widgetForAction(bars.Toolbar2Button(key));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(MarkerStatus, AToolbarClickSwitchesTheMarkerOffAndHandsThePointsOver)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Get_Marker_Status(2));
    MainMenus& menus = main_->menus();
    menus.mnuMpeak[2]->setChecked(true);
    menus.mnuMValley[2]->setChecked(true);
    stateOf(window).Modified = 0;
    // 77 differs from the window's own 150 for marker 3, so finding 150 after the click proves
    // that the window's points were written over the public ones.
    Public_Trace_Header[0].MarkerPoint3 = 77;

    clickToolbarButton(QStringLiteral("M2"));

    EXPECT_FALSE(window->Get_Marker_Status(2));
    EXPECT_TRUE(window->Get_Marker_Status(3));
    EXPECT_FALSE(menus.mnuMpeak[2]->isChecked());
    EXPECT_FALSE(menus.mnuMValley[2]->isChecked());
    EXPECT_EQ(Marker_Button_Clicked, 0);
    EXPECT_EQ(stateOf(window).Modified, -1);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    const TraceHeader& current = Public_Trace_Header[0];
    EXPECT_EQ(current.MarkerPoint1, own.MarkerPoint1);
    EXPECT_EQ(current.MarkerPoint2, 40);
    EXPECT_EQ(current.MarkerPoint3, 150);
    const chart::ChartModel& chart = window->Pegraph->model();
    // With marker 2 off the slots close up, and M3 moves from slot 2 to slot 1.
    EXPECT_EQ(chart.get(chart::VertLineAnnotationText, 1).toString(), QStringLiteral("M3"));
    EXPECT_EQ(chart.get(chart::PEactions).toInt(), chart::ActionRedrawAnnotations);
}

TEST_F(MarkerStatus, StatusMembersAnswerForMarkersOneToSixOnly)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DereferenceMarker(2), 40);
    EXPECT_EQ(window->DereferenceMarker(0), 0);
    EXPECT_EQ(window->DereferenceMarker(7), 0);
    EXPECT_FALSE(window->Get_Marker_Status(0));
    EXPECT_FALSE(window->Get_Marker_Status(7));
    // Switching off a number outside 1 to 6 still returns true; the next line checks that marker 1
    // was left alone.
    EXPECT_TRUE(window->set_marker_status(7, false));
    EXPECT_TRUE(window->Get_Marker_Status(1));
    window->set_marker_status(4, true);
    EXPECT_TRUE(window->Get_Marker_Status(4));
}

TEST_F(MarkerStatus, MarkerToPeakTakesTheFirstOfTwoEqualMaximaAndStaysThere)
{
    frmNewPEGraph* window = openReturnLoss([](GraphTraceStore& store) {
        store.Local_Trace_Mag[0][30] = -3;
        store.Local_Trace_Mag[0][90] = -3;
    });
    ASSERT_NE(window, nullptr);

    main_->menus().mnuMpeak[3]->trigger();

    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    // Points 30 and 90 both hold -3, and the lower index wins. Its frequency is 1500 + 5 * 30 =
    // 1650 MHz.
    EXPECT_EQ(own.MarkerPoint3, 30);
    EXPECT_DOUBLE_EQ(own.MarkerFreq3, 1650);
    EXPECT_EQ(Graph_Peak_Request[3], 0);
    EXPECT_TRUE(main_->menus().mnuMpeak[3]->isChecked());
    EXPECT_EQ(window->Pegraph->model().get(chart::LegendAnnotationText, 2).toString(),
        QStringLiteral("M3: -3.00 dB @ 1650.00 MHz"));

    window->Display_Graph_Now(0);
    // The reference still points at the window's live header, so this reads the marker as the
    // redraw left it.
    EXPECT_EQ(own.MarkerPoint3, 30);
    EXPECT_DOUBLE_EQ(window->Pegraph->model().get(chart::VertLineAnnotation, 2).toDouble(), 1650);
}

} // namespace
