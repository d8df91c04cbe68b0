#pragma once

namespace KorvCapture {

// The "Capture Current Plot to Screen" command: one conversation with the instrument that
// fetches the trace on its screen and opens it in a new window of its kind.
void Capture_Current_Plot();

} // namespace KorvCapture
