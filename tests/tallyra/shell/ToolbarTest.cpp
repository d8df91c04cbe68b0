/*
 * Drives the main toolbars with real mouse and key events and checks what reaches the active
 * window. A RecordingWindow logs the calls it receives as text, so the tests compare both which
 * calls were made and their order. Shared program globals such as Limit_Value_Source,
 * Redraw_Reset_Flag and Right_Mouse_Func are set to known values before the main window starts.
 * The limit box tests run in a point-decimal and a comma-decimal locale, since the box shows and
 * reads numbers in the user's form.
 */
#include "RecordingWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

#include <CaptureState.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ToolbarImages.h>
#include <TraceStore.h>

namespace {

// Enables the button first, since a disabled tool button ignores the mouse. The click goes to the
// widget that the bar made for the action, so the whole path from event to handler is exercised.
void clickButton(QToolBar* bar, QAction* button)
{
    button->setEnabled(true);
    QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
}

class ToolbarTestBase : public RecordingShellTest
{
protected:
    // These globals outlive a test, so they are reset here, before startMain(), and no test
    // depends on what the previous one left behind.
    void SetUp() override
    {
        RecordingShellTest::SetUp();
        Limit_Value_Source = 0;
        Redraw_Reset_Flag = 0;
        Right_Mouse_Func = 1;
        startMain();
    }
    MainToolbars& bars() { return main_->toolbars(); }
    void clickToolbar2(const char* key)
    {
        clickButton(bars().Toolbar2, bars().Toolbar2Button(QString::fromLatin1(key)));
    }
};

using ToolbarClicks = ToolbarTestBase;

// While a capture is busy the click must not reach the window, yet the limit source still moves
// from the 0 of SetUp to 2.
TEST_F(ToolbarClicks, ClickDuringTransferCallsNothingButSetsTheLimitSource)
{
    RecordingWindow* window = openRecording(WindowKind::NewPEGraph);
    Capture_State = CAPTURE_BUSY;
    clickToolbar2("M3");
    EXPECT_TRUE(window->calls.isEmpty());
    EXPECT_EQ(Limit_Value_Source, 2.0);
}

TEST_F(ToolbarClicks, MarkerClickTogglesTheMarkerAndMarksChartSlotsModified)
{
    const std::pair<WindowKind, bool> table[] = {{WindowKind::NewPEGraph, true},
        {WindowKind::NewPESmith, true}, {WindowKind::NewPECDMA, true}, {WindowKind::SpectroGraph, false}};
    // Windows from earlier rows stay open, so this also shows that the click goes to the one
    // opened last.
    for (const auto& [kind, marks] : table) {
        RecordingWindow* window = openRecording(kind);
        // Marker 3 starts on, so the click has to ask for it to be switched off, which gives the 0
        // in the logged call.
        window->markers[3] = true;
        clickToolbar2("M3");
        // The parentheses around the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        EXPECT_EQ(window->calls, (QStringList {"set_marker_status(3,0)", "Update_Toolbar"})) << int(kind);
        // Tag holds the window's slot number as text, which leads to its state record in the pool.
        // Modified uses -1 for true.
        EXPECT_EQ(App_Main::Pool(kind).States(window->Tag.toInt())->Modified, marks ? -1 : 0) << int(kind);
        EXPECT_EQ(Marker_Button_Clicked, 1.0);
    }
}

// Right_Mouse_Func starts at 1, goes to 2 on the first click and returns to 1 on the second. The
// label, the button image and the checked state must follow it both ways.
TEST_F(ToolbarClicks, OverlayTogglesTheMouseFunction)
{
    QAction* overlay = bars().Toolbar2Button(QStringLiteral("Overlay"));
    QAction* undoZoom = bars().Toolbar2Button(QStringLiteral("Undo Zoom"));
    clickToolbar2("Overlay");
    EXPECT_EQ(Right_Mouse_Func, 2);
    EXPECT_EQ(bars().lblMouseFunc->text(), QStringLiteral("Mouse Function: Plot Overlaying"));
    EXPECT_EQ(MainToolbars::image(overlay), Overlay_Button_Image + 1);
    EXPECT_TRUE(overlay->isChecked());
    EXPECT_FALSE(undoZoom->isEnabled());

    clickToolbar2("Overlay");
    EXPECT_EQ(Right_Mouse_Func, 1);
    EXPECT_EQ(bars().lblMouseFunc->text(), QStringLiteral("Mouse Function: Marker/Limit/Zoom"));
    EXPECT_EQ(MainToolbars::image(overlay), Overlay_Button_Image);
    EXPECT_FALSE(overlay->isChecked());
    EXPECT_FALSE(undoZoom->isEnabled()) << "no graph or Smith window is open";

    // With a graph window open, the return to function 1 enables Undo Zoom again, and both clicks
    // redraw the window.
    RecordingWindow* window = openRecording(WindowKind::NewPEGraph);
    clickToolbar2("Overlay");
    clickToolbar2("Overlay");
    EXPECT_TRUE(undoZoom->isEnabled());
    EXPECT_EQ(window->calls, (QStringList {"Display_Graph_Now(1)", "Display_Graph_Now(1)"}));
}

TEST_F(ToolbarClicks, DisableAllGreysTheTraceButtonsOnly)
{
    // Everything is enabled first, so a button found disabled later was disabled by the call under
    // test.
    for (QToolBar* bar : {bars().Toolbar1, bars().Toolbar2}) {
        for (QAction* button : bar->actions())
            button->setEnabled(true);
    }
    const QStringList untouched = {"Open", "MultiCapture", "Calc", "GoDatabase", "Help"};
    // The current images are recorded rather than taken from the design numbers, as the test is
    // about these buttons not changing.
    QList<int> imagesBefore;
    for (const QString& key : untouched)
        imagesBefore.append(MainToolbars::image(bars().Toolbar1Button(key)));
    main_->disable_all_toolbar2_buttons();

    const QStringList greyed2 = {"Limit", "M1", "M2", "M3", "M4", "M5", "M6"};
    for (const QString& key : greyed2) {
        QAction* button = bars().Toolbar2Button(key);
        EXPECT_FALSE(button->isEnabled()) << key.toStdString();
        // The image after the design image is the greyed look, and it must be swapped in along
        // with disabling the button.
        EXPECT_EQ(MainToolbars::image(button), MainToolbars::designImage(button) + 1) << key.toStdString();
    }
    for (const char* key : {"PlotProp", "PlotInfo", "DTF", "Smith", "Print", "Save", "Copy"}) {
        QAction* button = bars().Toolbar1Button(QString::fromLatin1(key));
        EXPECT_FALSE(button->isEnabled()) << key;
        EXPECT_EQ(MainToolbars::image(button), MainToolbars::designImage(button) + 1) << key;
    }
    for (qsizetype i = 0; i < untouched.size(); ++i) {
        QAction* button = bars().Toolbar1Button(untouched[i]);
        EXPECT_TRUE(button->isEnabled()) << untouched[i].toStdString();
        EXPECT_EQ(MainToolbars::image(button), imagesBefore[i]) << untouched[i].toStdString();
    }
    EXPECT_FALSE(bars().txtLimit->isEnabled());
    EXPECT_FALSE(bars().Toolbar2Button(QStringLiteral("Undo Zoom"))->isEnabled());
}

TEST_F(ToolbarClicks, NoWindowPictureForPeople)
{
    // As the load leaves them: every trace button greyed.
    const QString file = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("toolbars-no-window.png"));
    QPixmap picture(bars().Toolbar1->width(), bars().Toolbar1->height() + bars().Toolbar2->height());
    picture.fill(Qt::white);
    bars().Toolbar1->render(&picture);
    bars().Toolbar2->render(&picture, QPoint(0, bars().Toolbar1->height()));
    EXPECT_TRUE(picture.save(file));
    EXPECT_FALSE(bars().Toolbar1Button(QStringLiteral("Save"))->isEnabled());
    EXPECT_FALSE(bars().Toolbar2Button(QStringLiteral("M1"))->isEnabled());
}

