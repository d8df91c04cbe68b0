#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace KorvCapture {

// Opens a new child window for the trace in element 0 of the public store: the window class
// follows from kind (2 = Smith chart, callers otherwise pass 1) and the trace; the window takes a
// pool slot marked modified, gets its caption and data and is shown. payload is the raw
// instrument reply that a trace-view control window decodes; an empty name becomes the caption.
void Display_Public_Trace(const QString& caption, qint16 kind, QByteArray& payload, const QString& name);

} // namespace KorvCapture
