#pragma once

#include <QString>
#include <QtGlobal>

// Changing the amplitude unit of a spectrum trace.

// The text of an amplitude unit code ("dBV", "W"); any code outside 1..5 is "dBm".
QString amplitudeUnitText(qint16 amplitudeUnit);

// One value from AmplitudeUnit bytFrom into bytTo through volts at iImpedance ohms; an unknown
// source counts as 0 V, an unknown target leaves dblToValue as it was. dblToValue may be the
// same variable as dblFromValue. A value without a form in the target (a negative voltage in a
// dB unit, a zero impedance for dBm or W) leaves dblToValue as it was and gives false.
bool ConvertUnits(double dblFromValue, double& dblToValue, quint8 bytFrom, quint8 bytTo, qint16 iImpedance);

// Switches element 0 of the public store to newSpaMeasUnits (any code outside 1..5 is dBm):
// its unit code and texts, and its single limit and limit-segment amplitudes, by the 50-ohm
// offsets between dB units and through volts at Impedance_Ohms (50 while it is 0) when V or W
// takes part. The y values are the caller's. False when a value could not be converted; it and
// those after it keep their values.
bool NewSPAMeasurementUnits(qint16 oldSpaMeasUnits, qint16 newSpaMeasUnits);

// The impedance of the conversions through volts: that of the last spectrum trace, 50 ohms
// while none was decoded.
double conversionImpedance();
