/*
 * Follows the limit line from the trace header through the dialog to the chart. A window is opened
 * with a chosen limit status and value, the dialog's options are checked or clicked, and the
 * result is read from the window's limit status and the chart's annotations. Choosing the single
 * line changes the global header and the chart at once, so Cancel has something to undo, whereas
 * segments reach the window with OK.
 */
#include "PlotPropsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ChartProperties.h>
#include <GraphGlobals.h>
#include <MainMenus.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace {

class PlotPropsLimit : public PlotPropsTest
{
protected:
    frmNewPEGraph* openWithLimit(qint16 status, double value)
    {
        // Limit and scale must stand in the header before openReturnLoss, which puts in its own
        // scale when both ends are equal.
        Public_Trace_Header[0].LimitStatus = status;
        Public_Trace_Header[0].LimitValue = value;
        Public_Trace_Header[0].ScaleMin = -40;
        Public_Trace_Header[0].ScaleMax = 0;
        frmNewPEGraph* window = openReturnLoss();
        if (window)
            setScale(window, 1000, 2000, -40, 0);
        return window;
    }
    // The redraw keeps an unshown single limit far below every trace, for the limit box.
    static bool lineShown(frmNewPEGraph* window)
    {
        // An entry may exist for a hidden line, so its position decides: -12.5 counts as shown,
        // -360 or lower does not.
        return chartOf(window).hasEntry(chart::HorzLineAnnotation, 0)
            && chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble() > -360;
    }
    static double linePosition(frmNewPEGraph* window)
    {
        return chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble();
    }
};

// One stored limit status with the option and the enabled controls it should lead to.
struct OptionCase
{
    qint16 status;
    // Index into optLimit: 0 for the states without a line, 1 for the single line, 2 for segments.
    int option;
    bool valueOn;
    bool editOn;
};

TEST_F(PlotPropsLimit, TheStoredStateChoosesTheOptionAndItsControls)
{
    // LIMIT_SINGLE_OFF and LIMIT_NONE share option 0 but differ in the value box, which stays
    // enabled for a single limit that is switched off.
    const OptionCase cases[] = {
        {LIMIT_SINGLE_OFF, 0, true, false},
        {LIMIT_NONE, 0, false, false},
        {LIMIT_SEGMENTED_OFF, 0, false, false},
        {LIMIT_SINGLE_ON, 1, true, false},
        {LIMIT_SEGMENTED_ON, 2, true, true},
    };
    for (const OptionCase& c : cases) {
        frmNewPEGraph* window = openWithLimit(c.status, -10);
        ASSERT_NE(window, nullptr);
        fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
            EXPECT_TRUE(d.optLimit[static_cast<std::size_t>(c.option)]->isChecked()) << c.status;
            EXPECT_EQ(d.txtLimit->isEnabled(), c.valueOn) << c.status;
            EXPECT_EQ(d.lblLimit->isEnabled(), c.valueOn) << c.status;
            EXPECT_EQ(d.cmdLimitEdit->isEnabled(), c.editOn) << c.status;
        });
        if (c.status == LIMIT_SEGMENTED_ON) {
            EXPECT_EQ(window->get_limit_status(), LIMIT_SEGMENTED_ON);
        }
    }
    // A status outside the five above checks no option, not even option 0.
    const OptionCase unknown {9, 0, false, false};
    frmNewPEGraph* window = openWithLimit(unknown.status, -10);
    ASSERT_NE(window, nullptr);
    fromView([](frmGraphProp& d) {
        for (const QRadioButton* option : d.optLimit)
            EXPECT_FALSE(option->isChecked());
    });
}

