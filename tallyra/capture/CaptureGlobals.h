#pragma once

// The TraceMode byte of the trace being captured (96 is taken as 113 for families 16, 19, 23
// and 24); the decoders and the power scaling read it.
extern double Captured_Trace_Mode;
