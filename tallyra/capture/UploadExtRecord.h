#pragma once

#include "UploadExchange.h"

#include <CommControl.h>

namespace KorvCapture {

// Sends the trace in element 0 of the public store as a spectrum record (pair) or a
// cable-and-antenna record, and completes the exchange that follows: for a spectrum trace the
// acknowledgement and the channel-power and ACPR setups it keeps, for a cable-and-antenna
// record a wait for any answer. family: the connected instrument's family.
RecordUploadResult Upload_Ext_Record(CommControl& comm, qint16 family);

} // namespace KorvCapture
