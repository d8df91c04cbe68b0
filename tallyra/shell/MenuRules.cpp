/*
 * Works out which menu items are enabled, without touching the menus. openWindows takes a snapshot
 * of the window pools, and the other rules depend only on that snapshot, the active window and the
 * public record passed in. Result fields start as false, so an early empty return switches a whole
 * group off.
 */
#include "MenuRules.h"

#include "TraceWindow.h"
#include "WindowPools.h"

#include <OneOf.h>
#include <TraceHeader.h>
#include <array>

namespace menurules {

namespace {

constexpr qint16 MeasurementMode_RSSI = 59;
constexpr qint16 MeasurementMode_PowerMonitor = 65;

} // namespace

OpenWindows openWindows()
{
    OpenWindows open;
    open.graphOrSmith = App_Main::AnyGraphWindowOpen() != 0 || App_Main::AnySmithWindowOpen() != 0;
    open.host = App_Main::AnyTraceWindowOpen() != 0;
    return open;
}

FileItems fileItems(const OpenWindows& open)
{
    const bool any = open.any();
    // The values go by position: export and save to database need a graph or Smith window, the
    // other four any open window.
    return FileItems {any, any, any, open.graphOrSmith, open.graphOrSmith, any};
}

EditItems editItems(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord)
{
    EditItems items;
    if (open.any()) {
        items.undoPlotOverlay = active && active->get_num_traces() >= 1;
        items.copy = true;
    }
    // Comes last so that it overrides the trace count; copy is not affected.
    if (publicRecord.MeasMode == MeasurementMode_RSSI)
        items.undoPlotOverlay = false;
    return items;
}

ViewItems viewItems(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord)
{
    if (!open.any() || isOneOf(publicRecord.MeasMode, {MeasurementMode_RSSI, 147, 148}))
        return {};
    return ViewItems {active && active->ShowPlotProps(), true};
}

bool uploadEnabled(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord)
{
    if (!open.any())
        return false;
    const qint16 mode = publicRecord.MeasMode;
    // Plots over nanoseconds are refused only in modes 4 and 0.
    if (publicRecord.XUnit == QStringView(u"ns") && (mode == 4 || mode == 0))
        return false;
    if (mode == MeasurementMode_PowerMonitor)
        return false;
    if (!active)
        return false;
    const qint16 kind = active->get_graph_control_type();
    return kind != GCT_POWER_METER && kind != GCT_EVDO;
}

ToolsItems toolsItems(const OpenWindows& open, TraceWindow* active)
{
    if (!open.any() || !active)
        return {};
    // The distance domain is tested before the mode: mode 0 there gives only the marker items,
    // while in another domain it gives all four.
    if (active->get_measurement_domain() == DOMAIN_DISTANCE)
        return ToolsItems {false, false, true, true};
    const qint16 mode = active->get_measurement_mode();
    if (isOneOf(mode, {0, 1, 4}))
        return ToolsItems {true, true, true, true};
    if (isOneOf(mode, {MeasurementMode_RSSI, 64, 96, 112, 144, 145, 146, 147, 148}))
        return {};
    return ToolsItems {false, false, true, true};
}

} // namespace menurules
