#pragma once

#include <QString>

// The program's help file, opened with the desktop's handler for it.
namespace HelpFile {

// "kvtl32.hlp" in the program's folder.
QString path();

// Opens the help file, at a topic when topic is not 0. A file that is missing or cannot be
// opened is reported in a plain message box; returns whether it opened.
bool show(qint32 topic = 0);

} // namespace HelpFile
