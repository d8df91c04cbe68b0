#pragma once

#include "Color.h"
#include "PictureBoxModel.h"

#include <QString>

// The parts that the power screens and the E1/T1 voltage view draw alike: the raised grey
// panel, the green heading band, the title centred across the holder and the white scale ticks.
namespace sondrel {

class PlotCore;

namespace powercolours {
constexpr qint32 PanelGrey = ui::rgb(170, 170, 170);
constexpr qint32 PanelLight = ui::rgb(250, 250, 250);
constexpr qint32 BandGreen = ui::rgb(105, 245, 105);
constexpr qint32 White = ui::rgb(255, 255, 255);
constexpr qint32 Black = 0;
} // namespace powercolours

// A grey panel from (Left, Top) to (Right, Bottom) with light top and left edges and black
// right and bottom edges, so that it looks raised.
void DrawRaisedPanel(
    picturebox::PictureBoxModel& Holder, qint32 Left, qint32 Top, qint32 Right, qint32 Bottom);

// The green band from (50, 40) to (500, 60) and, in white, its caption at (70, 42), size 12.
void DrawHeadingBand(PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Caption);

// The title at Y 4, size 10, centred across the 550 units of the holder.
void DrawHolderTitle(PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Title);

// A text with its middle on X: its left edge at X minus half its width at that size, rounded.
void DrawCentredText(PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Text, double X,
    qint32 Y, qint32 Size);

// A white tick one unit wide from Y 286, to 298 when long, else to 292.
void DrawScaleTick(picturebox::PictureBoxModel& Holder, qint32 X, bool Long);

} // namespace sondrel
