#pragma once

#include "StoredCaptureRun.h"

#include <QByteArray>
#include <QString>

namespace KorvCapture {

// Delivers trace n, decoded and stamped in public trace 0, to the run's destination: a new
// window (named name; "" takes the caption "Capture n"), a plot "Capture<n>" in the database, or
// a file in the folder chosen at the first trace. A C/I trace brings its linked interference
// trace along. Continue; NotDelivered when the linked trace did not decode; or how the capture
// ends: QuietEnd when the folder browser was cancelled, AbortEnd when the linked trace is missing
// or an abort was asked for.
CaptureStep Deliver_Stored_Trace(StoredCaptureRun& run, qint16 n, QByteArray& payload, const QString& name);

} // namespace KorvCapture
