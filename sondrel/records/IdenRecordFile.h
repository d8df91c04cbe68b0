#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The iDEN tester's trace (kind 147): its record with its four curves, parameter and point
// lines, and .IDEN files. The kind uses no slot: its screen draws from the record.
namespace sondrel {

class PlotCore;

// The body into a reset iDEN_Record, then its lines; always accepted.
bool DecodeiDEN(PlotState& State, QByteArrayView Buffer);
void WriteiDENParams(PlotState& State);
// False, with the control unchanged, when the checksum fails.
bool LoadiDen_Tester_Text(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
