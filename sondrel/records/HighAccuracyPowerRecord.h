#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The high-accuracy power-meter trace (kind 67): its record, parameter lines and .HIPM files.
namespace sondrel {

class PlotCore;

// The body into a reset HIPM_Record, then its parameter lines; always accepted.
bool DecodeHIPM(PlotState& State, QByteArrayView Buffer);
void WriteHIPMParams(PlotState& State);
// False, with the control unchanged, when the checksum fails.
bool LoadPowerMeter_Orlath_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
