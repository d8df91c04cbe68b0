#pragma once

namespace KorvCapture {

// "&Upload Current Plot": sends the active window's trace back to the instrument and ends with
// one message that says how it went. The active window's trace stays in the public store.
void Upload_Current_Plot();

} // namespace KorvCapture
