#pragma once

#include "UploadExchange.h"

#include <CommControl.h>

namespace KorvCapture {

// Sends the trace in element 0 of the public store as a spectrum record (pair) or a
// cable-and-antenna record, and completes the exchange that follows: the acknowledgement and,
// for a spectrum trace, the channel-power and ACPR setups it keeps. family: the connected
// instrument's family.
RecordUploadResult Upload_Ext_Record(CommControl& comm, qint16 family);

} // namespace KorvCapture