TEST_F(PlotPropsLimit, CancelEscAndTheCloseBoxGiveTheWindowItsLineBack)
{
    // Three ways to leave the dialog without OK, each tried on a newly opened window, since they
    // must restore the same state.
    const std::array<std::function<void(frmGraphProp&)>, 3> closings {
        [](frmGraphProp& d) { click(d.cmdCancel); },
        [](frmGraphProp& d) { QTest::keyClick(d.txtMainTitle, Qt::Key_Escape); },
        [](frmGraphProp& d) { d.close(); },
    };
    for (const auto& close : closings) {
        frmNewPEGraph* window = openWithLimit(LIMIT_SINGLE_ON, -12.5);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(lineShown(window));
        // Another window drew its line last.
        Displayed_Limit_Value = -7;
        fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
            close(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(window->get_limit_status(), LIMIT_SINGLE_ON);
        // The value has to come back from the window's own limit; taking the value last drawn
        // would give -7 here.
        EXPECT_DOUBLE_EQ(window->get_limit_value(), -12.5);
        EXPECT_TRUE(lineShown(window));
        EXPECT_DOUBLE_EQ(linePosition(window), -12.5);
        EXPECT_EQ(chartOf(window).get(chart::HorzLineAnnotationText, 0).toString(),
            QStringLiteral("Limit : -12.5"));
    }
}

TEST_F(PlotPropsLimit, SingleLineChosenAndCancelledLeavesNoLine)
{
    frmNewPEGraph* window = openWithLimit(LIMIT_NONE, 0);
    ASSERT_NE(window, nullptr);
    // Gives the option a last drawn value to pick up, as this window was opened without a limit.
    Displayed_Limit_Value = -7;
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
        click(d.optLimit[1]);
        EXPECT_TRUE(d.txtLimit->isEnabled());
        // The click writes to the global header straight away, before any OK.
        EXPECT_EQ(Public_Trace_Header[0].LimitStatus, LIMIT_SINGLE_ON);
        EXPECT_TRUE(lineShown(window)) << "the option acts at once, with the value last drawn";
        click(d.cmdCancel);
    });
    // Cancel has to take back both the status and the line already drawn.
    EXPECT_EQ(window->get_limit_status(), LIMIT_NONE);
    EXPECT_FALSE(lineShown(window));
}

TEST_F(PlotPropsLimit, TwoTouchingSegmentsEditedAndConfirmedDrawOneRedLine)
{
    frmNewPEGraph* window = openWithLimit(LIMIT_NONE, 0);
    ASSERT_NE(window, nullptr);
    fromPopup(window, main_->menus().mnuPopUp1ScaleLimit, [&](frmGraphProp& d) {
        click(d.optLimit[2]);
        ASSERT_TRUE(d.cmdLimitEdit->isEnabled());
        editSegments(d, [](frmLimit& e) {
            // The segments meet at 1400 but at different levels, -10 and -12, so a single line
            // through both needs a vertical step there.
            const std::array<std::array<const char*, 4>, 2> rows {
                {{"1000", "-10", "1400", "-10"}, {"1400", "-12", "2000", "-12"}}};
            for (int row = 0; row < 2; ++row) {
                click(e.SegmentCheckBox[static_cast<std::size_t>(row)]);
                typeInto(e.txt_Start_Freq[static_cast<std::size_t>(row)], QString::fromLatin1(rows[row][0]));
                typeInto(e.txt_Start_Amp[static_cast<std::size_t>(row)], QString::fromLatin1(rows[row][1]));
                typeInto(e.txt_Stop_Freq[static_cast<std::size_t>(row)], QString::fromLatin1(rows[row][2]));
                typeInto(e.txt_Stop_Amp[static_cast<std::size_t>(row)], QString::fromLatin1(rows[row][3]));
            }
            click(e.CmdOK);
            EXPECT_FALSE(e.isVisible());
        });
        // The window was opened with LIMIT_NONE and reads LIMIT_SINGLE_OFF at this stage, although
        // the editor is already confirmed; LIMIT_SEGMENTED_ON is expected after the dialog's own
        // OK.
        EXPECT_EQ(window->get_limit_status(), LIMIT_SINGLE_OFF) << "nothing reaches the window before OK";
        click(d.cmdOK);
        EXPECT_FALSE(d.isVisible());
    });
    // Segments that touch are accepted without a message box.
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->get_limit_status(), LIMIT_SEGMENTED_ON);
    chart::ChartModel& chart = chartOf(window);
    std::vector<int> types;
    for (int i = 0; i < 6; ++i)
        types.push_back(chart.get(chart::GraphAnnotationType, i).toInt());
    // The four used entries match the four typed end points: (1000, -10), (1400, -10), (1400, -12)
    // and (2000, -12). The first has a type of its own, the next three share one, and the two
    // after them stay 0.
    EXPECT_EQ(types, (std::vector<int> {44, 45, 45, 45, 0, 0})) << "one line through both segments";
    EXPECT_EQ(chart.get(chart::GraphAnnotationColor, 0).toInt(), 255);
    // Entry 3 is the end of the second segment and entry 2 its start, which ties the entries to
    // the order of the typed points.
    EXPECT_DOUBLE_EQ(chart.get(chart::GraphAnnotationX, 3).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(chart.get(chart::GraphAnnotationY, 2).toDouble(), -12);
}

} // namespace
