/*
 * Runs the four setting-line steps in display order over one shared context, so the line index,
 * the GPS flag and header changes carry from step to step.
 */
#include "CableSettingLines.h"

#include "CableLineSteps.h"

void Compose_Cable_Setting_Lines(frmNewPEGraph& window, GraphComposition& pass)
{
    using namespace cablelines;
    SettingLineContext lines = settingLineContext(window, pass);
    addInstrumentLines(lines);
    addDateLossLine(lines);
    addStandardBiasLines(lines);
    addCalibrationLines(lines);
}

namespace cablelines {

bool isDistanceToFault(const TraceHeader& header)
{
    return header.DtfWindow == 2 || header.MeasDomain == 1;
}

} // namespace cablelines
