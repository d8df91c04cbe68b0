#pragma once

#include "MarkerReadout.h"

struct GraphTraceStore;

// The readout of a marker relative to its delta reference, in the marker pass.
namespace MarkerDelta {

enum class Outcome
{
    Legend, // the delta legend was composed
    Plain, // the reference was invalid or off: it is dropped (0 written back), the marker is plain
    Failed, // a reference point outside the store or a conversion without a finite value
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    QString legend;
};

// "Mn - Mr: value unit , dx xunit" for marker reading.marker of slot 0 of the store, whose
// reading the plain readout has converted. May switch on, in the window's header, the marker
// that the public current trace names as this marker's reference.
Result deltaLegend(
    GraphTraceStore& store, MarkerReading& reading, const ReadoutFormats& formats, double impedance);

} // namespace MarkerDelta