// The same key press is sent twice to the same window, with the menus off and then on. The copy in
// the second round shows that the key does arrive, so the 0 of the first round comes from the
// menus being off.
TEST_F(ToolbarClicks, MenusOffLeaveShortcutsInertAndHelpUsable)
{
    FixtureWindow* window = openWindow(WindowKind::NewPEGraph);
    main_->disable_pulldown_menus();
    QTest::keyClick(main_->mdiArea()->currentSubWindow(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->copyCalls, 0);
    // The Help menu must still open while the others are off.
    dropDown(*main_, main_->menus().mnuHelp);
    closeMenus(*main_);
    main_->enable_pulldown_menus();
    QTest::keyClick(main_->mdiArea()->currentSubWindow(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->copyCalls, 1);
}

// The limit box and the "Limit" button, in the C locale and in a comma-decimal one.
class LimitControls : public ToolbarTestBase, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        // A default-constructed QLocale is the current default, which TearDown restores. The new
        // default is set before the base SetUp so that the main window is built under it.
        previous_ = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        ToolbarTestBase::SetUp();
        window_ = openRecording(WindowKind::NewPEGraph);
        bars().txtLimit->setEnabled(true);
    }
    void TearDown() override
    {
        ToolbarTestBase::TearDown();
        QLocale::setDefault(previous_);
    }
    // The text with the locale's decimal separator.
    static QString regional(QString text) { return text.replace(QLatin1Char('.'), QLocale().decimalPoint()); }
    // Sends the text key by key, so the box's key filter sees every character as it would from a
    // user, and then Return to submit it.
    void pressEnter(const QString& typed)
    {
        bars().txtLimit->clear();
        QTest::keyClicks(bars().txtLimit, typed);
        QTest::keyClick(bars().txtLimit, Qt::Key_Return);
    }

    // Owned by the shell, not by this fixture; the pointer is for reading the log and setting the
    // answers.
    RecordingWindow* window_ = nullptr;
    QLocale previous_;
};

