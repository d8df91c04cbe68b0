#pragma once

#include <TraceHeader.h>

// The tests on a trace that choose the composition's path and the y-axis style.

// Spectrum analyser (9), RSSI (59) and tracking generator (10, 11).
bool Is_Spectrum_Type(qint16 measMode);
// The spectrum traces whose right margin holds the reference-level block instead of the overlay
// legend: the spectrum analyser of the newer families, RSSI and the tracking generator.
bool Has_Spectrum_Margin(const TraceHeader& own);
// The linear-bottom test, made on the current public trace: its linear display puts the bottom
// of the y axis at 0.
bool Linear_Bottom_Holds(const TraceHeader& current);
// The volts-style test, made on the window's own trace.
bool Volts_Style_Holds(const TraceHeader& own);
