/*
 * Draws the pieces of a power screen onto a holder that the caller has already prepared. Nothing
 * here clears the holder, so a panel must be drawn before whatever stands on it.
 */
#include "PowerFrame.h"

#include "Numbers.h"
#include "PlotCore.h"

namespace sondrel {

using namespace powercolours;

void DrawRaisedPanel(
    picturebox::PictureBoxModel& Holder, qint32 Left, qint32 Top, qint32 Right, qint32 Bottom)
{
    // The fill covers the whole rectangle, border included, so the edge lines have to follow it.
    Holder.filledBox(Left, Top, Right, Bottom, PanelGrey);
    Holder.line(Left, Top, Right, Top, PanelLight);
    Holder.line(Left, Bottom, Left, Top, PanelLight);
    Holder.line(Right, Top, Right, Bottom, Black);
    Holder.line(Right, Bottom, Left, Bottom, Black);
}

void DrawHeadingBand(PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Caption)
{
    Holder.filledBox(50, 40, 500, 60, BandGreen);
    // The fore colour is not set back here; a caller that wants another colour sets it afterwards.
    Holder.setForeColor(White);
    Core.DrawText(Holder, Caption, 70, 42, 12, false, -1, -1);
}

void DrawHolderTitle(PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Title)
{
    constexpr qint32 TitleSize = 10;
    Core.SetScaledFont(Holder, TitleSize, false);
    // The font must be set before the width is measured. A title 101 units wide gives (550 - 101)
    // / 2 = 224.5, which rounds to the even 224.
    const qint32 x = qint32(text::roundHalfEven((550.0 - Holder.textWidth(Title)) / 2.0));
    Core.DrawText(Holder, Title, x, 4, TitleSize, false, -1, -1);
}

void DrawCentredText(
    PlotCore& Core, picturebox::PictureBoxModel& Holder, const QString& Text, double X, qint32 Y, qint32 Size)
{
    Core.SetScaledFont(Holder, Size, false);
    const qint32 left = qint32(text::roundHalfEven(X - Holder.textWidth(Text) / 2.0));
    Core.DrawText(Holder, Text, left, Y, Size, false, -1, -1);
}

void DrawScaleTick(picturebox::PictureBoxModel& Holder, qint32 X, bool Long)
{
    Holder.filledBox(X, 286, X + 1, Long ? 298 : 292, White);
}

} // namespace sondrel
