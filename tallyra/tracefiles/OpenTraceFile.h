#pragma once

#include "TextTraceKinds.h"

#include <QString>

#include <functional>

namespace File_IO {

// Opens a trace file into a new window chosen by its extension and reports every outcome to
// the user. With rememberFolder, the folder of the path (its length less that of fileTitle)
// becomes the last-used folder, also after a refused text kind, never after a failure.
void Open_Trace_File(const QString& path, const QString& fileTitle, bool rememberFolder);

// An accepted text trace, ready for its window.
struct TextTraceOpen
{
    const TextTraceKind& kind;
    QLatin1StringView loader; // the control's loader for this file
    QString traceName; // the file title without the kind's extension
    QString text;
    QString path;
};

// Makes, loads and shows the window of a text trace; false when it could not, after closing
// any window it made. Registered by the code that implements those windows; without one every
// accepted text trace ends as a file that could not be opened.
using TextTraceWindowMaker = std::function<bool(const TextTraceOpen&)>;
void SetTextTraceWindowMaker(TextTraceWindowMaker maker);

} // namespace File_IO
