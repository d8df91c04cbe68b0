#pragma once

class frmNewPEGraph;
struct GraphComposition;

// The margin's grid lines, spread evenly down the plot.
inline constexpr int Spectrum_Margin_Lines = 20;

// The column of texts in the right margin of a spectrum graph: the grid of twenty margin
// lines, the amplitude-unit offset, the reference level, scale and offset texts and the
// detection text. A zoomed window only gets the y-axis style of its trace.
void Compose_Spectrum_Margin(frmNewPEGraph& window, GraphComposition& pass);
