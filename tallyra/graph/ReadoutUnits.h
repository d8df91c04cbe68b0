#pragma once

#include <QString>

struct TraceHeader;

// The readout scalings of a frequency/distance window: linear quantities are brought into the
// unit that keeps the number between 1 and 1000 (0.00234 W reads 2.34 mW), and logarithmic
// levels into dBm or volts. The value is converted in place and the unit text goes to YUnits of
// the window's own trace, except for the two limit scalings, which return the value and keep
// the unit in Limit_Linear_Unit. Absurd levels overflow to an infinite value; the callers check.
namespace ReadoutUnits {

// dBm into watts, then the watt scaling (which sets the unit's factor global).
void MWReadoutFunction(TraceHeader& own, double& mkr_value);
// Watts, rounded to 15 decimal places, into W, mW, uW, nW, pW (from 1e-15 W) or fW.
void MWReadoutFunctionLinear(TraceHeader& own, double& mkr_value);
// A signed watt difference scaled by its magnitude; sets no factor global.
void MWReadoutDeltaFunction(TraceHeader& own, double& theValue);
// Volts into V, mV, uV or nV; below 1 nV the value stays in "V".
void AFFunction(TraceHeader& own, double& mkr_value);
// A signed volt difference scaled by its magnitude.
void AFDELTAFunction(TraceHeader& own, double& mkr_value);
// A level in the amplitude unit of the public current trace into volts at impedval ohms.
void AFConvertUnit(double& mkr_value, double impedval);
// A level in the amplitude unit of the public current trace into dBm; the 75-ohm offsets apply
// to a family-11 trace with a 75-ohm input.
void MWReadoutUnit(const TraceHeader& own, double& mkr_value);
// A limit in watts or volts, scaled; below 1e-15 the value is returned unchanged in "W" or "V".
double ReadoutFunction5093F_W(double limit);
double ReadoutFunction5093F_V(double limit);

// The watts of a value shown in unit ("W", "mW" .. "fW"), through the factor globals; a value
// in any other unit is returned unchanged.
double toWatts(double value, const QString& unit);

} // namespace ReadoutUnits
