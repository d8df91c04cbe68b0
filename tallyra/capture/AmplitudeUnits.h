#pragma once

#include <QtGlobal>

// The unit multipliers of the last power put into mW, uW, nW, pW or fW; the marker readouts
// use them to show a watt value in the unit of the trace.
extern double Milli_Factor;
extern double Micro_Factor;
extern double Nano_Factor;
extern double Pico_Factor;
extern double Femto_Factor;

namespace KorvCapture {

// Converts value from the AmplitudeUnit from_unit to to_unit (0.0 to 5.0) at impedance ohms,
// always through volts; an unknown source unit counts as 0 V. An unknown target leaves result
// as it was. Where the arithmetic fails (an impedance of 0 for dBm or W, a negative value under
// a root or logarithm, an overflow) result is left as it was and the answer is false.
bool Convert_Amplitude_Unit(double value, double& result, qint16 from_unit, double to_unit, double impedance);

// value: dBm on entry, the same power on return in the largest of W, mW, uW, nW, pW, fW in
// which it is at least 1 (pW from 1e-15 W). A power meter (Captured_Trace_Mode 64) stops at
// nW and keeps a reading below 1e-15 W in watts with the unit text unchanged. Writes the unit
// into Public_Trace_Header[0].YUnits and sets that unit's factor. A level whose power
// overflows leaves everything as it was and answers false.
bool Scale_dBm_To_Watts(double& value);

} // namespace KorvCapture
