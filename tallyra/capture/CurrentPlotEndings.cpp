/*
 * Ends a capture: finish takes the Ending from converse, runs the matching clean-up and then
 * clears the capture flags for all endings. The normal, abort and error ends send a switched
 * instrument back to the initial speed, close the port and return state, menus and pointer to
 * idle. They differ in their order and in what the user sees.
 */
#include "CaptureGlobals.h"
#include "CaptureScreen.h"
#include "CurrentPlotRun.h"

#include <App_Main.h>
#include <CaptureState.h>
#include <MessageBox.h>
#include <OperationSteps.h>
#include <ProgressDialogAccess.h>
#include <RequestValues.h>
#include <SerialComm.h>
#include <ShellState.h>
#include <frmInProgress.h>
#include <frmMain.h>

namespace KorvCapture {

namespace {

void backToIdle()
{
    Capture_State = CAPTURE_IDLE;
    Set_Capture_Menus_Enabled(true);
}

} // namespace

void CurrentPlotRun::finish(Ending ending)
{
    switch (ending) {
    case Ending::PortNotOpened:
        ui::MsgBox(QStringLiteral("Plot Capture cannot continue.\rPlease check your COM port settings."),
            ui::vbCritical + ui::vbMsgBoxSetForeground, MsgBox_Title);
        Capture_State = CAPTURE_IDLE;
        Set_Capture_Pointer(CapturePointer::Arrow);
        Set_Capture_Menus_Enabled(true);
        break;
    case Ending::Normal:
        normalEnd();
        break;
    case Ending::Abort:
        abortEnd();
        break;
    case Ending::Error:
        errorEnd();
        break;
    }
    // No later capture or database load may take these for its own trace.
    Current_Plot_Capture = CURRENT_NONE;
    Spectrogram_Flag = 0;
    Linked_Trace_Capture = 0;
}

void CurrentPlotRun::normalEnd()
{
    // After a speed switch, the result of switching back replaces lastResult_, so an earlier read
    // failure no longer counts. The line settings are applied only if that result is good.
    if (speedSwitched_)
        lastResult_ = SerialComm::Set_Baud_Rate(Comm_Control, Initial_Baud) == 1 ? LINK_OK : LINK_FAILED;
    if (lastResult_ == LINK_OK)
        Comm_Control.setSettings(InitialLineSettings);
    SerialComm::Close_Port(Comm_Control);
    backToIdle();
    Show_Capture_Status(QString());
    Set_Capture_Pointer(CapturePointer::Default);
}

void CurrentPlotRun::abortEnd()
{
    showAborting();
    shutDownLink();
    // Idle is set before the main window is closed, so whatever the close triggers no longer finds
    // Capture_State busy.
    Capture_State = CAPTURE_IDLE;
    App_Main::HideInProgress();
    if (App_Closing == -1) {
        if (frmMain* main = App_Main::MainWindow())
            main->close();
    }
    Show_Capture_Status(QString());
    Set_Capture_Pointer(CapturePointer::Default);
    backToIdle();
}

void CurrentPlotRun::errorEnd()
{
    showAborting();
    shutDownLink();
    App_Main::HideInProgress();
    Set_Capture_Pointer(CapturePointer::Default);
    // backToIdle comes after the message, so the menus stay disabled and Capture_State stays busy
    // until MsgBox returns.
    ui::MsgBox(QStringLiteral("Error in serial communication.\rPlot capture ended."),
        ui::vbExclamation + ui::vbMsgBoxSetForeground, MsgBox_Title);
    backToIdle();
}

void CurrentPlotRun::showAborting()
{
    frmInProgress* progress = App_Main::InProgress();
    if (!progress)
        return;
    progress->set_Title(QStringLiteral("Trace Capture"));
    progress->set_Label(QStringLiteral("Aborting process, please wait."));
    progress->set_prog_bar_value(0);
    progress->show();
}

// An abort found before the port opened has nothing to tell the instrument.
void CurrentPlotRun::shutDownLink()
{
    if (!Comm_Control.isOpen())
        return;
    // The order matters: the speed goes back while the port is open, the end of the transfer is
    // sent at the initial settings, and only then does the port close.
    if (speedSwitched_)
        SerialComm::Set_Baud_Rate(Comm_Control, Initial_Baud);
    Comm_Control.setSettings(InitialLineSettings);
    SerialComm::Send_End_Transfer(Comm_Control, 0);
    SerialComm::Close_Port(Comm_Control);
}

} // namespace KorvCapture
