#pragma once

class TraceWindow;

namespace App_Main {

// Makes the Smith pool's windows frmNewPESmith windows and supplies Convert to Smith Chart's
// steps; called once at start-up.
void RegisterSmithWindow();

// Convert to Smith Chart on an accepted window: its own trace becomes a new, unsaved Smith
// window of reflection coefficients; the window itself stays as it was.
void ConvertToSmithChart(TraceWindow& source);

} // namespace App_Main
