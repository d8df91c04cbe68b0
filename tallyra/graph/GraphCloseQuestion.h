#pragma once

#include <QtGlobal>

#include <TraceWindow.h>
#include <functional>

struct DocState;

// The question a graph window asks before it closes with changes not yet saved: nothing is
// asked when the slot is unmodified or the question is switched off (Unsaved_Prompt 0). Yes
// saves, and the window closes only when the save succeeded; Cancel, the box's close button
// and a failed save keep it open and call off a program shutdown; "No to All" switches the
// question off for the rest of the run.
CloseAnswer askToSaveChanges(TraceWindow& window, const DocState* state);

// What every close of a chart window does first: lets pending window messages run and makes the
// window the main window's active child, so that a save works on it.
void prepareToClose(TraceWindow& window);
// Yes to saving before the close: saves the active window; the window closes only when the save
// returned 1, any other result keeps it open and calls off a program shutdown.
CloseAnswer saveBeforeClose(TraceWindow& window);

// The save that Yes runs on the active window: 1 saved, any other result not saved. The
// program's save in Save mode unless another is set; an empty routine restores it.
using SaveRoutine = std::function<qint16()>;
void setGraphSaveRoutine(SaveRoutine routine);
