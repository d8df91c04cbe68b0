#pragma once

#include "PictureBoxModel.h"

#include <QString>
#include <QtGlobal>

// The EV-DO screen and its measurement summary panel. Each redraws everything from the
// control's state and keeps nothing of its own.
namespace sondrel {

class PlotCore;
struct EvdoRecord;

void DrawEvDOScreen(PlotCore& Core);
void DrawEvDOPanel(PlotCore& Core);

// Sets the box's font to the largest size, at most FontSize, at which Text fits MaxWidth pixels;
// draws nothing. The shrinking stops at one pixel.
void DrawFittedText(
    PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, qint32 MaxWidth, qint32 FontSize);

// The colour of the bar of MAC code Code at its shown level.
qint32 EvDOBarColor(const EvdoRecord& Record, float Level, qint32 Code);

// The code markers of the shown presentation on the graph boxes, their points clamped into slot 0.
void DrawEvDOMarkers(PlotCore& Core);

} // namespace sondrel
