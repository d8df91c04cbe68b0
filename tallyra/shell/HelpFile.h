#pragma once

#include <QString>

// The program's help file, shown in the program's help window.
namespace HelpFile {

// "kvtl32.hlp" in the program's folder unless another file was set; its pages are compiled into
// "kvtl32.qch" beside it.
QString path();
// Points the program at another help file (start-up keeps the default).
void setPath(const QString& file);

// Opens the help window at the contents page, or at the page of a topic when topic is not 0. A
// help file that is missing or cannot be read is reported in a plain message box; returns
// whether the help is shown.
bool show(qint32 topic = 0);
// Opens the help window's index at the partial key.
bool search(const QString& partialKey);

} // namespace HelpFile
