#pragma once

#include <QtGlobal>

struct GraphTraceStore;

// Data point <-> x value of one trace of a window's store, in constant time: the point is
// estimated from the first and last x as if the points were evenly spaced, then moved to the
// estimate's upper neighbour when that one is nearer. Never an index outside the trace: a trace
// of no points gives 0, one claiming more than the store holds is read on the store's points.
namespace PointLookup {

qint16 GetArrayPointGivenPEGraphFreq(const GraphTraceStore& store, qint16 Plotindex, double Freq_In);
// The x value of the point; 0.0 for a point or a slot outside the trace.
double GetFreqGivenArrayPoint(const GraphTraceStore& store, qint16 Plotindex, qint16 arraypoint);

} // namespace PointLookup
