#pragma once

#include <QString>

// The one message of a save that failed, whichever road the user saved by: the main program's
// Save, Save As and Export, and the trace-view control's own "Save to File".
namespace savemessage {

void Say_File_Not_Saved(const QString& path);

} // namespace savemessage
