#include "EndToEndFixture.h"

#include "CaptureTestState.h"

#include <App_Main.h>
#include <CurrentPlotCommands.h>
#include <GraphWindowFactory.h>
#include <PortTransport.h>
#include <StoredCaptureCommands.h>
#include <WindowPools.h>

void EndToEndTest::SetUp()
{
    Reset_Capture_Test_State();
    App_Main::ResetWindowPools();
    App_Main::RegisterGraphWindow();
    App_Main::SetProgramIdentity();
    main = App_Main::CreateMainWindow();
}

void EndToEndTest::showForCaptures()
{
    KorvCapture::Connect_Stored_Commands(*main);
    KorvCapture::Connect_Current_Commands(*main);
    main->show();
}

void EndToEndTest::TearDown()
{
    Close_Capture_Windows();
    delete main;
    App_Main::ResetWindowPools();
    SerialComm::Close_Port(Comm_Control);
    simulator.stop();
}
