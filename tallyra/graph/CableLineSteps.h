#pragma once

#include "SettingLineContext.h"

// The steps of a cable-and-antenna trace's setting lines, in the order the lines appear.
namespace cablelines {

// A distance-to-fault trace: its lines show the distance-to-fault parameters and loss.
bool isDistanceToFault(const TraceHeader& header);

// Model and serial number with the distance-to-fault parameter or smoothing, then GPS.
void addInstrumentLines(SettingLineContext& lines);
// Date and time with the operator, the average cable loss or the distance-to-fault loss.
void addDateLossLine(SettingLineContext& lines);
// GPS (unless shown already), signal standard, bias tee and output power.
void addStandardBiasLines(SettingLineContext& lines);
// The calibration word of a calibration kind 1..4; none for any other kind.
QString calibrationKindText(qint16 kind);
// Resolution with calibration and CW (the index stays on it), trace math and operator.
void addCalibrationLines(SettingLineContext& lines);

} // namespace cablelines
