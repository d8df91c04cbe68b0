#pragma once

#include <TraceHeader.h>

// The name of the spectrum analyser's detector, as the margin column and the sweep line name it.
namespace detection {

QString marginText(const TraceHeader& header);
// overlayDrop: the redraw follows an overlay drop (Overlay_Drop_Flag 1.0).
QString sweepLineText(const TraceHeader& header, bool overlayDrop);

} // namespace detection
