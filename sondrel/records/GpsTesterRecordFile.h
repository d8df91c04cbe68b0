#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The GPS tester's trace (kind 148): its record with its events, parameter lines and .GPST
// files. The kind has no curve.
namespace sondrel {

class PlotCore;

// The body into a reset GPST_Record, then its parameter lines; always accepted.
bool DecodeGPSTester(PlotState& State, QByteArrayView Buffer);
void WriteGPSTesterParams(PlotState& State);
// False, with the control unchanged, when the checksum fails.
bool LoadiDen_GPS_Tester_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
