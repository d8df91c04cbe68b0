#pragma once

#include "SettingLineContext.h"

// The steps of a spectrum-type trace's setting lines, in the order the lines appear.
namespace spectrumlines {

// The newer instruments' measurement group runs for this trace.
bool measurementGroupRuns(const TraceHeader& header);

// Transmission note, identity line, operator repair and the date line.
void addIdentityLines(SettingLineContext& lines);
// The GPS line at its first place, trigger and minimum sweep time, bias tee.
void addGpsLine(SettingLineContext& lines);
void addTriggerLines(SettingLineContext& lines);
void addBiasTeeLine(SettingLineContext& lines);
// Signal standard, channel and trace math; RSSI limits.
void addStandardLine(SettingLineContext& lines);
void addRssiLimitLine(SettingLineContext& lines);
// The GPS line at its second place (traces other than mode 9).
void addSecondGpsLine(SettingLineContext& lines);
// Interference-analysis cell standard; antenna and hold states.
void addCellStandardLine(SettingLineContext& lines);
void addAntennaHoldLine(SettingLineContext& lines);
// Occupied bandwidth; the carrier-to-interference block.
void addOccupiedBandwidthLine(SettingLineContext& lines);
void addCarrierToInterferenceLines(SettingLineContext& lines);
// Adjacent-channel power; channel power.
void addAdjacentChannelLines(SettingLineContext& lines);
void addChannelPowerLine(SettingLineContext& lines);

// Impedance and normalization; the tracking generator.
void addImpedanceLines(SettingLineContext& lines);
// Model, operator and date lines of older instruments.
void addOlderInstrumentLines(SettingLineContext& lines);
// RBW, VBW and detection; centre frequency, span and attenuation.
void addSweepLines(SettingLineContext& lines);

} // namespace spectrumlines
