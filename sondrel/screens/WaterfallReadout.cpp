#include "Color.h"
#include "PlotCore.h"
#include "WaterfallFrame.h"
#include "WaterfallScreens.h"

#include <cmath>

namespace sondrel {
namespace spectroreadout {

using picturebox::PictureBoxModel;

constexpr qint32 StripBlack = 0;
constexpr qint32 CursorPink = ui::rgb(255, 200, 200);
constexpr int StripErasePixels = 4;
constexpr int LeftButton = 1;
constexpr qint32 HintSize = 10;

// Down the holder's right margin, a character a line; the narrow letters stand a unit further
// right.
void drawHint(PlotCore& core, PictureBoxModel& holder)
{
    const QString hint = QStringLiteral("Click trace to select a sweep");
    for (qsizetype i = 0; i < hint.size(); ++i) {
        const QChar c = hint.at(i);
        const bool narrow = c == u'l' || c == u'i' || c == u't' || c == u'r';
        core.DrawText(holder, QString(c), narrow ? 534 : 533, qint32(40 + 10 * i), HintSize, false, -1, -1);
    }
}

// The strip is drawn over the screen's picture as a passing layer: each redraw of it replaces
// the last, so that the box's picture does not grow with every move.
void drawStrip(PictureBoxModel& box, const PlotState& state, int slot, float y)
{
    box.cls();
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    box.setDrawWidth(StripErasePixels);
    for (int k = 1; k <= 40; ++k)
        box.line(-5, k - 41, 401, k - 41, StripBlack);
    float sweep = y > 0 ? y : float(state.Selected_Sweep);
    if (sweep == 0)
        sweep = 1;
    DrawSweepTrace(box, state.Spectro_Levels, slot, int(std::floor(sweep)));
}

// The point under the pointer (element Int(X) + 1); right of the last point, the last one.
int pointAt(float x)
{
    return std::min(int(std::floor(x)), SpectroPoints - 1) + 1;
}

} // namespace spectroreadout

void SpectroBox_MouseMoveReadout(
    PlotCore& Core, int Button, float X, float Y, picturebox::PictureBoxModel& Box, MarkerSet& Markers)
{
    using namespace spectroreadout;
    PlotState& state = Core.state();
    PictureBoxModel& holder = Core.boxes().SpectroHolder;
    const int row = int(std::floor(Y));
    if (row <= 0 || state.Spectro_Sweep_Deselect == 1)
        Markers.Dragged = 0;
    if (Button == LeftButton && state.Zoom_Mode) {
        Box.cls();
        Box.box(state.Zoom_X1, state.Zoom_Y1, X, Y, state.Rubber_Band_Color);
        return;
    }
    const std::optional<int> slot = SpectroSlot(state.Trace_Num);
    if (Markers.Dragged < 0 || !slot)
        return;

    holder.setAutoRedraw(true);
    if (row > -120 && row <= SpectroSweeps)
        drawStrip(Box, state, *slot, Y);
    // The frame draws the readout of the sweep and point chosen here.
    if (row >= 1 && row <= SpectroSweeps && X >= 0 && X < SpectroPoints) {
        state.Selected_Sweep = qint16(row);
        state.Spectro_Readout_Point = qint16(pointAt(X));
        holder.cls();
        DrawSpectroFrame(Core);
        drawHint(Core, holder);
    } else if (row <= 0 && X > 0) {
        Box.line(X, Box.scaleTop() - 131, X, Box.scaleTop() + Box.scaleHeight() + 30, CursorPink);
        if (state.Selected_Sweep == 0)
            state.Selected_Sweep = 1;
        state.Spectro_Readout_Point = qint16(pointAt(X));
        holder.cls();
        DrawSpectroFrame(Core);
    }
    Box.setAutoRedraw(false);
    holder.setAutoRedraw(false);
}

} // namespace sondrel
