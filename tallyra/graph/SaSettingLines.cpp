/*
 * Passes one line context through a fixed series of steps, so the call order is the order in which
 * lines are added. The gate covers only the first group; the last three steps run for every trace.
 * addGpsLine must stay ahead of addSecondGpsLine, which checks whether the first one added a line.
 */
#include "SaSettingLines.h"

#include "SaLineSteps.h"

void Compose_Spectrum_Setting_Lines(frmNewPEGraph& window, GraphComposition& pass)
{
    using namespace spectrumlines;
    SettingLineContext lines = settingLineContext(window, pass);
    if (measurementGroupRuns(lines.header)) {
        addIdentityLines(lines);
        addGpsLine(lines);
        addTriggerLines(lines);
        addBiasTeeLine(lines);
        addStandardLine(lines);
        addRssiLimitLine(lines);
        addSecondGpsLine(lines);
        addCellStandardLine(lines);
        addAntennaHoldLine(lines);
        addOccupiedBandwidthLine(lines);
        addCarrierToInterferenceLines(lines);
        addAdjacentChannelLines(lines);
        addChannelPowerLine(lines);
    }
    addImpedanceLines(lines);
    addOlderInstrumentLines(lines);
    addSweepLines(lines);
}
