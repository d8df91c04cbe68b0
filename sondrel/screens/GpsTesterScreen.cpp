/*
 * Draws the GPS tester's screen: a title on the holder and below it the list of recorded events,
 * with the bad ones in red. The list is emptied and refilled from the record at each call. The
 * parameter panel follows when the state asks for it, and automatic redraw is switched off once
 * everything is drawn.
 */
#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "CellularScreens.h"
#include "Numbers.h"
#include "PlotCore.h"

#include <algorithm>

namespace sondrel {
namespace gpstesterscreen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 ListGreen = ui::rgb(0, 255, 0);
constexpr qint32 TitleSize = 12;
constexpr qint32 TextSize = 10;

// Only an exact, case-sensitive match of one of these texts counts as bad; any other status, even
// an empty one, is listed in black.
bool isBad(const GPSTesterEvent& event)
{
    return event.Status == QLatin1String("Tracked 0 satellites")
        || event.Status == QLatin1String("GPS Status Bad");
}

} // namespace gpstesterscreen

void DrawGPSTesterScreen(PlotCore& Core)
{
    using namespace gpstesterscreen;
    PictureBoxModel& holder = Core.boxes().GPSiDENHolder;
    PictureBoxModel& box = Core.boxes().GPSiDENBox;
    PlotListBox& list = Core.boxes().lstiden;
    StartAnalyserScreen(holder, box);
    list.setVisible(true);
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    holder.setVisible(true);
    holder.setBackColor(Black);
    holder.setForeColor(White);

    // The list covers the holder below the title.
    const double width = holder.place().width();
    const double height = holder.place().height();
    list.clear();
    list.move(10, 30, width - 20, height - 30);
    list.setBackColor(ListGreen);

    const QString title = QStringLiteral("Events");
    // The font is set before the title is measured, because textWidth works in the holder's
    // current font.
    Core.SetScaledFont(holder, TitleSize, false);
    const qint32 titleX
        = qint32(text::roundHalfEven((width - holder.textWidth(title)) / 2.0 + holder.place().left()));
    Core.DrawText(holder, title, titleX, 4, TitleSize, false, -1, -1);
    Core.SetScaledFont(holder, TextSize, false);

    // Newest first; the store holds no more than its capacity.
    const GPST_Record& record = Core.state().GPST_Record;
    // Event n sits at index n - 1: a count of 3 reads elements 2, 1 and 0. A count of zero leaves
    // the list empty.
    for (int n = std::min<int>(record.EventCount, GpsTesterEventCapacity); n >= 1; --n) {
        const GPSTesterEvent& event = record.Events[std::size_t(n - 1)];
        list.addLine(event.Line, isBad(event) ? Red : Black);
    }

    holder.setForeColor(Black);
    Core.SetScaledFont(holder, TextSize, false);
    if (Core.state().Show_Params)
        DrawGPSTesterPanel(Core);
    holder.setAutoRedraw(false);
    box.setAutoRedraw(false);
}

} // namespace sondrel
