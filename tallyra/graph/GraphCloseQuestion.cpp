/*
 * Decides whether a chart window may close while it holds unsaved changes. askToSaveChanges first
 * makes the window active, then asks, and a Yes goes through saveBeforeClose to a replaceable save
 * routine. That order matters because the routine takes no window and works on the active one.
 */
#include "GraphCloseQuestion.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

#include <App_Main.h>
#include <Msgboxfrm.h>
#include <ProgramSettings.h>
#include <SaveTraceFile.h>
#include <ShellState.h>
#include <ToolWindow.h>
#include <TraceWindow.h>
#include <WindowPools.h>
#include <frmMain.h>
#include <frmTip.h>

namespace {

SaveRoutine programSave()
{
    return [] { return File_IO::Save_Trace_File(0); };
}

SaveRoutine& saveRoutine()
{
    // Created on first use and returned by reference, so setGraphSaveRoutine can replace it in
    // place.
    static SaveRoutine routine = programSave();
    return routine;
}

// The save routine works on the active window, so the closing window becomes it first.
void makeActive(TraceWindow& window)
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    // A window that does not sit directly in an MDI frame leaves the active window unchanged.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        main->mdiArea()->setActiveSubWindow(frame);
}

} // namespace

void prepareToClose(TraceWindow& window)
{
    // Pending events run before the activation, so they cannot move the focus away after it.
    QCoreApplication::processEvents();
    makeActive(window);
}

CloseAnswer saveBeforeClose(TraceWindow& window)
{
    App_Main::ShowFileVersionWarning(&window);
    if (saveRoutine()() == 1)
        return CloseAnswer::Close;
    App_Closing = 0;
    return CloseAnswer::Keep;
}

void setGraphSaveRoutine(SaveRoutine routine)
{
    saveRoutine() = routine ? std::move(routine) : programSave();
}

CloseAnswer askToSaveChanges(TraceWindow& window, const DocState* state)
{
    prepareToClose(window);
    // Modified is read after prepareToClose, so a change made by a pending event still counts.
    if (Unsaved_Prompt == 0 || !state || state->Modified == 0)
        return CloseAnswer::Close;

    Msgboxfrm& box = App_Main::SaveChangesBox();
    box.setWindowTitle(window.windowTitle());
    // The box's own close button answers Cancel, never an earlier question's answer; so does
    // anything that is not one of its buttons.
    switch (ui::ExecBesideToolWindows(box)) {
    case SAVE_YES:
        return saveBeforeClose(window);
    case SAVE_NO:
        return CloseAnswer::Close;
    case SAVE_NO_TO_ALL:
        QCoreApplication::processEvents();
        // Just the value 1 is switched off; another nonzero setting stays and the question keeps
        // coming.
        if (Unsaved_Prompt == 1)
            Unsaved_Prompt = 0;
        return CloseAnswer::CloseQuietly;
    default:
        App_Closing = 0;
        return CloseAnswer::Keep;
    }
}
