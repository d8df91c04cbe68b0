#pragma once

#include "UploadExchange.h"

#include <CommControl.h>

namespace KorvCapture {

// Sends the RSSI trace in element 0 of the public store (a pair for a C/I measurement) and
// waits for the acknowledgement. family: the connected instrument's family.
RecordUploadResult Upload_RSSI_Record(CommControl& comm, qint16 family);

} // namespace KorvCapture
