#pragma once

#include "PlotState.h"

#include <QString>

// The control's text trace files: the "CHECKSUM=" line, then the parameter lines, each ending
// CR LF, in Windows-1252.
namespace sondrel {

// Writes the state's trace as a text trace file and fills its checksum line. Asks for the name
// when none is given or the trace was not saved yet; a name without an extension takes the
// kind's. Rebuilds the parameter lines; sets Trace_Saved once the file is whole and checksummed.
bool SaveTextTrace(PlotState& State, QString& Filename);

} // namespace sondrel

namespace ChartMod {

// The save dialog with the kind's filter preselected; Filename receives the chosen path, or ""
// when the user cancelled.
bool ShowSaveDialog(const QString& Title, QString& Filename, qint32 Kind);

} // namespace ChartMod
