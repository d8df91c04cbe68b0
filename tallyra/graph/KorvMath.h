#pragma once

#include "ReflectionMath.h"

#include <QtGlobal>

#include <optional>
#include <span>

struct TraceHeader;

// The arithmetic of reflection and amplitude measurements that the whole program shares.
// Every displayed quantity stays finite: the scalar conversions return a fixed error value
// where the arithmetic fails (overflow, division by zero, a root or logarithm out of its
// domain, a NaN argument), so no NaN or infinity ever leaves this module.
namespace KorvMath {

enum AmplitudeUnit : qint16
{
    UNIT_DBM = 0,
    UNIT_DBV = 1,
    UNIT_DBMV = 2,
    UNIT_DBUV = 3,
    UNIT_V = 4,
    UNIT_W = 5
};

enum DtfWindowType : qint16
{
    DTF_WINDOW_RECTANGULAR = 0,
    DTF_WINDOW_NOMINAL_SIDE_LOBE = 1,
    DTF_WINDOW_LOW_SIDE_LOBE = 2,
    DTF_WINDOW_MIN_SIDE_LOBE = 3
};

// pi to eleven decimals, as every angle of the reflection and window arithmetic uses it.
inline constexpr double Pi = 3.14159265359;

// The normalised impedance r + jx of a reflection coefficient given as magnitude and phase in
// degrees. A coefficient of exactly 1 (an open circuit, D = 0) gives 100000 for both, a
// failure of the arithmetic 1000000 for both.
void GammaToImpedance(double magnitude, double phaseDeg, double& r, double& x);

// Weights the first n return-loss values (dB) of data in place with the distance-to-fault
// window of the given type (any unknown type is rectangular); the weighted values are
// floored at MinLossDb. n <= 0 or an array shorter than n shows "Error applying
// DTF-Windowing factors#" once, leaves the data unchanged and gives false.
bool ApplyDtfWindow(qint16 n, std::span<double> data, qint16 windowType);

// The x value of point index of an n-point sweep from startF to stopF, evenly spaced, the last
// point exactly stopF. Families 16, 17 and 23 (the instrument family of public header element 0)
// with a step stepF of 0.1 place every point that lies on the 0.1 grid one step higher. A step
// that is not positive is replaced by 0.1 in the caller's variable. A one-point sweep gives
// startF.
double SnapPointFrequency(double startF, double stopF, double& stepF, qint16 n, qint16 index);

// The offset in dB to add to a level in fromUnit to express it in toUnit, when both are among
// dBm, dBV, dBmV and dBuV; nullopt otherwise. The dBm offsets depend on the input impedance:
// 13, 47 and 107 dB at 50 ohms, 11.25, 48.75 and 108.75 dB at 75 ohms.
std::optional<double> LevelUnitOffset(qint16 fromUnit, qint16 toUnit, bool seventyFiveOhm);

// Whether a trace's levels take the 75-ohm offsets: a 75-ohm input or adapter in use on an
// instrument family that reports it.
bool UsesSeventyFiveOhmOffsets(const TraceHeader& header);

// Re-expresses the first NumPoints values of trace traceIndex of the public store (at most
// 550) from fromUnit into toUnit in place. Between dBm, dBV, dBmV and dBuV by the offsets of
// LevelUnitOffset (the 75-ohm ones when public header element 0 uses them); with V or W through
// volts at Impedance_Ohms (50 while no spectrum trace set it), noting the units in
// Units_Conv_From and Units_Conv_To. Equal units or an unknown target change nothing. A value
// that has no form in the target (a negative voltage in a dB unit) stops the conversion there,
// leaving it and the rest as they were, and gives false.
bool ConvertAmplitudeUnits(qint16 toUnit, qint16 fromUnit, qint16 traceIndex);

// The main window's toolbars for a window that hosts the trace-view control: file, copy, plot
// information and print on; distance-to-fault, Smith chart, plot properties, the whole limit and
// marker toolbar and saving to the database off; the zoom hint shown.
void SetTraceWindowToolbar();

} // namespace KorvMath
