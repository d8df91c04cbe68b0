#pragma once

#include "StoredCaptureRun.h"

namespace KorvCapture {

// Downloads, decodes and delivers every selected slot of the directory road in ascending order,
// with up to three retries per trace and, when the last one failed, its late attempts. Returns
// how the capture ends (NormalEnd, QuietEnd or AbortEnd).
CaptureStep Run_Stored_Trace_Loop(StoredCaptureRun& run);

} // namespace KorvCapture
