/*
 * Makes and ends the main window for the end-to-end tests. Pools are reset before the graph window
 * is registered and the main window made; at the end the capture's windows go before the main
 * window, and the port closes last.
 */
#include "EndToEndFixture.h"

#include "CaptureTestState.h"

#include <App_Main.h>
#include <CurrentPlotCommands.h>
#include <GraphWindowFactory.h>
#include <PortTransport.h>
#include <StoredCaptureCommands.h>
#include <WindowPools.h>

QPointer<frmMain> Open_End_To_End_Main()
{
    Reset_Capture_Test_State();
    App_Main::ResetWindowPools();
    App_Main::RegisterGraphWindow();
    App_Main::SetProgramIdentity();
    return App_Main::CreateMainWindow();
}

void Show_For_Captures(frmMain& main)
{
    KorvCapture::Connect_Stored_Commands(main);
    KorvCapture::Connect_Current_Commands(main);
    main.show();
}

void Close_End_To_End_Main(QPointer<frmMain>& main)
{
    Close_Capture_Windows();
    // QPointer becomes null by itself once the window is gone, and deleting a null one does
    // nothing.
    delete main;
    App_Main::ResetWindowPools();
    SerialComm::Close_Port(Comm_Control);
}
