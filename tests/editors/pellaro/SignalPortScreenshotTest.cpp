/*
 * Takes pictures of the COM port menu and the progress dialog and checks what they show.
 * withPopups joins the main window and its popups into one image. The port tests point six
 * environment variables at files before the program starts, then open the menus without blocking.
 * The progress test has a timer watch the dialog while the download runs inside the menu call.
 */
#include "PellaroUnitFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

#include <SettingsStore.h>
#include <frmInProgress.h>
#include <gtest/gtest.h>

namespace {

// Draws the popups over the main window where they stand, as the user sees them, on a canvas
// that holds them all.
QImage withPopups(QWidget& main, std::initializer_list<QWidget*> popups)
{
    // Popups are windows of their own and missing from main.grab(), so all parts are placed by
    // global coordinates. With the main window at x 100 and a popup at x 80, the canvas starts at
    // 80 and the main window is drawn at 20.
    const QPoint origin = main.mapToGlobal(QPoint(0, 0));
    QRect area(origin, main.size());
    for (QWidget* popup : popups)
        area |= QRect(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    QImage shot(area.size(), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawPixmap(origin - area.topLeft(), main.grab());
    // Drawn after the main window and in list order, so a submenu must follow its menu to lie on
    // top.
    for (QWidget* popup : popups)
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - area.topLeft(), popup->grab());
    return shot;
}

// COM 1 and COM 3 map to devices that exist, the other four to none.
class SignalComPorts : public PellaroFixture
{
protected:
    void SetUp() override
    {
        placeMainWindow();
        for (int n = 1; n <= 6; ++n) {
            const QString device = path(QStringLiteral("tty%1").arg(n));
            if (n == 1 || n == 3)
                writeFile(QStringLiteral("tty%1").arg(n), {});
            // Set for all six ports, also those without a file, so that values from the
            // surrounding environment cannot decide the result.
            qputenv(QStringLiteral("TALLYRA_COM%1").arg(n).toLatin1().constData(), device.toLocal8Bit());
        }
    }

    void TearDown() override
    {
        // The program ends before its variables go. They belong to the process and would otherwise
        // reach later tests.
        PellaroFixture::TearDown();
        for (int n = 1; n <= 6; ++n)
            qunsetenv(QStringLiteral("TALLYRA_COM%1").arg(n).toLatin1().constData());
    }

    QAction* comItem(int n) const
    {
        return main->findChild<QAction*>(QStringLiteral("menuOptionsCom(%1)").arg(n));
    }

    QMenu* options() const { return main->findChild<QMenu*>("menuOptions"); }
};

TEST_F(SignalComPorts, OnlyPortsWithADeviceAreOfferedAndTheChosenOneIsTicked)
{
    // Port 2 comes first: it has no device, so its item is ticked but hidden. Port 1 comes last,
    // and its program keeps running for the picture.
    for (const int port : {2, 1}) {
        settings::SaveSetting(QStringLiteral("Pellaro"), QStringLiteral("Settings"),
            QStringLiteral("CommPort"), QString::number(port));
        start();
        // Emitted by hand so that the menu updates its items without being opened.
        emit options()->aboutToShow();
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(comItem(n)->isVisible(), n == 1 || n == 3) << n;
            EXPECT_EQ(comItem(n)->isChecked(), n == port) << n;
        }
        EXPECT_EQ(comItem(4)->text(), "COM 4 ");
        EXPECT_FALSE(main->findChild<QMenu*>("menuOptionsBaudRate")->menuAction()->isVisible());
        if (port == 1)
            break;
        TearDown();
        SetUp();
    }

    QMenu* menu = options();
    const QRect title = main->menuBar()->actionGeometry(menu->menuAction());
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu->popup(main->menuBar()->mapToGlobal(title.bottomLeft()));
    auto* ports = main->findChild<QMenu*>("menuOptionsComPort");
    const QRect item = menu->actionGeometry(ports->menuAction());
    ports->popup(menu->mapToGlobal(item.topRight()));
    ASSERT_TRUE(testsupport::waitFor([&] { return menu->isVisible() && ports->isVisible(); }));
    QStringList offered;
    for (QAction* action : ports->actions())
        if (action->isVisible())
            offered << action->text();
    EXPECT_EQ(offered, (QStringList {"COM 1", "COM 3"}));
    ASSERT_TRUE(
        withPopups(*main, {menu, ports}).save(QDir(testsupport::artifactsDir()).filePath("pellaro-com.png")));
    ports->hide();
    menu->hide();
}

using SignalProgressShot = PellaroUnit;

TEST_F(SignalProgressShot, TheProgressDialogDuringADownload)
{
    pellaro::SignalRecords records;
    for (int n = 1; n <= 40; ++n)
        records.append(pellarotest::record(QStringLiteral("STD %1").arg(n)));
    startUnit("R470H", "3.10", pellarotest::unitBlock(records),
        [](sim::SimConfig& config) { config.pacing = true; });
    start();
    frmInProgress& progress = main->InProgress();
    QString caption;
    // Of the test's own scope: the main window outlives the locals the watch fills.
    QTimer watch;
    // Runs again and again inside triggerMenu below, until the dialog shows the right prompt and
    // the bar has reached 900. It then stops itself, so only one picture is taken.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        const QString label = progress.findChild<QLabel*>("LblPrompt")->text();
        if (!progress.isVisible() || label != "Downloading Signal Standards...")
            return;
        if (progress.findChild<QProgressBar*>("ProgressBar1")->value() < 900)
            return;
        watch.stop();
        caption = progress.windowTitle();
        withPopups(*main, {&progress})
            .save(QDir(testsupport::artifactsDir()).filePath("pellaro-progress.png"));
    });
    // Started before the trigger. An interval of 0 fires on each pass of the event loop.
    watch.start(0);
    triggerMenu("mnuToolsQuery");
    // Fails with an empty caption if the watch never met its conditions.
    EXPECT_EQ(caption, " Remote Communication");
    EXPECT_EQ(active()->table().SS_Count, 40);
}

} // namespace
