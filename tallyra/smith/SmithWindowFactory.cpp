/*
 * Registers how Smith windows are made and turns a trace into a new one. Public slot 0 carries the
 * trace from the source to the new window, so the conversion works on the copy.
 */
#include "SmithWindowFactory.h"

#include "frmNewPESmith.h"

#include <App_Main.h>
#include <ToolsHelpWindowCommands.h>
#include <TraceStore.h>
#include <WindowPools.h>
#include <frmMain.h>

namespace App_Main {

void RegisterSmithWindow()
{
    RegisterWindowFactory(WindowKind::NewPESmith, [] { return new frmNewPESmith; });
    toolscommands::mnuToolsSmith_Convert = ConvertToSmithChart;
}

void ConvertToSmithChart(TraceWindow& source)
{
    source.Copy_Trace_Header_To_Public(0, 0);
    source.Copy_Trace_Data_To_Public(0, 0);
    const qint16 slot = AllocateWindowSlot_NewPESmith();
    WindowPool& pool = Pool(WindowKind::NewPESmith);
    auto* window = qobject_cast<frmNewPESmith*>(pool.Forms(slot));
    if (!window) {
        // Gives the slot back, or it would stay taken with no window in it.
        pool.releaseSlot(QString::number(slot));
        return;
    }
    window->Tag = QString::number(slot);
    // Set before the header is copied below, so that the new window's header gets this title.
    Public_Trace_Header[0].MainTitle = QStringLiteral("Smith Chart");
    window->setWindowTitle(QStringLiteral("Smith Chart(unsaved)"));
    pool.States(slot)->Modified = -1;
    window->Copy_Trace_Header_From_Public(0, 0);
    window->Copy_Trace_Data_From_Public(0, 0);
    window->ConvertDataToRho(0);
    window->Display_Graph_Now(0);
    if (frmMain* main = MainWindow())
        main->showChild(window);
    else
        window->show();
}

} // namespace App_Main
