/*
 * Assembles the program from its parts and then hands control to App_Main::Main. The chart
 * windows, command hooks, close hook and capture database are all put in place first, so Main
 * finds them when it starts. A new command group needs its hook added in the same stretch.
 */
#include "App_Main.h"

#include <CurrentPlotCommands.h>
#include <DatabaseCommands.h>
#include <DatabaseOpen.h>
#include <DtfCommands.h>
#include <GraphWindowFactory.h>
#include <PlotHostFactory.h>
#include <PlotPropsCommands.h>
#include <PrintCommands.h>
#include <SmithWindowFactory.h>
#include <StoredCaptureCommands.h>
#include <UploadCommands.h>

int main(int argc, char** argv)
{
    App_Main::RegisterGraphWindow();
    App_Main::RegisterSmithWindow();
    App_Main::RegisterPlotHostWindows();
    App_Main::AddMainWindowHook(KorvCapture::Connect_Current_Commands);
    App_Main::AddMainWindowHook(KorvCapture::Connect_Upload_Commands);
    App_Main::AddMainWindowHook(KorvCapture::Connect_Stored_Commands);
    App_Main::AddMainWindowHook(dtfcommands::Connect_Dtf_Commands);
    App_Main::AddMainWindowHook(plotpropscommands::Connect_PlotProps_Commands);
    App_Main::AddMainWindowHook(printcommands::Connect_Print_Commands);
    App_Main::AddMainWindowHook(Database::Connect_Database_Commands);
    App_Main::AddCloseRequestHook(Database::Say_Farewell);
    Database::Install_Capture_Database();
    // Main's result becomes the exit code of the process.
    return App_Main::Main(argc, argv);
}
