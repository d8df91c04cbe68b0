/*
 * Keeps the shared run state; the abort query reads it without clearing it.
 */
#include "CaptureState.h"

qint16 Capture_State = CAPTURE_IDLE;

bool Capture_Abort_Requested()
{
    return Capture_State == CAPTURE_ABORT;
}
