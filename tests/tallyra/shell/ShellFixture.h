#pragma once

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <App_Main.h>
#include <Clock.h>
#include <TestSupport.h>
#include <TraceWindow.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmMain.h>
#include <gtest/gtest.h>

// What a fixture trace window answers.
struct FixtureAnswers
{
    qint16 kind = GCT_GRAPH;
    qint16 mode = 0;
    qint16 domain = 0;
    qint16 traces = 1;
    bool plotProps = true;
};

// A small trace window for the shell's tests: answers as configured, counts the calls the
// main window makes, releases its slot when it closes and can refuse to close.
class FixtureWindow : public TraceWindow
{
    Q_OBJECT

public:
    FixtureWindow(WindowKind poolKind, const FixtureAnswers& answers);

    FixtureAnswers answers;
    bool refuseClose = false;
    int copyCalls = 0;
    qint16 lastClipboardFormat = -1;
    int undoCalls = 0;
    double redrawFlagDuringUndo = -1;

    qint16 get_num_traces() override { return answers.traces; }
    bool undo_overlay() override;
    qint16 get_graph_control_type() override { return answers.kind; }
    qint16 get_measurement_domain() override { return answers.domain; }
    qint16 get_measurement_mode() override { return answers.mode; }
    bool ShowPlotProps() override { return answers.plotProps; }
    bool Copy_Graph_To_Clipboard(qint16 Clipboard_format) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowKind poolKind_;
};

// The window kind that a pool's windows report.
qint16 controlTypeOf(WindowKind kind);

// Program state as at start, a private settings folder, scripted answers and a virtual clock.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings loaded, main window made and shown.
    frmMain& startMain();
    // A fixture window of the kind, made through the pool as the openers make windows.
    template<class Window> Window* openWindowOf(WindowKind kind, FixtureAnswers answers)
    {
        App_Main::RegisterWindowFactory(kind, [kind, answers] { return new Window(kind, answers); });
        return static_cast<Window*>(showNewWindow(kind));
    }
    FixtureWindow* openWindow(WindowKind kind, FixtureAnswers answers)
    {
        return openWindowOf<FixtureWindow>(kind, answers);
    }
    FixtureWindow* openWindow(WindowKind kind)
    {
        return openWindow(kind, FixtureAnswers {controlTypeOf(kind)});
    }

    // Allocates a slot of the kind from its pool, names the window after it and shows it.
    TraceWindow* showNewWindow(WindowKind kind);

    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    timing::VirtualClock clock_;
    std::unique_ptr<timing::ScopedClock> scopedClock_;
    QPointer<frmMain> main_;
};

// Drops a top-level menu down with a click on the menu bar, as a user does.
void dropDown(frmMain& main, QMenu* menu);
// Drops the menus of the path down one after the other and clicks the item in the last one.
void choose(frmMain& main, const QList<QMenu*>& path, QAction* item);
// Closes an open drop-down with Esc presses.
void closeMenus(frmMain& main);
// Runs the action once the event loop is running (inside a modal dialog's exec, for instance).
void whenIdle(std::function<void()> action);

// Runs the action once on the first visible modal dialog of the type that open() shows, then
// rejects the dialog when it is still open; false when no such dialog was shown.
template<class Dialog>
bool whileModalShown(const std::function<void()>& open, const std::function<void(Dialog&)>& action)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        ran = true;
        action(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return ran;
}
