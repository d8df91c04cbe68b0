/*
 * Starts a current-trace capture from the main window's menu action.
 */
#include "CurrentPlotCommands.h"

#include "CaptureGlobals.h"
#include "CurrentPlotCapture.h"

#include <RequestValues.h>
#include <frmMain.h>

namespace KorvCapture {

namespace {

void mnuCaptureCurrentPlottoScreen_Click()
{
    // These values are set first because the capture runs to its end inside the call; its finish
    // puts Current_Plot_Capture back to CURRENT_NONE.
    Current_Plot_Capture = CURRENT_REQUESTED;
    Fresh_Trace_Flag = 1.0;
    Limit_Value_Source = 1.0;
    Save_Selected_As_Dat = 0;
    Capture_Current_Plot();
}

} // namespace

void Connect_Current_Commands(frmMain& main)
{
    QObject::connect(main.menus().mnuCaptureCurrentPlottoScreen, &QAction::triggered, &main,
        &mnuCaptureCurrentPlottoScreen_Click);
}

} // namespace KorvCapture
