#pragma once

#include "TraceStore.h"

#include <span>

// The x value (frequency or distance) that an export or a store gives for a marker: the trace's
// x at the marker's point. The marker's own x field holds it only once a peak, a drag or a
// capture placed the marker; a .dat file does not carry M3 to M6, and a marker switched on from
// the toolbar comes on where its point lies. kept stands where the point lies outside the store.
double markerX(std::span<const double, TracePoints> xs, qint16 point, double kept);
