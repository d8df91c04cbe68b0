#pragma once

namespace App_Main {

// Tells the user that a trace's kind has no window in this build yet: the trace is fine and
// the kind is one the program knows, so the words differ from those of a refused mode.
void Say_Kind_Not_Shown_Yet();

} // namespace App_Main
