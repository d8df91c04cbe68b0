/*
 * Checks what the main window takes from the settings store at start and what it writes back when
 * it closes. Each test fills the private store first, calls startMain, and then compares widgets,
 * or closes the window and reads the keys again. The exit tests cover a normal close, a minimised
 * window, a trace window that refuses and a slot still in use, since these decide whether the
 * settings are written and whether programEnded is emitted.
 */
#include "ShellFixture.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <SettingsStore.h>
#include <ShellState.h>
#include <StatusPanels.h>

namespace {

// The default "<missing>" tells a key that was never written from one stored with an empty value,
// which is how the tests prove that an exit saved nothing.
QString stored(const QString& key)
{
    return settings::GetSetting(keys::AppTitle, keys::Settings, key, QStringLiteral("<missing>"));
}

void store(const QString& key, const QString& value)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, key, value);
}

// Values come in the order left, top, width, height, as text in twips. All four must be given,
// because the loop indexes values by the key list.
void storePlacement(const QStringList& values)
{
    const QList<QLatin1StringView> placementKeys {
        keys::MainLeft, keys::MainTop, keys::MainWidth, keys::MainHeight};
    for (int i = 0; i < placementKeys.size(); ++i)
        store(placementKeys[i], values[i]);
}

} // namespace

class ShellStartupShutdown : public ShellTest
{
};

TEST_F(ShellStartupShutdown, EmptyStoreGivesMaximisedWindowWithBothToolbarsAndFourPanels)
{
    frmMain& main = startMain();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Tallyra"));
    EXPECT_TRUE(main.isMaximized());
    EXPECT_TRUE(main.toolbars().Toolbar1->isVisible());
    EXPECT_TRUE(main.toolbars().Toolbar2->isVisible());
    EXPECT_TRUE(main.menus().mnuViewToolbarMain->isChecked());
    EXPECT_TRUE(main.menus().mnuViewToolbarLimitMarkers->isChecked());
    EXPECT_EQ(main.toolbars().lblMouseFunc->text(), QStringLiteral("Mouse Function: Marker/Limit/Zoom"));
    EXPECT_FALSE(main.toolbars().Toolbar2Button(QStringLiteral("Overlay"))->isChecked());
    EXPECT_FALSE(main.toolbars().Toolbar1Button(QStringLiteral("GoDatabase"))->isEnabled());
    EXPECT_FALSE(main.menus().mnuGoDatabase->isEnabled());
    EXPECT_FALSE(main.toolbars().Text1->isVisible());
    EXPECT_EQ(main.mdiArea()->background().color(), QColor(128, 128, 128));

    const QList<QLabel*> panels {
        Status_Message_Panel, Status_Readout_Panel, Status_Date_Panel, Status_Time_Panel};
    // Starting at -1 lets the first panel sit at x = 0. After that each panel must begin to the
    // right of the previous one's edge, which proves both the order and that none overlap.
    int lastRight = -1;
    for (QLabel* panel : panels) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), main.sbStatusBar());
        EXPECT_GT(panel->x(), lastRight);
        lastRight = panel->geometry().right();
    }
    EXPECT_FALSE(Status_Date_Panel->text().isEmpty());
    EXPECT_FALSE(Status_Time_Panel->text().isEmpty());

    // Lets pending events run before the picture is taken. The picture is for looking at; its
    // saving is not checked.
    QTest::qWait(0);
    main.grab().save(testsupport::artifactsDir() + QStringLiteral("/shell-main.png"));
}

TEST_F(ShellStartupShutdown, StoredToolbarAndMouseSettingsShowAtLoad)
{
    // "True" means hidden here. ToolSetting1 is not stored, yet Toolbar2 is expected to be hidden
    // as well.
    store(keys::ToolSetting, QStringLiteral("True"));
    store(keys::RightMouseFunc, QStringLiteral("2"));
    frmMain& main = startMain();
    EXPECT_FALSE(main.toolbars().Toolbar1->isVisible());
    EXPECT_FALSE(main.toolbars().Toolbar2->isVisible());
    EXPECT_FALSE(main.menus().mnuViewToolbarMain->isChecked());
    EXPECT_FALSE(main.menus().mnuViewToolbarLimitMarkers->isChecked());
    EXPECT_EQ(main.toolbars().lblMouseFunc->text(), QStringLiteral("Mouse Function: Plot Overlaying"));
    QAction* overlay = main.toolbars().Toolbar2Button(QStringLiteral("Overlay"));
    EXPECT_TRUE(overlay->isChecked());
    // A checked button shows the image that follows its design image.
    EXPECT_EQ(MainToolbars::image(overlay), MainToolbars::designImage(overlay) + 1);
}

TEST_F(ShellStartupShutdown, PlacementInTwipsGivesOuterGeometryInPixels)
{
    // At 15 twips to a pixel, 1500, 1200, 9000 and 7050 become 100, 80, 600 and 470. The size is
    // that of the frame, title bar included, so frameGeometry is compared and not geometry.
    storePlacement({"1500", "1200", "9000", "7050"});
    frmMain& main = startMain();
    EXPECT_FALSE(main.isMaximized());
    // The frame is placed once the platform has framed the window.
    testsupport::waitFor([&main] { return main.frameGeometry() == QRect(100, 80, 600, 470); });
    // The wait's result is dropped, so this check reports the actual rectangle if the frame never
    // gets there.
    EXPECT_EQ(main.frameGeometry(), QRect(100, 80, 600, 470));
}

