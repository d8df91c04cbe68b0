#pragma once

#include <QString>
#include <QtGlobal>

// Number patterns of the frequency/distance window's marker readouts; each procedure writes the
// same pattern into both outputs.
namespace KorvCapture {

// "#.0##" for a unit starting "me" or "fe" in any case ("Meter", "Feet"), else "##.0".
void Get_Distance_Readout_Format(const QString& x_unit, QString& x_format, QString& y_format);
// "#.0##" for VSWR (1) and milliRho (4), else "#.00".
void Get_Amplitude_Readout_Format(qint16 measurement_mode, QString& x_format, QString& y_format);
// Spectrum modes 9 to 11: "#.00000" when the span of Public_Trace_Header[0], rounded to five
// decimals, is at most 0.0001, else "#.0##". Other modes "#.00".
void Get_Frequency_Readout_Format(qint16 measurement_mode, QString& x_format, QString& y_format);

} // namespace KorvCapture
