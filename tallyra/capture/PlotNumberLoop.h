#pragma once

#include "StoredCaptureRun.h"

namespace KorvCapture {

// Downloads, decodes and delivers every plot number marked in the selection (oldest
// generation), up to ten requests each; a plot the instrument does not hold is skipped quietly.
// NormalEnd or AbortEnd.
CaptureStep Run_Plot_Number_Loop(StoredCaptureRun& run);

} // namespace KorvCapture
