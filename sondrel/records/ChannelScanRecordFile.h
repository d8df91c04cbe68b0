#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The channel scanner's trace (kind 57): its record, parameter lines and .CS files.
namespace sondrel {

class PlotCore;

// The body into a reset CS_Record, then its parameter lines; always accepted.
bool DecodeCS(PlotState& State, QByteArrayView Buffer);
// The scanner's Y range, slot 0 sized to the channels shown (79 at most), then the redraw.
void ShowChannelScan(PlotCore& Core);
void WriteCSParams(PlotState& State);
// False, with the control unchanged, when the checksum fails.
bool LoadCSText(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
