#pragma once

#include "TraceHeader.h"

// Marker indices from a file must stay inside the trace's points, whatever the file says:
// MarkerPoint1 to 6 are clamped into 0 .. NumPoints - 1 (0 for a trace without points).
void clampMarkerPoints(TraceHeader& header);
