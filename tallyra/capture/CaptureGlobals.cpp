#include "CaptureGlobals.h"

double Captured_Trace_Mode = 0;
