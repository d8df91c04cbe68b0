#pragma once

#include <QtGlobal>

// The run state of the main program's instrument operations.
enum CaptureStateValue : qint16
{
    CAPTURE_IDLE = 0, // no instrument operation is running
    CAPTURE_BUSY = 2, // a capture or an upload is talking to the instrument
    CAPTURE_ABORT = 4 // the user asked the running operation to stop
};

// The main program's run state; every wait of an instrument operation stops when it is
// CAPTURE_ABORT. 0 at start.
extern qint16 Capture_State;

// Whether the user asked the running instrument operation to stop.
bool Capture_Abort_Requested();
