#pragma once

#include <TraceHeader.h>

struct GraphTraceStore;
namespace chart {
class ChartControl;
}

// A carrier-to-interference trace whose interference trace is linked to it, from an instrument
// that records the pair.
bool Is_Linked_CI_Trace(const TraceHeader& header);

// Puts every trace of the store into the chart as the subset of its slot: x values spread
// evenly from the trace's start to its stop (the last point exactly at the stop), y values in
// single precision, the rest of the 550 points empty. Single-frequency and RSSI traces count
// points on their x axis. False at the first put the chart refuses; later traces keep what the
// chart held.
bool Load_Trace_Data(chart::ChartControl& chart, GraphTraceStore& store);

// The extremes of the window's own trace as the chart holds it, into Trace_Max_* and
// Trace_Min_*; values of 100 or more after point 0 and values that are not finite take no part.
void Find_Trace_Extremes(const chart::ChartControl& chart, const GraphTraceStore& store);