TEST_F(ShellStartupShutdown, JunkPlacementFallsBackToDefaultsAndMaximises)
{
    // One unreadable value is enough: the left edge is text, while the other three are valid
    // numbers.
    storePlacement({"left", "1000", "6500", "6500"});
    EXPECT_TRUE(startMain().isMaximized());
}

TEST_F(ShellStartupShutdown, ExitSavesPlacementToolbarsAndMouseFunction)
{
    storePlacement({"1500", "1200", "9000", "7050"});
    frmMain& main = startMain();
    QSignalSpy ended(&main, &frmMain::programEnded);
    // Hides Toolbar2 alone, so the two toolbar keys must end up different: "False" for the shown
    // Toolbar1 and "True" for the hidden Toolbar2.
    choose(
        main, {main.menus().mnuView, main.menus().mnuViewToolbar}, main.menus().mnuViewToolbarLimitMarkers);
    EXPECT_FALSE(main.toolbars().Toolbar2->isVisible());
    EXPECT_FALSE(main.menus().mnuViewToolbarLimitMarkers->isChecked());

    choose(main, {main.menus().mnuFile}, main.menus().mnuFileExit);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(stored(keys::ToolSetting), QStringLiteral("False"));
    EXPECT_EQ(stored(keys::ToolSetting1), QStringLiteral("True"));
    EXPECT_EQ(stored(keys::RightMouseFunc), QStringLiteral("1"));
    // The window was not moved, so pixels must turn back into the same twips: 100 * 15 = 1500 and
    // 470 * 15 = 7050.
    EXPECT_EQ(stored(keys::MainLeft), QStringLiteral("1500"));
    EXPECT_EQ(stored(keys::MainTop), QStringLiteral("1200"));
    EXPECT_EQ(stored(keys::MainWidth), QStringLiteral("9000"));
    EXPECT_EQ(stored(keys::MainHeight), QStringLiteral("7050"));
}

TEST_F(ShellStartupShutdown, ExitWhileMinimisedKeepsPlacementKeys)
{
    storePlacement({"1500", "1200", "9000", "7050"});
    store(keys::RightMouseFunc, QStringLiteral("2"));
    frmMain& main = startMain();
    main.showMinimized();
    // Moves the minimised window so that saving its position would overwrite the stored 1500. Only
    // the placement is held back; the toolbar and mouse keys are still written.
    main.move(0, 0);
    main.close();
    EXPECT_TRUE(main.hasEnded());
    EXPECT_EQ(stored(keys::MainLeft), QStringLiteral("1500"));
    EXPECT_EQ(stored(keys::MainHeight), QStringLiteral("7050"));
    EXPECT_EQ(stored(keys::RightMouseFunc), QStringLiteral("2"));
    EXPECT_EQ(stored(keys::ToolSetting), QStringLiteral("False"));
    EXPECT_EQ(stored(keys::ToolSetting1), QStringLiteral("False"));
}

TEST_F(ShellStartupShutdown, WindowThatRefusesToCloseCancelsTheExit)
{
    frmMain& main = startMain();
    QSignalSpy ended(&main, &frmMain::programEnded);
    FixtureWindow* keeper = openWindow(WindowKind::NewPEGraph);
    keeper->refuseClose = true;
    openWindow(WindowKind::NewPESmith);

    choose(main, {main.menus().mnuFile}, main.menus().mnuFileExit);
    EXPECT_EQ(ended.count(), 0);
    // The keeper's closeEvent sets this back to 0. The exit stops before any setting is saved, so
    // ToolSetting is still missing.
    EXPECT_EQ(App_Closing, 0);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(keeper->isVisible());
    EXPECT_EQ(stored(keys::ToolSetting), QStringLiteral("<missing>"));

    // The same window now agrees, which shows that a cancelled exit leaves the program able to end
    // later.
    keeper->refuseClose = false;
    choose(main, {main.menus().mnuFile}, main.menus().mnuFileExit);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
    EXPECT_EQ(App_Main::AnySmithWindowOpen(), 0);
    EXPECT_EQ(stored(keys::ToolSetting), QStringLiteral("False"));
}

TEST_F(ShellStartupShutdown, SlotLeftInUseSkipsTheSettingsButStillEnds)
{
    frmMain& main = startMain();
    QSignalSpy ended(&main, &frmMain::programEnded);
    // Takes a slot without making a window, so no closeEvent will ever release it. The pool still
    // counts it as in use when the main window closes.
    App_Main::AllocateWindowSlot(WindowKind::GSMGraph);
    main.close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(stored(keys::ToolSetting), QStringLiteral("<missing>"));
    // Closing a second time must not emit programEnded again.
    main.close();
    EXPECT_EQ(ended.count(), 1);
}
