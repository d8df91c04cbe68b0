/*
 * Draws what the cellular screens share around their graph: the centred title and the empty grid
 * of readout cells.
 */
#include "CellularFrame.h"

#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "PlotCore.h"
#include "ScreenTexts.h"

namespace sondrel {
namespace cellularframe {

constexpr qint32 TitleSize = 10;

} // namespace cellularframe

// The font is set first because CentredOver needs the title's width in that font.
void DrawCellularTitle(PlotCore& Core, picturebox::PictureBoxModel& Holder,
    const picturebox::PictureBoxModel& Graph, const QString& Kind)
{
    Core.SetScaledFont(Holder, cellularframe::TitleSize, false);
    const QString title = Kind + u'-' + ShownTraceName(Core.state().Trace_Name);
    Core.DrawText(
        Holder, title, CentredOver(Graph, Holder, title), 4, cellularframe::TitleSize, false, -1, -1);
}

// The fill comes first, since it would hide the rules at Y 420 and X 183 and 367.
void DrawReadoutArea(picturebox::PictureBoxModel& Holder)
{
    using cellularcolours::Black;
    Holder.filledBox(0, 360, 600, 480, cellularcolours::ValueYellow);
    Holder.line(0, 360, 600, 360, Black);
    Holder.line(0, 420, 600, 420, Black);
    Holder.line(183, 360, 183, 480, Black);
    Holder.line(367, 360, 367, 480, Black);
}

} // namespace sondrel
