/*
 * Tests the frame around the browsers: its menus and function keys, the placing of child windows,
 * the about box and the missing help file. Three ways of unloading browsers are compared, namely
 * Close, Exit and byebye. A browser that goes while another is still loaded leaves "Close" in the
 * Message of its database, and the last one leaves "End" and causes a single end request. The
 * launcher is replaced by a recording one, so a test can see that no address was opened.
 */
#include "KVDBMain.h"
#include "WindowsTestBase.h"
#include "frmAbout.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include <Launcher.h>
#include <ProgramHelp.h>
#include <Twips.h>

namespace {

using harnel::windows::frmPlotData;

class HarnelFrame : public HarnelWindowsTest
{
protected:
    void SetUp() override
    {
        // Three plots give the function keys a first, a middle and a last position.
        addSession({{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
        launcher::setLauncher(&launcher_);
    }
    // The launcher set in SetUp is a member of the fixture, so the global pointer is cleared
    // before that member is destroyed.
    void TearDown() override { launcher::setLauncher(nullptr); }

    // Reads the state while the menu is open, so that whatever opening it updates has been done,
    // then hides it again so that no popup is left over the frame.
    bool closeEnabledWhenOpened()
    {
        frame().mnuFile->popup(QPoint());
        const bool enabled = frame().mnuFileClose->isEnabled();
        frame().mnuFile->hide();
        return enabled;
    }

    // Presses a key on the frame as the user does, with the frame active.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        frame().activateWindow();
        // If the frame does not become active this returns without pressing the key, and the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        QTest::keyClick(&frame(), key, modifiers);
    }

    launcher::RecordingLauncher launcher_;
};

TEST_F(HarnelFrame, CloseIsEnabledOnlyWhileABrowserIsLoaded)
{
    EXPECT_FALSE(closeEnabledWhenOpened());
    showForm();
    EXPECT_TRUE(closeEnabledWhenOpened());
    frame().mnuHelpabout->trigger();
    EXPECT_TRUE(closeEnabledWhenOpened());
    // The about box was opened after the browser, yet Close unloads the browser. The box stays,
    // and the last check shows that it does not keep the menu entry enabled.
    frame().mnuFileClose->trigger();
    EXPECT_TRUE(windows_.browsers().isEmpty());
    EXPECT_EQ(db_->Message, QStringLiteral("End"));
    EXPECT_EQ(endRequests_, 1);
    EXPECT_FALSE(closeEnabledWhenOpened()) << "the about box does not count";
}

TEST_F(HarnelFrame, ExitUnloadsTheBrowsersTheLastLoadedFirst)
{
    showForm();
    const std::shared_ptr<harnel::KVDatabase> other = otherDatabase(QStringLiteral("other.MDB"));
    harnel::windows::KVDBMain::ShowForm(other, true, {});
    EXPECT_EQ(frame().mnuFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4));
    frame().mnuFileExit->trigger();
    // The second browser was loaded last and goes first. The first one is still open then, so this
    // database gets "Close" and db_ gets "End".
    EXPECT_EQ(other->Message, QStringLiteral("Close"));
    EXPECT_EQ(db_->Message, QStringLiteral("End"));
    EXPECT_TRUE(windows_.browsers().isEmpty());
    EXPECT_EQ(endRequests_, 1);
}

TEST_F(HarnelFrame, ByebyeUnloadsEveryBrowserBeforeTheServerEnds)
{
    showForm();
    const std::shared_ptr<harnel::KVDatabase> other = otherDatabase(QStringLiteral("other.MDB"));
    harnel::windows::KVDBMain::ShowForm(other, true, {});
    // The order is the same as for Exit: the browser loaded last goes first, and only the one left
    // at the end writes "End".
    harnel::windows::KVDBMain::byebye();
    EXPECT_EQ(other->Message, QStringLiteral("Close"));
    EXPECT_EQ(db_->Message, QStringLiteral("End"));
    EXPECT_TRUE(windows_.browsers().isEmpty());
    EXPECT_EQ(endRequests_, 1);
}

TEST_F(HarnelFrame, ByebyeWithoutBrowsersEndsTheServer)
{
    // No browser is there to end the server by unloading, so byebye has to make the request
    // itself.
    harnel::windows::KVDBMain::byebye();
    EXPECT_EQ(endRequests_, 1);
}

TEST_F(HarnelFrame, FunctionKeysMoveTheActiveBrowserAndStopAtTheEnds)
{
    showForm();
    press(Qt::Key_F5);
    EXPECT_EQ(position(), 0);
    // A step back from the first record stays at 0 and shows no message.
    press(Qt::Key_F7);
    EXPECT_EQ(position(), 0);
    press(Qt::Key_F8);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 2"));
    press(Qt::Key_F6);
    EXPECT_EQ(position(), 2);
    // A step forward from the last of three records stays at 2.
    press(Qt::Key_F8);
    EXPECT_EQ(position(), 2);
    // Opening the search form turns the record menu off, since moving has no meaning there.
    click(browser().cmdFind);
    EXPECT_FALSE(frame().mnuRecords->isEnabled());
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(HarnelFrame, ADoubleClickOnTheBackgroundCascadesTheBrowsers)
{
    showForm();
    const auto second = otherDatabase(QStringLiteral("second.MDB"));
    const auto third = otherDatabase(QStringLiteral("third.MDB"));
    harnel::windows::KVDBMain::ShowForm(second, true, {});
    harnel::windows::KVDBMain::ShowForm(third, true, {});
    const QList<frmPlotData*> browsers = windows_.browsers();
    ASSERT_EQ(browsers.size(), 3);
    // All browsers start on one spot, so any distance between them later comes from the double
    // click.
    for (frmPlotData* each : browsers)
        each->move(0, 0);
    // The click lands five pixels inside the lower right corner, to meet the background and not a
    // browser.
    QTest::mouseDClick(frame().mdiArea()->viewport(), Qt::LeftButton, {},
        QPoint(frame().mdiArea()->width() - 5, frame().mdiArea()->height() - 5));
    QList<QPoint> places;
    // Stacking order runs from the bottom window to the top one, so places further down the list
    // belong to windows further in front.
    for (QMdiSubWindow* window : frame().mdiArea()->subWindowList(QMdiArea::StackingOrder))
        places.append(window->pos());
    ASSERT_EQ(places.size(), 3);
    EXPECT_LT(places[0].x(), places[1].x());
    EXPECT_LT(places[0].y(), places[1].y());
    EXPECT_LT(places[1].y(), places[2].y());
}

using ChildWindowsInside = HarnelFrame;

TEST_F(ChildWindowsInside, BrowsersOpenWholeAtTheirSizeInsideTheFrame)
{
    showForm();
    QMdiArea* area = frame().mdiArea();
    // Adding the difference between frame and viewport makes the viewport itself 800 by 600. A
    // frame 40 pixels wider than its viewport, for example, becomes 840 wide.
    frame().resize(frame().size() - area->viewport()->size() + QSize(800, 600));
    // The layout may settle only after events have been handled, so the browsers are opened once
    // the size has arrived.
    ASSERT_TRUE(testsupport::waitFor([&] { return area->viewport()->size() == QSize(800, 600); }));
    harnel::windows::KVDBMain::ShowForm(otherDatabase(QStringLiteral("second.MDB")), true, {});
    harnel::windows::KVDBMain::ShowForm(otherDatabase(QStringLiteral("third.MDB")), true, {});
    for (const frmPlotData* browser : windows_.browsers()) {
        // At 15 twips to a pixel this is 504 by 400, which fits in the viewport and still leaves
        // room for an offset.
        EXPECT_EQ(browser->size(), QSize(ui::twipsToPixels(7560), ui::twipsToPixels(6000)));
        EXPECT_TRUE(area->viewport()->rect().contains(browser->geometry()));
    }
    EXPECT_EQ(area->activeSubWindow(), windows_.browsers().constLast());
}

TEST_F(HarnelFrame, TheAboutBoxShowsTheProductAndVersion)
{
    frame().mnuHelpabout->trigger();
    harnel::windows::frmAbout* about = windows_.about();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Korvane Database"));
    EXPECT_EQ(about->Label1->text(), QStringLiteral("Korvane Database Program"));
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Version 1.00"));
    // The second number is padded to two digits, so 3 and 5 give 3.05 and not 3.5.
    EXPECT_EQ(harnel::windows::frmAbout::versionText(3, 5), QStringLiteral("Version 3.05"));
    click(about->Command1);
    // The box may disappear only after events have run. Waiting until about() is null makes sure
    // that the next trigger opens a new box and fills its labels again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return windows_.about() == nullptr; }));
    frame().mnuHelpabout->trigger();
    ASSERT_NE(windows_.about(), nullptr);
    EXPECT_EQ(windows_.about()->lblVersion->text(), QStringLiteral("Version 1.00"));
}

TEST_F(HarnelFrame, HelpMissingFileIsReportedUnderTheFramesCaption)
{
    EXPECT_TRUE(frame().Help_Path().endsWith(QStringLiteral("/kvdb32.hlp")));
    frame().mnuHelpContents->trigger();
    frame().mnuHelpSearch->trigger();
    ASSERT_EQ(ui_.messages().size(), 2);
    // Contents and Search have to report the missing file in the same way. The expected name is
    // computed from Help_Path, so the message must follow the path that is set.
    for (const ui::ShownMessage& shown : ui_.messages()) {
        EXPECT_EQ(shown.text,
            QStringLiteral("Unable to open the help file ") + ui::CompiledHelpFile(frame().Help_Path())
                + ".");
        EXPECT_EQ(shown.title, frame().windowTitle());
    }
    // The message is all that happens: no viewer stays open and nothing is passed to the launcher.
    EXPECT_EQ(ui::ShownHelp(frame().Help_Path()), nullptr);
    EXPECT_TRUE(launcher_.openedUrls().isEmpty());
}

} // namespace
