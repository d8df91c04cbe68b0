#pragma once

class frmNewPEGraph;

// The user presses on the source chart (marker mode: no drag starts, its trace goes to the
// public store) and drops it on the target chart, which overlays the source's trace.
void dropChartOnto(frmNewPEGraph& source, frmNewPEGraph& target);
