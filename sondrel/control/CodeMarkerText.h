#pragma once

#include "PlotState.h"

#include <QString>

// The readouts of the code markers of the CDMA and EV-DO screens. Each also writes the marker's
// state and position back into its record, so that a saved trace keeps the markers.
namespace sondrel {

// "-7.25 dB,0,PILOT": the power, Walsh code and channel type under the marker; "Off" when off,
// "---" for a marker standing past the codes.
QString CDMAMarkerText(PlotState& State, int Index);
// "-3.10 dB,12 (MAC)": the level and code under the marker, and whether it is a MAC or a data
// code; "Off" when off, "---" for a marker standing past the codes.
QString EvDOMarkerText(PlotState& State, int Index);

} // namespace sondrel
