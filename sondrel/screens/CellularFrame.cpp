#include "CellularFrame.h"

#include "AnalyserGraph.h"
#include "Color.h"
#include "PlotCore.h"
#include "ScreenTexts.h"

namespace sondrel {
namespace cellularframe {

constexpr qint32 TitleSize = 10;
constexpr qint32 ReadoutYellow = ui::rgb(255, 255, 200);
constexpr qint32 Black = 0;

} // namespace cellularframe

void DrawCellularTitle(PlotCore& Core, picturebox::PictureBoxModel& Holder,
    const picturebox::PictureBoxModel& Graph, const QString& Kind)
{
    Core.SetScaledFont(Holder, cellularframe::TitleSize, false);
    const QString title = Kind + u'-' + ShownTraceName(Core.state().Trace_Name);
    Core.DrawText(
        Holder, title, CentredOver(Graph, Holder, title), 4, cellularframe::TitleSize, false, -1, -1);
}

void DrawReadoutArea(picturebox::PictureBoxModel& Holder)
{
    using cellularframe::Black;
    Holder.filledBox(0, 360, 600, 480, cellularframe::ReadoutYellow);
    Holder.line(0, 360, 600, 360, Black);
    Holder.line(0, 420, 600, 420, Black);
    Holder.line(183, 360, 183, 480, Black);
    Holder.line(367, 360, 367, 480, Black);
}

} // namespace sondrel
