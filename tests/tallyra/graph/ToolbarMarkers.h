#pragma once

class frmMain;

// Markers M1 to the last switched on from the main toolbar in the active window, as a user does:
// a marker the trace already has on is left as it is. False when one did not come on.
bool markersOnFromTheToolbar(frmMain& main, int last = 6);
