#pragma once

#include <QString>

namespace File_IO {

// The Open dialog's filter list, description and pattern pairs joined by "|".
extern const QString OpenFileFilter;

// File > Open: one or several files of one folder, each opened by its extension. A single
// file enters the recent-file list; the folder is remembered.
void Open_Trace_Dialog();

// The path given on the command line: quotes removed, cut at a NUL, resolved against the
// folder the program was started in when relative. Blanks do not split it: it is one path.
void Open_Command_Line(const QString& commandLine, const QString& startFolder);

} // namespace File_IO
