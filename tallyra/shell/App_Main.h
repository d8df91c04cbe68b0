#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class frmMain;

namespace App_Main {

// The program's entry: start-up, then the event loop until the main window ends the program.
int Main(int argc, char** argv);

// Start-up with the application object already made: builds the shared state, loads the
// settings, shows the splash screen, makes the main window and fills its recent-file list, shows
// it, waits for the splash to close and hands the command line to the opener. Returns the main
// window.
frmMain* StartUp(const QStringList& arguments);

// Gives the process Tallyra's name, desktop entry and icon, as start-up does first; the tests that
// build the main window without start-up call it too, so its windows look like the program's.
void SetProgramIdentity();

// Start-up's window steps alone: the main window (loaded, not shown), the progress dialog, the
// Go Database pair disabled and the status panels. Used by StartUp and by tests.
frmMain* CreateMainWindow();

// The main window, nullptr before start-up made it.
frmMain* MainWindow();

// Code outside the shell that adds to the main window (the capture commands) registers here;
// CreateMainWindow runs every hook on the new window, in the order registered.
using MainWindowHook = std::function<void(frmMain&)>;
void AddMainWindowHook(MainWindowHook hook);

// Code that takes its leave when the user closes the main window (the database client's
// farewell to its server) registers here; the close runs every hook, in the order registered,
// once no running operation holds it back and every trace window has agreed to close.
using CloseRequestHook = std::function<void()>;
void AddCloseRequestHook(CloseRequestHook hook);
void RunCloseRequestHooks();

// Opens a trace file named on the command line; registered by the file-opening code.
// startFolder is the current folder at program start, before it became the program folder.
using CommandLineOpener = std::function<void(const QString& commandLine, const QString& startFolder)>;
void SetCommandLineOpener(CommandLineOpener opener);

// The folder of the program's own files.
QString ProgramFolder();

} // namespace App_Main
