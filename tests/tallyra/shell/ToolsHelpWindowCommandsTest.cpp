/*
 * Exercises the conversion, tools, help and window commands of the main window through its menus
 * and toolbar. Nothing external is started: a recording launcher notes programs and addresses and
 * gives a chosen answer, and message boxes are collected in ui_ for the tests to read. A command
 * therefore shows its effect as a launch, a message, a window call or a change in the child
 * windows. The launcher is installed before the main window starts and removed after it is gone.
 */
#include "RecordingWindow.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <HelpFile.h>
#include <Launcher.h>
#include <MessageBox.h>
#include <ProgramHelp.h>
#include <ProgramInfo.h>
#include <RequestValues.h>
#include <ShellState.h>

namespace {

class ToolsHelpWindowCommands : public RecordingShellTest
{
protected:
    void SetUp() override
    {
        RecordingShellTest::SetUp();
        launcher::setLauncher(&launcher_);
        // As start-up sets it.
        MsgBox_Title = App_Main::ProgramTitle;
        startMain();
    }
    void TearDown() override
    {
        // The shell goes first, while the launcher is still installed. The global pointer is then
        // cleared because launcher_ is a member and is destroyed with the fixture.
        RecordingShellTest::TearDown();
        launcher::setLauncher(nullptr);
    }
    // Enables the button before clicking, so a command can be reached even when the state of the
    // active window has it greyed.
    void clickToolbar1(const char* key)
    {
        QAction* button = main_->toolbars().Toolbar1Button(QString::fromLatin1(key));
        button->setEnabled(true);
        QTest::mouseClick(main_->toolbars().Toolbar1->widgetForAction(button), Qt::LeftButton);
    }

