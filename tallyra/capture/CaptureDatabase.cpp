/*
 * Holds one process-wide client pointer, which is set and read without locking or ownership.
 */
#include "CaptureDatabase.h"

namespace {

CaptureDatabaseClient* current = nullptr;

} // namespace

namespace KorvCapture {

CaptureDatabaseClient* Capture_Database()
{
    return current;
}

void Set_Capture_Database(CaptureDatabaseClient* client)
{
    current = client;
}

} // namespace KorvCapture
