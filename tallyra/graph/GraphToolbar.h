#pragma once

class MainToolbars;
struct TraceHeader;

// Sets the main window's toolbars for the active graph window: limit button, limit box and
// marker buttons from the window's own trace, the tool buttons from its mode and domain.
// current is element 0 of the public store, whose family, firmware and linear display decide
// whether the limit box keeps a value the user typed.
void updateGraphToolbar(MainToolbars& bars, const TraceHeader& own, const TraceHeader& current);
