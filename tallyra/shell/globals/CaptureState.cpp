#include "CaptureState.h"

qint16 Capture_State = CAPTURE_IDLE;