TEST_P(LimitControls, LimitButtonStepsThroughTheStates)
{
    // One click on "Limit": the status the window reports, the box text before and after, and the
    // calls expected. State 1 with "4" asks for state 3 at 4 and pads the text; state 3 with "2.5"
    // asks for state 1 at 2.5. States 2 and 4 swap and leave "MULTI" alone, and 7 does no more
    // than update the toolbar.
    struct Case
    {
        qint16 state;
        const char* box;
        const char* boxAfter;
        QStringList calls;
    };
    const Case table[] = {
        {0, "9", "9", {"set_limit_status(3,0)", "Update_Toolbar"}},
        {1, "4", "4.000000000000000", {"set_limit_status(3,4)", "Update_Toolbar"}},
        {1, "", "0.000000000000000", {"set_limit_status(3,0)", "Update_Toolbar"}},
        {3, "2.5", "2.50000000000000000", {"set_limit_status(1,2.5)", "Update_Toolbar"}},
        {2, "MULTI", "MULTI", {"set_limit_status(4,0)", "Update_Toolbar"}},
        {4, "MULTI", "MULTI", {"set_limit_status(2,0)", "Update_Toolbar"}},
        {7, "1", "1", {"Update_Toolbar"}},
    };
    for (const Case& c : table) {
        // One window serves all rows, so its logs and the redraw flag are cleared before each.
        window_->calls.clear();
        window_->redrawFlagAtLimitCall.clear();
        Redraw_Reset_Flag = 0;
        window_->limitStatus = c.state;
        bars().txtLimit->setText(regional(QString::fromLatin1(c.box)));
        clickToolbar2("Limit");
        EXPECT_EQ(bars().txtLimit->text(), regional(QString::fromLatin1(c.boxAfter))) << c.state;
        EXPECT_EQ(window_->calls, c.calls) << c.state;
        if (c.state == 4) {
            // The flag was 0 before the click, so the handler must have raised it before calling
            // the window.
            EXPECT_EQ(window_->redrawFlagAtLimitCall, QList<double> {1.0});
        }
    }
}

TEST_P(LimitControls, EnterTakesTheTypedValue)
{
    pressEnter(regional(QStringLiteral("7.25")));
    EXPECT_EQ(bars().txtLimit->text(), regional(QStringLiteral("7.25000000000000")));
    EXPECT_EQ(window_->calls, QStringList {"set_limit_status(3,7.25)"});
    EXPECT_EQ(Limit_Value_Source, 1.0);
    EXPECT_EQ(Limit_Text_Entered, 1.0);
    // The window sees the flag at 0 during the call and it is 1 afterwards, so the handler must
    // raise it after set_limit_status, the reverse of the button's state 4.
    EXPECT_EQ(window_->redrawFlagAtLimitCall, QList<double> {0.0});
    EXPECT_EQ(Redraw_Reset_Flag, 1.0);
}

TEST_P(LimitControls, TextThatDoesNotConvertRestoresTheWindowsValue)
{
    window_->limitValue = -3.5;
    // All of these characters pass the key filter, but none of the texts is a number in either
    // locale, so the box must return to -3.5 without calling the window.
    for (const char* typed : {"-", "1-2", "..", "1,2,3.4"}) {
        window_->calls.clear();
        pressEnter(QString::fromLatin1(typed));
        EXPECT_EQ(bars().txtLimit->text(), regional(QStringLiteral("-3.5000000000000"))) << typed;
        EXPECT_TRUE(window_->calls.isEmpty()) << typed;
    }
    // Here "12" is a proper number but the window refuses it, and the box goes back to the
    // window's value in the same way.
    window_->acceptsLimit = false;
    pressEnter(QStringLiteral("12"));
    EXPECT_EQ(bars().txtLimit->text(), regional(QStringLiteral("-3.5000000000000")));
}

// The letters and the space are dropped, while digits, minus, point and comma stay whatever the
// locale and wherever they stand: "1a2 b-3.4,5e" becomes "12-3.4,5". Whether the result is a
// number is decided later, on Enter.
TEST_P(LimitControls, KeyFilterKeepsOnlyNumberCharacters)
{
    bars().txtLimit->clear();
    QTest::keyClicks(bars().txtLimit, QStringLiteral("1a2 b-3.4,5e"));
    EXPECT_EQ(bars().txtLimit->text(), QStringLiteral("12-3.4,5"));
}

