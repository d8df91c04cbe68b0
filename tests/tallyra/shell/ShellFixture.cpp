/*
 * Drives the shell through mouse and key events and supplies the trace window its tests open.
 * SetUp and TearDown put the shared globals and window pools back to their start values around
 * each test. startMain must run before showNewWindow, which takes a slot, writes it to Tag and
 * shows the window through main_. closeEvent later frees the slot named in Tag.
 */
#include "ShellFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <CaptureState.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <frmSplash.h>

FixtureWindow::FixtureWindow(WindowKind poolKind, const FixtureAnswers& answers)
    : answers(answers)
    , poolKind_(poolKind)
{
    resize(200, 120);
    if (poolKind == WindowKind::NewPowerMeter)
        PowerMeter_Form_Loaded = 0;
}

bool FixtureWindow::undo_overlay()
{
    ++undoCalls;
    // Copied during the call, since the global may have changed by the time a test looks.
    redrawFlagDuringUndo = Redraw_Reset_Flag;
    return true;
}

bool FixtureWindow::Copy_Graph_To_Clipboard(qint16 Clipboard_format)
{
    ++copyCalls;
    lastClipboardFormat = Clipboard_format;
    return true;
}

void FixtureWindow::closeEvent(QCloseEvent* event)
{
    if (refuseClose) {
        // Refusing also calls off a program exit under way, and the slot stays in use.
        App_Closing = 0;
        event->ignore();
        return;
    }
    App_Main::Pool(poolKind_).releaseSlot(Tag);
    event->accept();
}

// Several kinds share one control type, so the kind cannot be worked back from it.
qint16 controlTypeOf(WindowKind kind)
{
    switch (kind) {
    case WindowKind::NewPEGraph:
        return GCT_GRAPH;
    case WindowKind::NewPESmith:
        return GCT_SMITH;
    case WindowKind::GSMGraph:
    case WindowKind::iDenGraph:
    case WindowKind::CSGraph:
    case WindowKind::SpectroGraph:
        return GCT_GSM;
    case WindowKind::NewPECDMA:
        return GCT_CDMA;
    case WindowKind::E1T1Graph:
    case WindowKind::iDenGPSGraph:
        return GCT_E1T1;
    case WindowKind::NewPowerMeter:
        return GCT_POWER_METER;
    case WindowKind::EvDOGraph:
        return GCT_EVDO;
    }
    return 0;
}

void ShellTest::SetUp()
{
    // Tests close the main window, which would otherwise quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    scopedClock_ = std::make_unique<timing::ScopedClock>(clock_);
    Capture_State = CAPTURE_IDLE;
    App_Closing = 0;
    Splash_Showing = 0;
    Public_Trace_Header.fill(TraceHeader {});
    App_Main::ResetWindowPools();
}

void ShellTest::TearDown()
{
    App_Main::CloseSplash();
    // The QPointer is null if startMain never ran or the window is already gone, and deleting null
    // does nothing.
    delete main_.data();
    App_Main::ResetWindowPools();
    Capture_State = CAPTURE_IDLE;
}

frmMain& ShellTest::startMain()
{
    // Settings are read here, so a test must store its keys before calling startMain.
    App_Main::LoadSettings();
    App_Main::SetProgramIdentity();
    main_ = App_Main::CreateMainWindow();
    main_->show();
    main_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main_));
    return *main_;
}

TraceWindow* ShellTest::showNewWindow(WindowKind kind)
{
    const qint16 slot = App_Main::AllocateWindowSlot(kind);
    TraceWindow* window = App_Main::Pool(kind).Forms(slot);
    window->Tag = QString::number(slot);
    window->setWindowTitle(QStringLiteral("Trace %1").arg(slot));
    main_->showChild(window);
    return window;
}

void dropDown(frmMain& main, QMenu* menu)
{
    QMenuBar* bar = main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // A failed ASSERT leaves only this function; the caller carries on.
    ASSERT_TRUE(testsupport::waitFor([menu] { return menu->isVisible(); }))
        << menu->objectName().toStdString();
}

void choose(frmMain& main, const QList<QMenu*>& path, QAction* item)
{
    dropDown(main, path.first());
    // For {mnuView, mnuViewToolbar}, dropDown opens the first and level 1 clicks the second inside
    // it. The path must not be empty.
    for (qsizetype level = 1; level < path.size(); ++level) {
        QMenu* parent = path[level - 1];
        QMenu* submenu = path[level];
        QTest::mouseClick(parent, Qt::LeftButton, {}, parent->actionGeometry(submenu->menuAction()).center());
        ASSERT_TRUE(testsupport::waitFor([submenu] { return submenu->isVisible(); }));
    }
    QMenu* last = path.last();
    QTest::mouseClick(last, Qt::LeftButton, {}, last->actionGeometry(item).center());
}

void closeMenus(frmMain& main)
{
    // Each Esc goes to the innermost popup, so nested menus close one by one.
    while (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    testsupport::waitFor([&main] { return !main.menus().mnuFile->isVisible(); }, 200);
}

void whenIdle(std::function<void()> action)
{
    // Queue this before a blocking exec, whose own event loop then runs it.
    QTimer::singleShot(0, qApp, std::move(action));
}
