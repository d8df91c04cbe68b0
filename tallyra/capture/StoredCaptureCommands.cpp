#include "StoredCaptureCommands.h"

#include "StoredPlotCapture.h"

#include <RequestValues.h>
#include <TraceStore.h>
#include <frmMain.h>

namespace {

void capture(double toStore, double toDatFiles)
{
    // The captured traces are fresh: their dates take the stored form and a single limit
    // stands at the value the instrument gave.
    Fresh_Trace_Flag = 1.0;
    Limit_Value_Source = 1.0;
    Capture_To_Store = toStore;
    Capture_To_Dat_Files = toDatFiles;
    Save_Selected_As_Dat = 0;
    qint16 toDatabase = 0;
    KorvCapture::Capture_Plots(toDatabase);
    Public_Trace_Header[0].OperatorName = QStringLiteral("-");
}

} // namespace

namespace KorvCapture {

void Connect_Stored_Commands(frmMain& main)
{
    QObject::connect(main.menus().mnuCaptureMultiple, &QAction::triggered, &main, [] { capture(0, 0); });
    QObject::connect(main.menus().mnuCapturedatfiles, &QAction::triggered, &main, [] { capture(1.0, 1.0); });
}

} // namespace KorvCapture
