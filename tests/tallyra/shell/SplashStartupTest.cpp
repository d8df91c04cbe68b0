/*
 * Tests the order of events in StartUp: the main window shows, the splash holds things up if it is
 * switched on, and then the command line is handed to the opener. SetUp installs an opener that
 * records what it saw when called. StartUp does not return while the splash is up, so the tests
 * start timers beforehand and act from their callbacks. The last test starts the program with a
 * settings file that is too large.
 */
#include "ShellFixture.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <MessageBox.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <ShellState.h>
#include <frmSplash.h>

namespace {

// What the command-line opener saw when start-up called it.
struct OpenerCall
{
    int calls = 0;
    QString commandLine;
    bool mainShown = false;
    qint16 splashShowing = 0;
};

} // namespace

class SplashStartup : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The opener holds this fixture's address, so TearDown has to remove it before the fixture
        // goes away. The base SetUp runs first to reset the globals.
        App_Main::SetCommandLineOpener([this](const QString& commandLine, const QString&) {
            ++opened_.calls;
            opened_.commandLine = commandLine;
            opened_.mainShown = App_Main::MainWindow() && App_Main::MainWindow()->isVisible();
            opened_.splashShowing = Splash_Showing;
        });
    }

    void TearDown() override
    {
        App_Main::SetCommandLineOpener({});
        ShellTest::TearDown();
    }

    // Takes effect only when called before StartUp. "0" starts without a splash and "1" with one.
    void storeSplash(const char* value)
    {
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::SplashScreen, QString::fromLatin1(value));
    }

    // Runs start-up; once the main window is shown and the splash is still up, act closes it.
    void startUpClosingSplashWith(const std::function<void(frmMain&, frmSplash&)>& act)
    {
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            frmSplash* splash = App_Main::Splash();
            frmMain* main = App_Main::MainWindow();
            // The splash can exist before the main window is visible, so the callback waits until
            // both are there.
            if (!splash || !main || !main->isVisible())
                return;
            // Stopped before act runs, because act may process events itself, as dropDown does
            // while waiting, and the callback would then start again.
            watcher.stop();
            splashWasOnTop_ = splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // Noted before act, while the splash is still up: the opener must not have been called
            // yet.
            splashWaited_ = opened_.calls == 0;
            act(*main, *splash);
            // Read straight after act, so a splash that closes only later counts as a failure.
            closedAtOnce_ = Splash_Showing == 0;
        });
        watcher.start();
        // main_ is set only when StartUp returns. This is why the callback passes on the pointer
        // from MainWindow.
        main_ = App_Main::StartUp({QStringLiteral("trace.dat")});
    }

    OpenerCall opened_;
    bool splashWasOnTop_ = false;
    bool splashWaited_ = false;
    bool closedAtOnce_ = false;
};

TEST_F(SplashStartup, WithoutSplashTheCommandLineOpensRightAfterTheWindowShows)
{
    storeSplash("0");
    // A single argument with a space must reach the opener unchanged, without quotes.
    main_ = App_Main::StartUp({QStringLiteral("a b.dat")});
    EXPECT_EQ(App_Main::Splash(), nullptr);
    EXPECT_EQ(opened_.calls, 1);
    EXPECT_EQ(opened_.commandLine, QStringLiteral("a b.dat"));
    EXPECT_TRUE(opened_.mainShown);
    EXPECT_EQ(opened_.splashShowing, 0);
}

TEST_F(SplashStartup, EmptyCommandLineOpensNothing)
{
    storeSplash("0");
    main_ = App_Main::StartUp({});
    EXPECT_EQ(opened_.calls, 0);
    EXPECT_TRUE(main_->isVisible());
}

struct SplashCloser
{
    const char* name;
    std::function<void(frmMain&, frmSplash&)> act;
};

class SplashStartupClosers : public SplashStartup, public ::testing::WithParamInterface<SplashCloser>
{
};

TEST_P(SplashStartupClosers, ClosingTheSplashEndsTheStartUpWait)
{
    storeSplash("1");
    startUpClosingSplashWith(GetParam().act);
    EXPECT_TRUE(splashWasOnTop_);
    EXPECT_TRUE(splashWaited_);
    EXPECT_TRUE(closedAtOnce_);
    EXPECT_EQ(opened_.calls, 1);
    EXPECT_TRUE(opened_.mainShown);
    // The FileDropDown case leaves its menu open; for the other cases there is nothing to close.
    closeMenus(*main_);
}

// Only Escape goes to the splash itself. The other three act on the main window, which must close
// the splash as well.
const SplashCloser SplashClosers[] = {
    {"Escape", [](frmMain&, frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Escape); }},
    {"ClientAreaClick",
        [](frmMain& main, frmSplash&) { QTest::mouseClick(main.mdiArea()->viewport(), Qt::LeftButton); }},
    {"FileDropDown", [](frmMain& main, frmSplash&) { dropDown(main, main.menus().mnuFile); }},
    {"StatusBarClick",
        [](frmMain& main, frmSplash&) { QTest::mouseClick(main.sbStatusBar(), Qt::LeftButton); }},
};

INSTANTIATE_TEST_SUITE_P(Paths, SplashStartupClosers, ::testing::ValuesIn(SplashClosers),
    [](const ::testing::TestParamInfo<SplashCloser>& info) { return std::string(info.param.name); });

TEST_F(SplashStartup, UntouchedSplashClosesByItsTimer)
{
    storeSplash("1");
    bool seenSplash = false;
    // A bound in place of a hang should the timer never fire.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { App_Main::CloseSplash(); });
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (App_Main::Splash())
            seenSplash = true;
    });
    watcher.start();
    // Measures real time, not the fixture's virtual clock.
    QElapsedTimer elapsed;
    elapsed.start();
    bound.start(10000);
    main_ = App_Main::StartUp({QStringLiteral("trace.dat")});
    EXPECT_TRUE(seenSplash);
    // A single-shot timer goes inactive once it fires, so one still active proves that the splash
    // closed without its help.
    EXPECT_TRUE(bound.isActive()) << "the splash did not close by its timer";
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_EQ(Splash_Showing, 0);
    EXPECT_EQ(opened_.calls, 1);
}

using OversizedFiles = SplashStartup;

TEST_F(OversizedFiles, ATwentySixMegabyteSettingsFileIsToldAtStartAndLeftAsItIs)
{
    const QString file = settings::settingsFilePath(keys::AppTitle);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    // The file asks for no splash, yet Splash_Screen is expected to be 1 below. This shows that
    // nothing in it was read.
    ASSERT_TRUE(
        testsupport::writeRepeatedLines(file, "[Settings]\r\nSplashScreen%=0\r\n", "Filler=x\r\n", 26));
    // Taken after writing, so any later rewrite by the program would show.
    const QDateTime written = QFileInfo(file).lastModified();

    // The splash appears because the defaults apply, so it has to be closed for StartUp to return.
    startUpClosingSplashWith([](frmMain&, frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Escape); });

    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().first().text,
        "The settings in " + file
            + " are not used.\r\nThe file is too large: 26.0 MB, where a file of its kind is at most 1.0 "
              "MB.");
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    EXPECT_EQ(Splash_Screen, 1) << "the program runs on its defaults";
    dropDown(*main_, main_->menus().mnuFile);
    EXPECT_TRUE(main_->menus().mnuFile->isVisible()) << "the main window takes input";
    closeMenus(*main_);
    // 26 * 1024 * 1024 is 27,262,976 bytes, the 26.0 MB named in the message.
    EXPECT_EQ(QFileInfo(file).size(), 26 * 1024 * 1024);
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}