    launcher::RecordingLauncher launcher_;
};

TEST_F(ToolsHelpWindowCommands, ConversionsRefuseWhatTheyCannotConvert)
{
    // A window's mode and domain decide whether it can be converted. The first two rows show that
    // either value alone is enough to refuse DTF: mode 6 with domain 0, and mode 0 with domain 1.
    struct Case
    {
        const char* button;
        qint16 mode;
        qint16 domain;
        const char* message;
    };
    const Case table[] = {
        {"DTF", 6, 0, "This plot cannot be converted to\ra distance-to-fault plot."},
        {"DTF", 0, 1, "This plot cannot be converted to\ra distance-to-fault plot."},
        {"Smith", 9, 0, "This plot cannot be converted to a\rSmith Chart."},
    };
    for (const Case& c : table) {
        FixtureAnswers answers;
        answers.mode = c.mode;
        answers.domain = c.domain;
        RecordingWindow* window = openRecording(WindowKind::NewPEGraph, answers);
        // Messages and windows pile up over the rows, so the checks compare against the counts
        // taken just before the click.
        const qsizetype before = ui_.messages().size();
        const qsizetype windowsBefore = main_->mdiArea()->subWindowList().size();
        clickToolbar1(c.button);
        // Must be an ASSERT: the next line reads the last message, which needs the list not to be
        // empty.
        ASSERT_EQ(ui_.messages().size(), before + 1) << c.button << c.mode;
        const ui::ShownMessage& shown = ui_.messages().last();
        EXPECT_EQ(shown.text, QString::fromLatin1(c.message));
        EXPECT_EQ(shown.icon, ui::vbExclamation);
        EXPECT_EQ(shown.title, QStringLiteral("Tallyra"));
        // A refusal leaves the source window untouched and opens no new one.
        EXPECT_TRUE(window->calls.isEmpty());
        EXPECT_EQ(main_->mdiArea()->subWindowList().size(), windowsBefore);
        EXPECT_EQ(DTF_Dialog_From_Menu, 0);
    }
    // The Smith flag is 1 here although the last row was refused with a message.
    EXPECT_EQ(Smith_From_Conversion, 1);
}

TEST_F(ToolsHelpWindowCommands, EditorsStartByFullPathOrSayWhatIsMissing)
{
    MainMenus& m = main_->menus();
    choose(*main_, {m.mnuTools}, m.mnuToolsWaveguide);
    // The program has to be given with the full path in the program folder, not as a bare name
    // left to the search path.
    EXPECT_EQ(
        launcher_.startedPrograms(), QStringList {QDir(App_Main::ProgramFolder()).filePath("waveguide")});
    EXPECT_TRUE(ui_.messages().isEmpty());

    // From here on the launcher reports failure, so the same menu item has to end in a message
    // instead.
    launcher_.setAnswer(false);
    choose(*main_, {m.mnuTools}, m.mnuToolsWaveguide);
    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& shown = ui_.messages().first();
    EXPECT_EQ(shown.text, QStringLiteral("Unable to locate waveguide.\r\nPlease re-install Tallyra"));
    EXPECT_EQ(shown.icon, ui::vbCritical);
    EXPECT_TRUE(shown.foreground);
    EXPECT_EQ(shown.title, QStringLiteral("Tallyra"));
}

TEST_F(ToolsHelpWindowCommands, HelpMissingFileIsReportedAndNothingElseChanges)
{
    // The test program's folder holds no compiled help.
    const QString compiled = ui::CompiledHelpFile(HelpFile::path());
    // The test makes sense just while this file is absent, so it stops here if one is found.
    ASSERT_FALSE(QFile::exists(compiled));
    openRecording(WindowKind::NewPEGraph);
    // Counted after the graph window is open, so any extra top-level window later would come from
    // the help commands.
    const int windows = QApplication::topLevelWidgets().size();
    MainMenus& m = main_->menus();
    // Both ways into help are tried, the toolbar button and the search item, and each must give
    // one message naming the file.
    clickToolbar1("Help");
    choose(*main_, {m.mnuHelp}, m.mnuHelpSearch);
    ASSERT_EQ(ui_.messages().size(), 2);
    for (const ui::ShownMessage& shown : ui_.messages()) {
        EXPECT_EQ(shown.text, QStringLiteral("Unable to open the help file ") + compiled + ".");
        EXPECT_EQ(shown.icon, ui::vbNoIcon);
    }
    // No help window may be registered after the failed attempts.
    EXPECT_EQ(ui::ShownHelp(HelpFile::path()), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(main_->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(main_->isVisible());
}

TEST_F(ToolsHelpWindowCommands, WebItemsOpenThreeDistinctAddresses)
{
    MainMenus& m = main_->menus();
    for (QAction* item : {m.mnuService, m.mnuHelpInternetHome, m.mnuHelpInternetSWUpdate})
        choose(*main_, {m.mnuHelp, m.mnuHelpInternet}, item);
    ASSERT_EQ(launcher_.openedUrls().size(), 3);
    // A set drops duplicates, so a size of 3 proves that no two menu items lead to the same
    // address.
    const QSet<QString> distinct(launcher_.openedUrls().begin(), launcher_.openedUrls().end());
    EXPECT_EQ(distinct.size(), 3);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(ToolsHelpWindowCommands, WebCommandsWithoutBrowserShowTheirAddress)
{
    // The launcher still records an address when it answers false, so the text of a message can be
    // checked against the address that failed.
    launcher_.setAnswer(false);
    MainMenus& m = main_->menus();
    for (QAction* item : {m.mnuService, m.mnuHelpInternetHome, m.mnuHelpInternetSWUpdate})
        choose(*main_, {m.mnuHelp, m.mnuHelpInternet}, item);
    ASSERT_EQ(launcher_.openedUrls().size(), 3);
    ASSERT_EQ(ui_.messages().size(), 3);
    // Messages and addresses are recorded in the order of the menu choices, so entry i of one list
    // belongs to entry i of the other.
    for (int i = 0; i < 3; ++i) {
        const ui::ShownMessage& shown = ui_.messages().at(i);
        EXPECT_TRUE(shown.text.endsWith(launcher_.openedUrls().at(i))) << shown.text.toStdString();
        EXPECT_EQ(shown.icon, ui::vbInformation);
        EXPECT_EQ(shown.title, App_Main::ProgramTitle);
    }
}

TEST_F(ToolsHelpWindowCommands, TilesCoverTheClientAreaWithoutOverlap)
{
    for (int i = 0; i < 3; ++i)
        openRecording(WindowKind::NewPEGraph);
    MainMenus& m = main_->menus();
    // The viewport is the area that children can occupy, without the frame of the MDI area around
    // it.
    const QRect client = main_->mdiArea()->viewport()->rect();
    for (QAction* item : {m.mnuWindowTileVertical, m.mnuWindowTileHorizontal}) {
        choose(*main_, {m.mnuWindow}, item);
        const QList<QMdiSubWindow*> children = main_->mdiArea()->subWindowList();
        ASSERT_EQ(children.size(), 3);
        // Tiles that lie inside the client area, do not overlap and have areas adding up to the
        // whole must cover it without gaps. For a 900 by 600 client, three vertical tiles of 300
        // by 600 give 3 * 180000 = 540000, which is 900 * 600.
        int area = 0;
        for (int i = 0; i < 3; ++i) {
            const QRect place = children[i]->geometry();
            EXPECT_TRUE(client.contains(place)) << item->objectName().toStdString();
            // Vertical tiles stand side by side at full height; horizontal ones are stacked at
            // full width.
            if (item == m.mnuWindowTileVertical)
                EXPECT_EQ(place.height(), client.height());
            else
                EXPECT_EQ(place.width(), client.width());
            // Starting at i + 1 compares each pair once and never a tile with itself.
            for (int j = i + 1; j < 3; ++j)
                EXPECT_FALSE(place.intersects(children[j]->geometry())) << item->objectName().toStdString();
            area += place.width() * place.height();
        }
        EXPECT_EQ(area, client.width() * client.height()) << item->objectName().toStdString();
    }
}

TEST_F(ToolsHelpWindowCommands, WindowMenuListsTheChildrenAndActivatesTheChosenOne)
{
    QList<RecordingWindow*> windows;
    for (int i = 0; i < 3; ++i)
        windows.append(openRecording(WindowKind::NewPEGraph));
    MainMenus& m = main_->menus();
    dropDown(*main_, m.mnuWindow);
    QAction* first = nullptr;
    for (RecordingWindow* window : windows) {
        QAction* entry = nullptr;
        for (QAction* action : m.mnuWindow->actions()) {
            // Matches the end of the text, which leaves room for a prefix such as a number before
            // the title.
            if (action->text().endsWith(window->windowTitle()))
                entry = action;
        }
        ASSERT_NE(entry, nullptr) << window->windowTitle().toStdString();
        // Keeps the entry of the first window. It was opened before the other two, so choosing it
        // has to change the active window.
        if (!first)
            first = entry;
    }
    // Clicks the entry's position in the open menu rather than triggering the action, so the
    // menu's own mouse handling is covered.
    QTest::mouseClick(m.mnuWindow, Qt::LeftButton, {}, m.mnuWindow->actionGeometry(first).center());
    // Activation may finish after the click returns, so the test waits for it.
    ASSERT_TRUE(testsupport::waitFor([&] { return main_->ActiveForm() == windows.first(); }));
}

} // namespace
