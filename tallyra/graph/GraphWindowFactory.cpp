/*
 * Registers the window kind of the graph pool and opens graph windows from it. Registration has to
 * come first, because opening casts the pool's window to frmNewPEGraph and returns null when that
 * fails.
 */
#include "GraphWindowFactory.h"

#include "frmNewPEGraph.h"

#include <App_Main.h>
#include <WindowPools.h>
#include <algorithm>
#include <frmMain.h>

namespace App_Main {

void RegisterGraphWindow()
{
    RegisterWindowFactory(WindowKind::NewPEGraph, [] { return new frmNewPEGraph; });
}

frmNewPEGraph* ShowNewGraphWindow(int traceCount, qint16 drawOption)
{
    const qint16 slot = AllocateWindowSlot_NewPEGraph();
    auto* window = qobject_cast<frmNewPEGraph*>(Pool(WindowKind::NewPEGraph).Forms(slot));
    if (!window)
        return nullptr;
    window->Tag = QString::number(slot);
    const QString designator = Public_Trace_Header[0].Designator.trimmed();
    if (!designator.isEmpty())
        window->setWindowTitle(designator);
    // A count of 0 becomes 1 and a count of 12 becomes 10.
    const int traces = std::clamp(traceCount, 1, TraceSlots);
    for (qint16 i = 0; i < traces; ++i) {
        window->Copy_Trace_Header_From_Public(i, i);
        window->Copy_Trace_Data_From_Public(i, i);
    }
    // The window draws from its own copies, so they have to be filled before this call.
    window->Display_Graph_Now(drawOption);

    frmMain* main = MainWindow();
    if (!main) {
        window->show();
        return window;
    }
    main->showChild(window);
    return window;
}

} // namespace App_Main