// Leaving the box submits it as state 3. Text without a number, such as "MULTI" or nothing, counts
// as 0, and 1.5 stays 1.5 with its zeros padded.
TEST_P(LimitControls, FocusLossAsksForTheSingleLineAtTheBoxValue)
{
    const std::pair<const char*, const char*> table[]
        = {{"MULTI", "0.0000000000000"}, {"", "0.0000000000000"}, {"1.5", "1.5000000000000"}};
    for (const auto& [box, after] : table) {
        window_->calls.clear();
        bars().txtLimit->setText(regional(QString::fromLatin1(box)));
        bars().txtLimit->setFocus();
        // Focus may change after setFocus() returns, so the test waits for it; otherwise there
        // might be no focus loss to observe.
        ASSERT_TRUE(testsupport::waitFor([this] { return bars().txtLimit->hasFocus(); }));
        main_->mdiArea()->setFocus();
        ASSERT_TRUE(testsupport::waitFor([this] { return !bars().txtLimit->hasFocus(); }));
        EXPECT_EQ(bars().txtLimit->text(), regional(QString::fromLatin1(after))) << box;
        EXPECT_EQ(window_->calls.size(), 1) << box;
        EXPECT_TRUE(window_->calls.value(0).startsWith(QStringLiteral("set_limit_status(3,"))) << box;
    }
}

// Disabling a focused widget makes Qt take its focus away. That loss must not submit the 5 as an
// ordinary focus loss would, and the box ends up empty.
TEST_P(LimitControls, SwitchingTheFocusedBoxOffLeavesItEmptyAndAsksNothing)
{
    bars().txtLimit->setText(QStringLiteral("5"));
    bars().txtLimit->setFocus();
    ASSERT_TRUE(testsupport::waitFor([this] { return bars().txtLimit->hasFocus(); }));
    main_->disable_all_toolbar2_buttons();
    EXPECT_EQ(bars().txtLimit->text(), QString());
    EXPECT_TRUE(window_->calls.isEmpty());
}

// With these header values the first click writes " 0.125", with a leading space and a point in
// both locales. The second click must read that text as 0.125 even in German, where the point is
// the group separator.
TEST_P(LimitControls, LinearDisplayFormReadsBackToTheSameValue)
{
    TraceHeader& record = Public_Trace_Header[0];
    record.InstrumentFamily = 11;
    record.FirmwareVersion = QStringLiteral("2.17");
    record.LinearDisplay = 1;
    window_->limitStatus = 3;
    bars().txtLimit->setText(regional(QStringLiteral("0.125")));
    clickToolbar2("Limit");
    EXPECT_EQ(bars().txtLimit->text(), QStringLiteral(" 0.125"));

    window_->calls.clear();
    window_->limitStatus = 1;
    clickToolbar2("Limit");
    EXPECT_EQ(window_->calls.value(0), QStringLiteral("set_limit_status(3,0.125)"));
}

// Test names may hold letters, digits and underscores, so both locale names can be used unchanged.
std::string localeName(const ::testing::TestParamInfo<const char*>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Locales, LimitControls, ::testing::Values("C", "de_DE"), localeName);

using TypedNumbersEitherForm = LimitControls;

// The limit box takes the point form in every locale and the comma only where the user writes
// one; anything else gives back the window's value.
TEST_P(TypedNumbersEitherForm, TheLimitBoxTakesTheUsersFormAndThePointForm)
{
    const bool comma = QLocale().decimalPoint() == QStringLiteral(",");
    window_->limitValue = -3.5;
    for (const char* typed : {"7.25", "7,25", "7,2.5"}) {
        window_->calls.clear();
        pressEnter(QString::fromLatin1(typed));
        // "7.25" is taken in both locales, "7,25" just where the comma is the decimal separator,
        // and "7,2.5" in neither.
        const bool taken = typed == std::string("7.25") || (comma && typed == std::string("7,25"));
        EXPECT_EQ(window_->calls, taken ? QStringList {"set_limit_status(3,7.25)"} : QStringList()) << typed;
        if (!taken) {
            EXPECT_EQ(bars().txtLimit->text(), regional(QStringLiteral("-3.5000000000000"))) << typed;
        }
    }
}

// The alias shares the fixture class, but googletest registers suites by name, so this one needs
// its own instantiation to run.
INSTANTIATE_TEST_SUITE_P(Locales, TypedNumbersEitherForm, ::testing::Values("C", "de_DE"), localeName);

} // namespace
