/*
 * Picks marker and popup entries in the main window's menus and checks their effect on a recording
 * window, which logs the calls it receives as text. The marker test follows one marker through
 * valley, peak and off, looking at check marks, global request arrays and logged calls after each
 * pick. The popup tests open the menu over a fresh window for each table row, since its entries
 * depend on the active window.
 */
#include "RecordingWindow.h"

#include <QApplication>
#include <QTest>

#include <RequestValues.h>

namespace {

class ChartCommandsBase : public RecordingShellTest
{
protected:
    void SetUp() override
    {
        RecordingShellTest::SetUp();
        // The request arrays are globals that outlive a test, so they are zeroed before the main
        // window starts.
        for (auto* requests :
            {&Graph_Peak_Request, &Graph_Valley_Request, &Smith_Peak_Request, &Smith_Valley_Request})
            requests->fill(0);
        startMain();
    }
};

using MarkerPeakValley = ChartCommandsBase;

TEST_F(MarkerPeakValley, CheckMarkMovesAndRequestsLiveAsTheirReadersExpect)
{
    RecordingWindow* window = openRecording(WindowKind::NewPEGraph);
    MainMenus& m = main_->menus();
    const QStringList switchOnAndRedraw = {"set_marker_status(4,1)", "Display_Graph_Now(0)"};

    choose(*main_, {m.mnuTools, m.mnuMarkerValley}, m.mnuMValley[4]);
    EXPECT_TRUE(m.mnuMValley[4]->isChecked());
    // The request holds the marker's own number at its own index, and goes into the Smith array
    // although the window is a graph.
    EXPECT_EQ(Smith_Valley_Request[4], 4);
    EXPECT_EQ(window->calls, switchOnAndRedraw);

    window->calls.clear();
    choose(*main_, {m.mnuTools, m.mnuMarkerPeak}, m.mnuMpeak[4]);
    EXPECT_TRUE(m.mnuMpeak[4]->isChecked());
    EXPECT_FALSE(m.mnuMValley[4]->isChecked());
    EXPECT_EQ(Graph_Peak_Request[4], 0);
    EXPECT_EQ(Graph_Valley_Request[4], 0);
    EXPECT_EQ(Smith_Peak_Request[4], 4);
    EXPECT_EQ(Smith_Valley_Request[4], 0);
    EXPECT_EQ(window->calls, switchOnAndRedraw);

    window->calls.clear();
    // Zeroed by hand while the entry is still checked, so the 0 expected after the next pick shows
    // that unchecking raises no new request.
    Smith_Peak_Request[4] = 0;
    choose(*main_, {m.mnuTools, m.mnuMarkerPeak}, m.mnuMpeak[4]);
    EXPECT_FALSE(m.mnuMpeak[4]->isChecked());
    EXPECT_EQ(Smith_Peak_Request[4], 0);
    EXPECT_EQ(Graph_Peak_Request[4], 0);
    EXPECT_EQ(window->calls, switchOnAndRedraw);
}

class PopupMenuRules : public ChartCommandsBase
{
protected:
    // Needs an open chart window, and returns only once the menu is visible, so callers can read
    // or click its entries.
    void popUp()
    {
        QMenu* popup = main_->menus().mnuPopup1;
        popup->popup(main_->mdiArea()->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(testsupport::waitFor([popup] { return popup->isVisible(); }));
        ASSERT_NE(main_->ActiveForm(), nullptr);
    }
};

TEST_F(PopupMenuRules, DialogEntriesFollowTheMeasurementMode)
{
    struct Case
    {
        qint16 mode;
        std::array<bool, 5> enabled; // Titles, Display, Scale / Limit, Markers, Misc
    };
    // The row with all entries enabled comes after the one with none, so it also shows that
    // disabled entries are switched back on.
    const Case table[] = {
        {3, {true, true, false, true, true}},
        {59, {false, false, false, false, false}},
        {0, {true, true, true, true, true}},
    };
    MainMenus& m = main_->menus();
    for (const Case& c : table) {
        FixtureAnswers answers;
        answers.mode = c.mode;
        openRecording(WindowKind::NewPEGraph, answers);
        popUp();
        const std::array<QAction*, 5> entries = {
            m.mnuPopUp1Title, m.mnuPopUp1Display, m.mnuPopUp1ScaleLimit, m.mnuPopUp1Marker, m.mnuPopup1Misc};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(entries[i]->isEnabled(), c.enabled[i]) << c.mode << " entry " << i;
        // Without this wait the next popUp() could take the menu still open from this row for its
        // own.
        m.mnuPopup1->hide();
        ASSERT_TRUE(testsupport::waitFor([&m] { return !m.mnuPopup1->isVisible(); }));
    }
}

TEST_F(PopupMenuRules, UndoZoomRedrawsAndResetsTheFlagOnlyForAZoomedWindow)
{
    const std::pair<bool, double> table[] = {{false, 1.0}, {true, 0.0}};
    for (const auto& [zoomed, flagAfter] : table) {
        RecordingWindow* window = openRecording(WindowKind::NewPEGraph);
        window->zoomed = zoomed;
        // A start value that matches neither expected result, so both 1.0 and 0.0 prove that the
        // command wrote the flag.
        Redraw_Reset_Flag = 0.5;
        popUp();
        QMenu* popup = main_->menus().mnuPopup1;
        QTest::mouseClick(
            popup, Qt::LeftButton, {}, popup->actionGeometry(main_->menus().mnuPopUp1UnZoom).center());
        ASSERT_TRUE(testsupport::waitFor([&] { return !window->calls.isEmpty(); }));
        EXPECT_EQ(window->calls, QStringList {"Display_Graph_Now(0)"}) << zoomed;
        EXPECT_FALSE(window->zoomed);
        EXPECT_EQ(Redraw_Reset_Flag, flagAfter) << zoomed;
    }
}

} // namespace
