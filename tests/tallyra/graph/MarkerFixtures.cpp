/*
 * Builds the starting state for the marker tests: globals at zero, a synthetic trace in slot 0 and
 * markers placed straight in its header. The chart tests then call runPass, which hands their own
 * chart and store to the marker pass, while the window tests only wrap the reset around the base
 * fixture. Because the globals are shared by the whole program, they are reset both before and
 * after a test.
 */
#include "MarkerFixtures.h"

#include <AmplitudeUnits.h>
#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <MarkerFields.h>
#include <MarkerPass.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <TraceWindow.h>

void resetMarkerGlobals()
{
    QLocale::setDefault(QLocale::c());
    Graph_Peak_Request.fill(0);
    Graph_Valley_Request.fill(0);
    Delta_Ref_Marker_On = 0;
    Marker_Button_Clicked = 0;
    Marker_Readout_Ref = 0;
    Graph_X_Span = 0;
    Overlay_Drop_Flag = 0;
    Captured_Trace_Mode = 0;
    Limit_Linear_Unit.clear();
    Milli_Factor = 0;
    Micro_Factor = 0;
    Nano_Factor = 0;
    Pico_Factor = 0;
    Femto_Factor = 0;
    Trace_Max_Value = 0;
    Trace_Max_Point = 0;
    Trace_Max_Freq = 0;
    Trace_Min_Value = 0;
    Trace_Min_Point = 0;
    Trace_Min_Freq = 0;
    Public_Trace_Header.fill(TraceHeader {});
}

void fillTrace(GraphTraceStore& store, int n, double start, double step, double value)
{
    TraceHeader& h = store.Local_Trace_Header[0];
    h.NumPoints = static_cast<qint16>(n);
    h.StartFrequency = start;
    h.StopFrequency = start + step * (n - 1);
    // NumPoints keeps the requested n even when the store holds fewer points; only the writes stop
    // at TracePoints.
    for (int p = 0; p < n && p < TracePoints; ++p) {
        store.Local_Trace_Freq[0][p] = start + step * p;
        store.Local_Trace_Mag[0][p] = value;
    }
}

void fillReturnLoss(GraphTraceStore& store)
{
    fillTrace(store, 201, 1500, 5);
    TraceHeader& h = store.Local_Trace_Header[0];
    h.InstrumentFamily = 12;
    h.MeasMode = 0;
    h.YUnits = QStringLiteral("dB");
    h.MeasUnit = QStringLiteral("dB");
    h.XUnit = QStringLiteral("MHz");
    h.TraceCount = 1;
    for (int p = 0; p < 201; ++p)
        store.Local_Trace_Mag[0][p] = -10 - p / 100.0;
    store.Local_Trace_Mag[0][40] = -18.25;
    store.Local_Trace_Mag[0][60] = -9.5;
}

void markerOnAt(TraceHeader& header, int n, int point, int deltaRef)
{
    // The fields refer into the header, so assigning to them changes the header itself.
    MarkerFields fields = markerFields(header, n);
    fields.on = MARKER_ON;
    fields.point = static_cast<qint16>(point);
    fields.deltaRef = static_cast<qint16>(deltaRef);
}

void MarkerChartTest::SetUp()
{
    resetMarkerGlobals();
}

void MarkerChartTest::TearDown()
{
    resetMarkerGlobals();
}

bool MarkerChartTest::runPass(qint16 dontDrawNow)
{
    // markersOff grows with each pass and is not emptied between two passes of one test.
    return MarkerPass::LoadPEMarkers(chart, *store, dontDrawNow, [this](int n) { markersOff.push_back(n); });
}

void MarkerWindowTest::SetUp()
{
    resetMarkerGlobals();
    GraphWindowTest::SetUp();
}

void MarkerWindowTest::TearDown()
{
    // The base tears down first, while the globals still hold the test's values.
    GraphWindowTest::TearDown();
    resetMarkerGlobals();
}
