#pragma once

#include <TraceHeader.h>

// The counts of a header as far as the store holds them: a file or the database may carry any
// value, nothing is read or drawn outside the ten slots of 550 points.
// TraceCount of slot 0 within 1..10.
int Trace_Count_Of(const TraceHeader& own);
// NumPoints of a slot within 0..550.
int Point_Count_Of(const TraceHeader& slot);
