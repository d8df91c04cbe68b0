#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The power-meter (kind 64) and power-monitor (kind 65) traces: their records, parameter lines
// and text files (.PMET or .PM, .PMON), and the meter's own .dat export.
namespace sondrel {

class PlotCore;

// The kind's body into a reset PM_Record, then its parameter lines; always accepted.
bool DecodePMET(PlotState& State, QByteArrayView Buffer);
bool DecodePMON(PlotState& State, QByteArrayView Buffer);

void WritePMETParams(PlotState& State);
void WritePMONParams(PlotState& State);

// False, with the control unchanged, when the checksum fails.
bool LoadPowerMeterText(PlotCore& Core, const QString& TraceString, const QString& TracePath);
bool LoadPowerMonitorText(PlotCore& Core, const QString& TraceString, const QString& TracePath);

// A scrambled .dat export, one character per byte, as a kind-64 trace. The file carries no
// checksum; whatever it lacks keeps the reset values.
void LoadPowerMeterDat(PlotCore& Core, const QString& TraceString);

} // namespace sondrel
