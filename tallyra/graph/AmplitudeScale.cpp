/*
 * Brings the y limits of a trace into its display unit by one of two paths. Units 0 to 3 add a
 * fixed number of dB and go straight to the chart. Units 4 and 5, and one dBm case on a 75-ohm
 * input, are converted in place in the composition and put nothing on the chart.
 */
#include "AmplitudeScale.h"

#include "GraphComposition.h"
#include "GraphGlobals.h"

#include <AmplitudeUnits.h>
#include <CaptureGlobals.h>
#include <ChartControl.h>
#include <ChartProperties.h>
#include <cmath>

namespace {

constexpr double AntennaFactorOffset = 8.76;

bool isSeventyFiveOhmInput(const TraceHeader& own)
{
    if (own.ImpedanceCode == 0)
        return false;
    switch (own.InstrumentFamily) {
    case 11:
    case 17:
    case 19:
    case 22:
    case 23:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

// dB added to a level in dBm to show it in the logarithmic unit.
double logarithmicOffset(qint16 unit, bool seventyFiveOhm, bool antennaFactor)
{
    // Indexed by unit code, so the caller must have checked for 0 to 3. A top of 0 dBm in unit 2
    // becomes 47 at 50 ohms, or 55.76 with the antenna factor; at 75 ohms it is 48.75 and the
    // factor is not added.
    static constexpr double fiftyOhm[] = {0, -13, 47, 107};
    static constexpr double seventyFive[] = {0, -11.25, 48.75, 108.75};
    const auto index = static_cast<std::size_t>(unit);
    if (seventyFiveOhm)
        return seventyFive[index];
    return fiftyOhm[index] + (antennaFactor && unit != 0 ? AntennaFactorOffset : 0.0);
}

bool convertToLinearUnit(double& value, qint16 unit)
{
    return KorvCapture::Convert_Amplitude_Unit(
        value, value, unit, std::trunc(SA_Linear_Unit), std::trunc(Impedance_Ohms));
}

} // namespace

bool Service_SA_Data_Units(chart::ChartControl& chart, const TraceHeader& own, GraphComposition& pass)
{
    const bool seventyFiveOhm = isSeventyFiveOhmInput(own);
    const qint16 unit = own.AmplitudeUnit;
    // Takes this dBm case out of the offset path, where it would only get an offset of 0.
    const bool convertedDbm
        = seventyFiveOhm && unit == 0 && own.LinearDisplay == 1 && Units_Conv_From != Units_Conv_To;
    if (unit >= 0 && unit <= 3 && !convertedDbm) {
        const double offset = logarithmicOffset(unit, seventyFiveOhm, own.AntennaFactorOn == 1);
        return chart.put(chart::ManualMaxY, pass.ScaleTop + offset)
            && chart.put(chart::ManualMinY, pass.ScaleBottom + offset);
    }
    if (unit == 4 || unit == 5 || convertedDbm)
        return convertToLinearUnit(pass.ScaleTop, unit) && convertToLinearUnit(pass.ScaleBottom, unit);
    return true;
}

void Check_DataFormat_Limits(qint16 meas_mode, double& dataVal)
{
    if (meas_mode == 1 && dataVal < 1.0)
        dataVal = 1.0;
}
