#pragma once

#include "UploadExchange.h"

#include <QByteArray>

#include <CommControl.h>

namespace KorvCapture {

// Sends a record that a trace-view window has built, behind the upload command, and waits up
// to 25 s for the acknowledgement; not acknowledged (after "Error in Communication") without it.
RecordUploadResult Upload_Prepared_Record(CommControl& comm, const QByteArray& record);

} // namespace KorvCapture
