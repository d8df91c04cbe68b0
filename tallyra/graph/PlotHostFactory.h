#pragma once

namespace App_Main {

// Makes the nine pools of the control windows make their windows, and the file opener open text
// traces and power-meter .dat files into them; called once at start-up.
void RegisterPlotHostWindows();

} // namespace App_Main
