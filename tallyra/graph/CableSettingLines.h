#pragma once

class frmNewPEGraph;
struct GraphComposition;

// The setting lines under a cable-and-antenna graph: identity, distance-to-fault parameters
// and smoothing, GPS, date and loss, signal standard, bias tee, calibration, CW, resolution,
// trace math and operator.
void Compose_Cable_Setting_Lines(frmNewPEGraph& window, GraphComposition& pass);
