#pragma once

class frmNewPEGraph;
struct GraphComposition;

// The setting lines under a spectrum, RSSI or tracking-generator graph: the measurement group
// of the newer instruments behind its gate, then the impedance, tracking-generator, older
// instruments' and sweep lines.
void Compose_Spectrum_Setting_Lines(frmNewPEGraph& window, GraphComposition& pass);
