/*
 * Starts the main program through App_Main::StartUp and checks what its windows show: captions,
 * the program's icon, the desktop entry, and the frame and text of the about box. The tests that
 * need the program call startProgram first, then open windows or choose from the menus. Dialogs go
 * through whileModalShown, which takes the action that opens the dialog and a second function with
 * the checks on it; its result is then expected to be true.
 */
#include "ShellFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <ProgramIdentityChecks.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <frmAbout.h>
#include <frmSettings.h>

namespace {

// The main program as a user starts it: every window's title is its own caption, and every
// window and child shows the program's icon.
class WindowTitlesAndIcons : public ShellTest
{
protected:
    frmMain& startProgram()
    {
        // The setting must be in the store before StartUp runs; 0 is the value for no splash
        // screen.
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::SplashScreen, QStringLiteral("0"));
        main_ = App_Main::StartUp({});
        return *main_;
    }
};

TEST_F(WindowTitlesAndIcons, MainWindowChildrenAndDialogsShowTheirOwnCaptionAndTheProgramsIcon)
{
    frmMain& main = startProgram();
    testsupport::expectTitlesStayAsSet();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Tallyra"));
    testsupport::expectProgramIcon(main, QStringLiteral("tallyra"));

    openWindow(WindowKind::NewPEGraph);
    openWindow(WindowKind::SpectroGraph);
    const QList<QMdiSubWindow*> children = main.mdiArea()->subWindowList();
    // An assertion, because with no children the loop below would pass without checking a single
    // icon.
    ASSERT_EQ(children.size(), 2);
    for (const QMdiSubWindow* child : children)
        testsupport::expectProgramIcon(*child, QStringLiteral("tallyra"));

    const bool aboutShown
        = whileModalShown<frmAbout>([&] { choose(main, {main.menus().mnuHelp}, main.menus().mnuHelpAbout); },
            [](frmAbout& about) {
                EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tallyra"));
                testsupport::expectProgramIcon(about, QStringLiteral("tallyra"));
            });
    // The expectations inside the second function count only if it ran, so a dialog that never
    // opened has to fail here.
    EXPECT_TRUE(aboutShown);
    const bool preferencesShown = whileModalShown<frmSettings>(
        [&] { choose(main, {main.menus().mnuSettings}, main.menus().mnuSettingsPref); },
        [](frmSettings& preferences) {
            EXPECT_EQ(preferences.windowTitle(), QStringLiteral("Program Preferences"));
            testsupport::expectProgramIcon(preferences, QStringLiteral("tallyra"));
        });
    EXPECT_TRUE(preferencesShown);
}

TEST_F(WindowTitlesAndIcons, TheProgramHasADesktopEntry)
{
    testsupport::expectDesktopEntry(QStringLiteral("tallyra"));
}

using DialogFrames = WindowTitlesAndIcons;

// The about box is a fixed tool window that shows its whole text, however wide the font.
TEST_F(DialogFrames, AboutBoxIsFixedAndShowsItsWholeText)
{
    frmMain& main = startProgram();
    const bool shown
        = whileModalShown<frmAbout>([&] { choose(main, {main.menus().mnuHelp}, main.menus().mnuHelpAbout); },
            [](frmAbout& about) {
                testsupport::expectFixedFrame(about);
                for (const QLabel* line :
                    {about.LblSWTitle, about.lblVersion, about.Label1, about.Label2, about.lblCopyright}) {
                    // QRect::right() is left + width - 1, so in a box 300 pixels wide the last
                    // column a label may reach is 299.
                    EXPECT_LE(line->geometry().right(), about.width() - 1) << line->text().toStdString();
                    // A label can lie inside the box and still cut its text, which shows as a
                    // width below its size hint.
                    EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
                }
                testsupport::saveScreenshot(about, QStringLiteral("about-tallyra.png"));
            });
    EXPECT_TRUE(shown);
}

} // namespace
