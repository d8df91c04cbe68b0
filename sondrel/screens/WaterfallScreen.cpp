#include "Color.h"
#include "PlotCore.h"
#include "WaterfallBands.h"
#include "WaterfallFrame.h"
#include "WaterfallScreens.h"

#include <algorithm>
#include <optional>

namespace sondrel {
namespace spectroscreen {

using picturebox::PictureBoxModel;

constexpr qint32 SeparatorWhite = ui::rgb(255, 255, 255);
constexpr int RowPixels = 4;
constexpr int SeparatorPixels = 2;

// A downloaded spectrogram is stored under the number its name ends in: " 3" and "03" name
// trace 3. A name that ends otherwise (a saved file's path) keeps the TraceNum property's.
int namedSlot(const PlotState& state)
{
    const QString ending = state.Trace_Name.right(2).trimmed();
    const bool digits
        = !ending.isEmpty() && std::all_of(ending.begin(), ending.end(), [](QChar c) { return c.isDigit(); });
    const int number = digits ? ending.toInt() : -1;
    return SpectroSlot(number) ? number : state.Trace_Num;
}

// Each run of neighbouring points of one colour is one line: the same picture as a segment per
// point, at a fraction of the lines to paint on every repaint. Each band has a colour of its own.
// A point that never arrived is not drawn, which leaves the black background.
void drawRows(PictureBoxModel& box, const SpectroLevels& levels, int slot)
{
    box.setDrawWidth(RowPixels);
    for (int s = 1; s <= SpectroSweeps; ++s) {
        levels.ForEachBandRun(slot, s, [&box, s](int first, int last, std::optional<quint8> band) {
            if (band)
                box.line(first - 1, s, last, s, spectrobands::BandColour(*band));
        });
    }
}

void drawScreen(PlotCore& core, int number)
{
    PlotBoxes& b = core.boxes();
    PlotState& state = core.state();
    PictureBoxModel& box = b.SpectroBox;
    PictureBoxModel& holder = b.SpectroHolder;
    box.setAutoRedraw(true);
    holder.setAutoRedraw(true);
    box.cls();
    holder.cls();
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    core.SetScaledFont(holder, 10, false);

    DrawSpectroFrame(core);
    box.setScale(-3, 81, 397, -30);
    state.Zoom_X1 = 1;
    state.Zoom_X2 = 401;
    state.Zoom_Y1 = -30;
    state.Zoom_Y2 = 81;
    box.setVisible(true);
    if (const std::optional<int> slot = SpectroSlot(number)) {
        state.Trace_Index = qint16(*slot);
        drawRows(box, state.Spectro_Levels, *slot);
        // The strip shows the sweep the readout names (the frame has just drawn it): a redraw
        // keeps the two together.
        DrawSweepTrace(box, state.Spectro_Levels, *slot, std::max<int>(state.Selected_Sweep, 1));
        box.setDrawWidth(SeparatorPixels);
        box.line(-5, 0, 401, 0, SeparatorWhite);
        box.setDrawWidth(1);
    }
    if (state.Marker_Values_On)
        core.DrawMarkerValues(state.Spectro_Markers);
    DrawSpectroPanel(core);
    b.ParamBox.setVisible(true);
    box.setAutoRedraw(false);
    holder.setAutoRedraw(false);
}

} // namespace spectroscreen

void DrawSpectroScreen(PlotCore& Core)
{
    spectroscreen::drawScreen(Core, spectroscreen::namedSlot(Core.state()));
}

void DrawSpectroTextScreen(PlotCore& Core)
{
    spectroscreen::drawScreen(Core, Core.state().Trace_Num);
}

} // namespace sondrel
