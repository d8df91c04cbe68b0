/*
 * Brings the program up and takes it down. Main makes the application object and registers the
 * file opener, StartUp prepares the shared globals and builds the main window, and the event loop
 * then runs until that window reports its end. Other modules join in through hook lists and the
 * opener, which count only if registered before start-up reads them. The order of steps in StartUp
 * matters, since later ones use the window and folder that earlier ones set up.
 */
#include "App_Main.h"

#include "ProgramInfo.h"
#include "ShellState.h"
#include "StatusPanels.h"
#include "ToolbarImages.h"
#include "WindowPools.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include <APIDeclares.h>
#include <CaptureState.h>
#include <FramedWindows.h>
#include <OpenDialog.h>
#include <ProgramIdentity.h>
#include <ProgramSettings.h>
#include <ProgressDialogAccess.h>
#include <RecentFiles.h>
#include <SaTraceLayout.h>
#include <SettingKeys.h>
#include <SettingsRefusal.h>
#include <TraceStore.h>
#include <algorithm>
#include <frmInProgress.h>
#include <vector>

namespace App_Main {

namespace {

// Turns null by itself when the window is deleted, so MainWindow() never hands out a dangling
// pointer.
QPointer<frmMain> theMainWindow;
CommandLineOpener commandLineOpener;

void createPublicTraceStore()
{
    Public_Trace_Header.fill(TraceHeader {});
    // Each store is filled as one run of TraceSlots * TracePoints doubles from its first element,
    // so its rows have to lie back to back.
    for (auto* store : {Public_Trace_Freq, Public_Trace_Mag, Public_Trace_Phase})
        std::fill(&store[0][0], &store[0][0] + TraceSlots * TracePoints, 0.0);
    Marker_Button_Images.fill(0);
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

void SetCommandLineOpener(CommandLineOpener opener)
{
    commandLineOpener = std::move(opener);
}

frmMain* MainWindow()
{
    return theMainWindow;
}

namespace {

// The hooks of the code that adds to the main window.
std::vector<MainWindowHook>& mainWindowHooks()
{
    // Made on first use, so a static object in another source file can register before main()
    // whatever the initialisation order.
    static std::vector<MainWindowHook> hooks;
    return hooks;
}

std::vector<CloseRequestHook>& closeRequestHooks()
{
    static std::vector<CloseRequestHook> hooks;
    return hooks;
}

} // namespace

void AddMainWindowHook(MainWindowHook hook)
{
    mainWindowHooks().push_back(std::move(hook));
}

void AddCloseRequestHook(CloseRequestHook hook)
{
    closeRequestHooks().push_back(std::move(hook));
}

void RunCloseRequestHooks()
{
    for (const CloseRequestHook& hook : closeRequestHooks())
        hook();
}

void SetProgramIdentity()
{
    ui::SetProgramIdentity(ProgramTitle, QStringLiteral("tallyra"));
}

frmMain* CreateMainWindow()
{
    auto* main = new frmMain;
    // Set before the load and the hooks below, so MainWindow() already answers while they run.
    theMainWindow = main;
    setInProgress(new frmInProgress(Capture_State, main, AbortStyle::interruptProcess(CAPTURE_ABORT)));
    main->MDIForm_Load();
    main->toolbars().Set_Flat_Toolbars();
    main->toolbars().Toolbar1Button(QStringLiteral("GoDatabase"))->setEnabled(false);
    main->menus().mnuGoDatabase->setEnabled(false);
    CreateStatusPanels(main->sbStatusBar());
    for (const MainWindowHook& hook : mainWindowHooks())
        hook(*main);
    return main;
}

frmMain* StartUp(const QStringList& arguments)
{
    createPublicTraceStore();
    SetProgramIdentity();
    ui::KeepWindowsOnScreen();
    App_Closing = 0;
    ui::TellWhenSettingsAreRefused(keys::AppTitle, ProgramTitle);
    ui::TellWhenSettingsAreNotWritten();
    // Follows the two reporters above, so that they are in place while the settings load.
    LoadSettings();
    if (Splash_Screen == 1)
        ShowSplash();

    frmMain* main = CreateMainWindow();
    MsgBox_Title = ProgramTitle;
    Initial_Baud = 9600;
    Capture_State = CAPTURE_IDLE;

    // A relative path on the command line names a file of the folder the user started in.
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(ProgramFolder());
    ResetWindowPools();
    // Only now that the main window is known can its File menu take the stored list.
    Show_Recent_Files();
    // The upload records take their frequency and level divisors from the family-10 layout.
    KorvCapture::Set_SA_Layout(10, Upload_Layout, {});

    APIDeclares::Wait_ms(1000);
    main->show();
    // The wait handles events, so the user can already close the main window here; hence the
    // hasEnded() test before the opener runs.
    while (Splash_Showing != 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const QString commandLine = arguments.join(QLatin1Char(' '));
    if (!commandLine.isEmpty() && commandLineOpener && !main->hasEnded())
        commandLineOpener(commandLine, startFolder);
    return main;
}

int Main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The program ends through the main window's unload only.
    QApplication::setQuitOnLastWindowClosed(false);
    SetCommandLineOpener(File_IO::Open_Command_Line);
    frmMain* main = StartUp(QApplication::arguments().mid(1));
    // An end during StartUp came before the connection below and would go unheard, leaving exec()
    // waiting.
    if (main->hasEnded())
        return 0;
    QObject::connect(main, &frmMain::programEnded, &application, [] { QCoreApplication::exit(0); });
    const int result = QApplication::exec();
    // Deleted while the application object still exists, as Qt widgets must not outlive it.
    delete main;
    return result;
}

} // namespace App_Main
