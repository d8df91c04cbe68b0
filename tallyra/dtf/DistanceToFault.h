#pragma once

#include <QtGlobal>

namespace AW_DTF {

// Output formats of the conversion (TraceHeader.MeasMode of the distance trace).
enum DtfDataFormat : qint16
{
    DTF_FORMAT_RETURN_LOSS = 0,
    DTF_FORMAT_VSWR = 1,
    DTF_FORMAT_MILLIRHO = 4
};

enum DtfMedia : qint16
{
    DTF_MEDIA_COAX = 0,
    DTF_MEDIA_WAVEGUIDE = 1
};

// Feet per metre, as the distance-to-fault code has always held it (single precision).
inline constexpr double FeetPerMetre = static_cast<double>(3.28084f);

// Converts the return-loss or VSWR sweep of element 0 of the public store into a distance trace
// there and opens it in a new graph window "Distance-To-Fault Plot(unsaved)". Distances and the
// loss are in the user's unit (DTF_Distance_Unit: 0 feet, else metres), cutoff in the trace's
// frequency unit. Returns -1 once the window is shown, else 0; every failure is reported in a
// message box and leaves element 0 as it was.
qint16 DistanceToFault(qint16 dataFormat, double startDist, double stopDist, double eps, double loss,
    double cutoff, qint16 windowType, qint16 media);

} // namespace AW_DTF
