/*
 * Lets tests compose graph windows from typed-in traces and see what was put into the chart.
 * putTrace fills an element of the public store, openTraces opens a window on it, and a
 * RecordingChart can then stand in as the target and log the puts. The program-wide values are
 * reset before and after each test, since they would otherwise carry over to the next.
 */
#include "CompositionFixture.h"

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <GraphWindowFactory.h>
#include <PreferenceValues.h>
#include <RequestValues.h>

bool RecordingChart::putAt(int property, int i, int j, const QVariant& value)
{
    if (refuseAll)
        return false;
    // Logged after the refusal check, so a refused put leaves no entry.
    log.push_back({property, i, j, value});
    return ChartModel::putAt(property, i, j, value);
}

QVariant RecordingChart::getAt(int property, int i, int j) const
{
    if (refuseAll)
        return {};
    return ChartModel::getAt(property, i, j);
}

bool RecordingChart::wasPut(int property, int i) const
{
    return lastPut(property, i).isValid();
}

QVariant RecordingChart::lastPut(int property, int i) const
{
    // Searched from the newest entry back; j is ignored, so puts that differ only in j count as
    // the same.
    for (auto put = log.rbegin(); put != log.rend(); ++put) {
        if (put->property == property && put->i == i)
            return put->value;
    }
    return {};
}

namespace {

void resetCompositionValues()
{
    Fresh_Trace_Flag = 0;
    Redraw_Reset_Flag = 0;
    Units_Combo_Touched = 0;
    Overlay_Drop_Flag = 0;
    Date_Reformat_Request = 0;
    Plot_Date_Order = PlotDateOrder::Unset;
    Captured_Mode_Special = 0;
    Captured_Trace_Mode = 0;
    Current_Plot_Capture = CURRENT_NONE;
    Tower_Info.clear();
    SA_Linear_Unit = 0;
    Impedance_Ohms = 0;
    Units_Conv_From = 0;
    Units_Conv_To = 0;
    Graph_X_Span = 0;
    // A limit line an earlier window drew.
    Displayed_Limit_Value = 0;
    Limit_Line_Shown = 0;
    Footer_Date_Text.clear();
    Footer_Date_Source.clear();
}

} // namespace

void CompositionTest::SetUp()
{
    GraphWindowTest::SetUp();
    resetCompositionValues();
}

void CompositionTest::TearDown()
{
    resetCompositionValues();
    GraphWindowTest::TearDown();
}

// Returns the stored header itself, so a test can still change fields before it opens the window.
TraceHeader& CompositionTest::putTrace(
    int slot, qint16 mode, qint16 family, double start, double stop, const std::vector<double>& values)
{
    TraceHeader& header = Public_Trace_Header[static_cast<std::size_t>(slot)];
    header.MeasMode = mode;
    header.InstrumentFamily = family;
    header.StartFrequency = start;
    header.StopFrequency = stop;
    header.NumPoints = static_cast<qint16>(values.size());
    header.TraceCount = 1;
    header.YStyle = -1;
    header.FreqMultiplierToHz = 1000000;
    for (std::size_t p = 0; p < values.size(); ++p)
        Public_Trace_Mag[slot][p] = values[p];
    return header;
}

frmNewPEGraph* CompositionTest::openTraces(int traces)
{
    // Overwrites the count of 1 set by putTrace, so the traces have to be put first.
    Public_Trace_Header[0].TraceCount = static_cast<qint16>(traces);
    return App_Main::ShowNewGraphWindow(traces);
}

std::vector<double> ramp(double first, double last, int n)
{
    std::vector<double> values;
    // ramp(0, 10, 5) gives 0, 2.5, 5, 7.5, 10. A single point takes first, which avoids dividing
    // by zero.
    for (int p = 0; p < n; ++p)
        values.push_back(n == 1 ? first : first + (last - first) * p / (n - 1));
    return values;
}
