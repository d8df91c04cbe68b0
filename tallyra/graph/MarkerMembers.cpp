/*
 * Connects the graph window's marker, redraw and readout members to the modules that do the work.
 * The window supplies what they need: its trace store, often just the header of slot 0, and its
 * chart from Composition_Chart(). A marker change is written into that header first and then shown
 * by running the whole marker pass again. The readout members that take a reference change the
 * value in place and return 0, so callers must read the argument and not the result.
 */
#include "MarkerFields.h"
#include "MarkerPass.h"
#include "PointLookup.h"
#include "ReadoutUnits.h"
#include "ReferenceLines.h"
#include "SaSideBlock.h"
#include "YAxisTitleLines.h"
#include "frmNewPEGraph.h"

#include <QAction>

#include <App_Main.h>
#include <ChartProperties.h>
#include <MainMenus.h>
#include <frmMain.h>

namespace {

// A marker found off loses the check marks of its peak and valley menu items.
void uncheckSearchItems(int marker)
{
    frmMain* main = App_Main::MainWindow();
    // Without a main window there is no menu to update, and the marker pass goes on.
    if (!main)
        return;
    MainMenus& menus = main->menus();
    // The menu arrays are indexed by the marker number itself, with no subtraction of one.
    const auto index = static_cast<std::size_t>(marker);
    for (QAction* item : {menus.mnuMpeak[index], menus.mnuMValley[index]}) {
        if (item)
            item->setChecked(false);
    }
}

} // namespace

// Turns the result of the pass into -1 for a complete one and 0 for one that stopped early, so 0
// does not mean success here.
qint16 frmNewPEGraph::LoadPEMarkers(qint16 dontDrawNow)
{
    return MarkerPass::LoadPEMarkers(Composition_Chart(), *store_, dontDrawNow, uncheckSearchItems) ? -1 : 0;
}

// A number that is no marker leaves the header as it is, but the pass still runs and the result is
// still true. True therefore does not tell the caller that a flag changed.
bool frmNewPEGraph::set_marker_status(qint16 the_marker_index, bool the_status)
{
    if (isMarkerNumber(the_marker_index))
        markerFields(store_->Local_Trace_Header[0], the_marker_index).on
            = the_status ? MARKER_ON : MARKER_OFF;
    LoadPEMarkers(0);
    return true;
}

bool frmNewPEGraph::Get_Marker_Status(qint16 the_marker_index)
{
    return isMarkerNumber(the_marker_index)
        && markerFields(store_->Local_Trace_Header[0], the_marker_index).on == MARKER_ON;
}

// Gives 0 for a number that is no marker. As 0 is also the first data point, the caller has to
// check the number if the difference matters.
qint16 frmNewPEGraph::DereferenceMarker(qint16 the_marker_index)
{
    return isMarkerNumber(the_marker_index)
        ? markerFields(store_->Local_Trace_Header[0], the_marker_index).point
        : qint16(0);
}

qint16 frmNewPEGraph::GetArrayPointGivenPEGraphFreq(qint16 Plotindex, double Freq_In)
{
    return PointLookup::GetArrayPointGivenPEGraphFreq(*store_, Plotindex, Freq_In);
}

double frmNewPEGraph::GetFreqGivenArrayPoint(qint16 Plotindex, qint16 arraypoint)
{
    return PointLookup::GetFreqGivenArrayPoint(*store_, Plotindex, arraypoint);
}

void frmNewPEGraph::DisplayGraph_Sub()
{
    Compose_YAxis_Title_And_Model_Lines(Composition_Chart(), store_->Local_Trace_Header[0]);
}

void frmNewPEGraph::DisplayGraph_Sub1()
{
    chart::ChartControl& chart = Composition_Chart();
    chart.put(chart::Tag, Tag);
    chart.put(chart::PEactions, chart::ActionReinitialise);
    Update_Toolbar();
    ReferenceLines::drawAtRedrawEnd(chart, store_->Local_Trace_Header[0]);
}

void frmNewPEGraph::DisplayGraph_Sub2()
{
    Compose_Spectrum_Side_Block(Composition_Chart(), *store_);
}

double frmNewPEGraph::MWReadoutFunction(double& mkr_value)
{
    ReadoutUnits::MWReadoutFunction(store_->Local_Trace_Header[0], mkr_value);
    return 0;
}

double frmNewPEGraph::MWReadoutFunctionLinear(double& mkr_value)
{
    ReadoutUnits::MWReadoutFunctionLinear(store_->Local_Trace_Header[0], mkr_value);
    return 0;
}

double frmNewPEGraph::MWReadoutDeltaFunction(double& theValue)
{
    ReadoutUnits::MWReadoutDeltaFunction(store_->Local_Trace_Header[0], theValue);
    return 0;
}

// The second argument is ignored; among these wrappers only AFConvertUnit passes an impedance on.
double frmNewPEGraph::AFFunction(double& mkr_value, double)
{
    ReadoutUnits::AFFunction(store_->Local_Trace_Header[0], mkr_value);
    return 0;
}

double frmNewPEGraph::AFDELTAFunction(double& mkr_value, double)
{
    ReadoutUnits::AFDELTAFunction(store_->Local_Trace_Header[0], mkr_value);
    return 0;
}

double frmNewPEGraph::AFConvertUnit(double& mkr_value, double impedval)
{
    ReadoutUnits::AFConvertUnit(mkr_value, impedval);
    return 0;
}

double frmNewPEGraph::MWReadoutUnit(double& mkr_value)
{
    ReadoutUnits::MWReadoutUnit(store_->Local_Trace_Header[0], mkr_value);
    return 0;
}

double frmNewPEGraph::ReadoutFunction5093F_W(double limit)
{
    return ReadoutUnits::ReadoutFunction5093F_W(limit);
}

double frmNewPEGraph::ReadoutFunction5093F_V(double limit)
{
    return ReadoutUnits::ReadoutFunction5093F_V(limit);
}
