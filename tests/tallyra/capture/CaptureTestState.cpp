/*
 * Gives the shared capture globals fixed values and empties the lasting windows, so that one test
 * does not inherit another's state.
 */
#include "CaptureTestState.h"

#include <CaptureState.h>
#include <Identification.h>
#include <ProgramSettings.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <frmCapTraceError.h>
#include <frmPowerMeter.h>

void Reset_Capture_Test_State()
{
    Comm_Port = 1;
    Transfer_Baud = 115200;
    Initial_Baud = 9600;
    MsgBox_Title = QStringLiteral("Tallyra");
    Identify_Retry_Stage = 2.0;
    App_Closing = 0;
    Capture_State = CAPTURE_IDLE;
    // Resets the headers only; the sample arrays keep their contents.
    Public_Trace_Header.fill(TraceHeader {});
}

void Close_Capture_Windows()
{
    KorvCapture::Clear_Capture_Errors();
    CapTraceErrorWindow().hide();
    PowerMeterWindow().hide();
}
