/*
 * Connects the marker search items and the chart popup to the active trace window. A command
 * passes its wish through shared request arrays, indexed by marker number, and then has the window
 * redraw itself, so the arrays must be set before Display_Graph_Now. The popup's entries are
 * enabled afresh each time it is about to open, because the active window may have changed.
 */
#include "ChartCommands.h"

#include "TraceWindow.h"
#include "frmMain.h"

#include <RequestValues.h>

namespace chartcommands {
namespace {

constexpr qint16 MeasurementMode_SmithChart = 3;
constexpr qint16 MeasurementMode_RSSI = 59;

} // namespace

// Ticks one item of a marker's peak and valley pair and unticks its twin, or clears the item if it
// was ticked. For marker 2 and Peak, slot 2 of both peak arrays becomes 2 and slot 2 of both
// valley arrays becomes 0. The marker must be 1 to 6, as it indexes seven-element arrays.
void markerSearch_Click(frmMain& main, int marker, Search kind)
{
    MainMenus& m = main.menus();
    const bool peak = kind == Search::Peak;
    QAction* item = peak ? m.mnuMpeak[marker] : m.mnuMValley[marker];
    QAction* twin = peak ? m.mnuMValley[marker] : m.mnuMpeak[marker];
    std::array<double, 7>& graphRequest = peak ? Graph_Peak_Request : Graph_Valley_Request;
    std::array<double, 7>& graphOther = peak ? Graph_Valley_Request : Graph_Peak_Request;
    std::array<double, 7>& smithRequest = peak ? Smith_Peak_Request : Smith_Valley_Request;
    std::array<double, 7>& smithOther = peak ? Smith_Valley_Request : Smith_Peak_Request;

    if (item->isChecked()) {
        item->setChecked(false);
    } else {
        item->setChecked(true);
        twin->setChecked(false);
        graphRequest[marker] = marker;
        graphOther[marker] = 0;
        smithRequest[marker] = marker;
        smithOther[marker] = 0;
    }
    if (TraceWindow* active = main.ActiveForm()) {
        active->set_marker_status(static_cast<qint16>(marker), true);
        active->Display_Graph_Now(0);
    }
    // The graph requests live for this one redraw; the Smith window clears its own.
    graphRequest[marker] = 0;
}

void mnuPopup1_Click(frmMain& main)
{
    TraceWindow* active = main.ActiveForm();
    // Without an active window the mode counts as 0, which leaves all five entries enabled. Mode
    // 59 disables all five, mode 3 only the scale and limit entry.
    const qint16 mode = active ? active->Measurement_Mode() : 0;
    const bool dialogs = mode != MeasurementMode_RSSI;
    MainMenus& m = main.menus();
    for (QAction* entry : {m.mnuPopUp1Title, m.mnuPopUp1Display, m.mnuPopUp1Marker, m.mnuPopup1Misc})
        entry->setEnabled(dialogs);
    m.mnuPopUp1ScaleLimit->setEnabled(dialogs && mode != MeasurementMode_SmithChart);
}

void mnuPopUp1UnZoom_Click(TraceWindow* active)
{
    if (!active)
        return;
    Redraw_Reset_Flag = 1.0;
    if (!active->graph_zoomed()) {
        active->Display_Graph_Now(0);
        return;
    }
    // The zoom mark goes before the redraw, so the window already counts as unzoomed while it
    // draws.
    active->set_graph_zoomed(false);
    active->Display_Graph_Now(0);
    Redraw_Reset_Flag = 0;
}

} // namespace chartcommands

void connectChartCommands(frmMain& main)
{
    using namespace chartcommands;
    MainMenus& m = main.menus();
    frmMain* owner = &main;
    for (int marker = 1; marker <= 6; ++marker) {
        for (const Search kind : {Search::Peak, Search::Valley}) {
            QAction* item = kind == Search::Peak ? m.mnuMpeak[marker] : m.mnuMValley[marker];
            item->setCheckable(true);
            QObject::connect(item, &QAction::triggered, owner, [owner, item, marker, kind](bool checked) {
                // The command decides the mark, from the one the item had before the click.
                item->setChecked(!checked);
                markerSearch_Click(*owner, marker, kind);
            });
        }
    }
    QObject::connect(m.mnuPopup1, &QMenu::aboutToShow, owner, [owner] { mnuPopup1_Click(*owner); });
    QObject::connect(m.mnuPopUp1UnZoom, &QAction::triggered, owner,
        [owner] { mnuPopUp1UnZoom_Click(owner->ActiveForm()); });
    // The menu item's command, whatever its enabling at the last drop-down.
    QObject::connect(m.mnuPopUp1PlotInfo, &QAction::triggered, owner,
        [item = m.mnuViewPlotInfo] { emit item->triggered(); });
}
