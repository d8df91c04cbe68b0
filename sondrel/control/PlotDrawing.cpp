/*
 * Draws the screens' basic shapes on a picture box: text, filled boxes, tables and a status lamp.
 * Text, boxes and tables take 32-bit coordinates and clamp them to 16 bits on the way to the box.
 * The table members choose between two forms, which build their cells from DrawFilledBox and add
 * the lines. Font sizes follow the display scale, so the surface needs its pixel size and scale
 * before text is drawn.
 */
#include "Numbers.h"
#include "PlotCore.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace plotdraw {

using picturebox::PictureBoxModel;

constexpr qint32 Black = 0;
constexpr qint32 LampGreen = 0x00FF00;
constexpr qint32 LampRed = 0x0000FF;

// The screens' coordinates are 16-bit: larger sums are clamped rather than failing.
qint16 clamp16(qint64 value)
{
    return static_cast<qint16>(std::clamp<qint64>(value, INT16_MIN, INT16_MAX));
}

// Clamps before rounding, so 40000.0 gives 32767 and the rounding never sees a value out of range.
// NaN and infinities give 0.
qint16 rounded16(double value)
{
    if (!std::isfinite(value))
        return 0;
    return clamp16(text::roundHalfEven(std::clamp(value, double(INT16_MIN), double(INT16_MAX))));
}

// Nominal sizes scale with the screen's twips per pixel and the control's display scale.
double scaledSize(double nominal, float displayScale)
{
    return ui::TwipsPerPixel / 15.0 * nominal * displayScale;
}

// The right edge of a table: the panel keeps the same margin on both sides, a holder 20 units.
qint16 tableRight(qint32 left, const PictureBoxModel& box)
{
    // For left 10, a ParamBox 350 wide ends its table at 340, while a holder 550 wide ends it at
    // 530 whatever left is.
    const double width = box.place().width();
    return rounded16(box.name() == QLatin1String("ParamBox") ? width - left : width - 20.0);
}

void verticalLine(PictureBoxModel& box, qint32 x, qint32 top, qint32 bottom)
{
    box.line(clamp16(x), clamp16(top), clamp16(x), clamp16(bottom), Black);
}

// The row-stripe form: a heading row, striped rows, and dividers at the given columns.
void drawStripedTable(qint32 left, qint32 top, qint32 rows, qint32 rowHeight,
    std::initializer_list<qint32> dividers, qint32 colour1, qint32 colour2, PictureBoxModel& box)
{
    const qint16 right = tableRight(left, box);
    PlotCore::DrawFilledBox(left, top, right, qint64(top) + rowHeight, colour1, box);
    // Row 0 is the heading, so the stripes start at 1. With top 40, row height 20 and 3 rows, the
    // heading covers 40 to 60 and the stripes 60 to 80 and 80 to 100.
    for (qint32 i = 1; i <= rows - 1; ++i) {
        PlotCore::DrawFilledBox(left, clamp16(top + qint64(i) * rowHeight), right,
            clamp16(top + qint64(i + 1) * rowHeight), colour2, box);
    }
    const qint32 n = rows >= 2 ? rows : 1;
    for (qint32 x : dividers) {
        // A column position of zero or less means no divider there.
        if (x > 0)
            verticalLine(box, x, top, clamp16(top + qint64(n) * rowHeight));
    }
}

// The column-block form: a label column and a value column with lines between the rows.
void drawBlockTable(qint32 left, qint32 top, qint32 rows, qint32 rowHeight, qint32 col1X, qint32 colour1,
    qint32 colour2, PictureBoxModel& box)
{
    const qint16 right = tableRight(left, box);
    const qint16 bottom = clamp16(top + qint64(rows) * rowHeight);
    PlotCore::DrawFilledBox(left, top, col1X, bottom, colour1, box);
    PlotCore::DrawFilledBox(col1X, top, right, bottom, colour2, box);
    for (qint32 i = 1; i <= rows - 1; ++i) {
        const qint16 y = clamp16(top + qint64(i) * rowHeight);
        box.line(clamp16(left), y, right, y, Black);
    }
    const qint32 n = rows >= 2 ? rows : 1;
    verticalLine(box, col1X, top, clamp16(top + qint64(n) * rowHeight));
}

} // namespace plotdraw

void PlotCore::DrawText(picturebox::PictureBoxModel& Box, const QString& Text, qint32 X, qint32 Y,
    qint32 FontSize, bool Framed, qint32 ForeColor, qint32 BackColor) const
{
    using plotdraw::clamp16;
    using plotdraw::rounded16;
    const qint16 x = clamp16(X);
    const qint16 y = clamp16(Y);
    // Text extents run the way the box's axes do: a scale whose y grows upward has them negative.
    const double across = Box.scaleWidth() < 0 ? -1.0 : 1.0;
    const double down = Box.scaleHeight() < 0 ? -1.0 : 1.0;
    if (BackColor >= 0) {
        const qint16 width = rounded16(across * Box.textWidth(Text));
        const qint16 height = rounded16(down * Box.textHeight(Text));
        Box.filledBox(x, y, clamp16(qint64(x) + width), clamp16(qint64(y) + height), BackColor);
    }
    if (ForeColor != -1)
        Box.setForeColor(ForeColor);
    Box.setCurrentX(x);
    Box.setCurrentY(y);
    Box.setFontSize(plotdraw::scaledSize(FontSize, GetDisplayScale()));
    Box.print(Text, false);
    if (Framed) {
        // Measured after the font size is set, so the frame follows the text as printed; it starts
        // one space to the left of X.
        const qint16 space = rounded16(across * Box.textWidth(QStringLiteral(" ")));
        const qint16 framed = rounded16(across * Box.textWidth(QLatin1Char(' ') + Text + QLatin1Char(' ')));
        const qint16 height = rounded16(down * Box.textHeight(Text));
        Box.box(clamp16(qint64(x) - space), y, clamp16(qint64(x) + framed), clamp16(qint64(y) + height),
            plotdraw::Black);
    }
}

void PlotCore::PrintParamText(
    const QString& Text, qint32 X, qint32 Y, float FontSize, qint32 Align, qint32 MaxWidth, qint32 ForeColor)
{
    using plotdraw::clamp16;
    using plotdraw::rounded16;
    picturebox::PictureBoxModel& panel = boxes_.ParamBox;
    if (ForeColor != -1)
        panel.setForeColor(ForeColor);
    double y = clamp16(Y);
    panel.setFontSize(plotdraw::scaledSize(FontSize, GetDisplayScale()));
    const qint16 maxWidth = clamp16(MaxWidth);
    if (maxWidth > 0) {
        const qint16 width = rounded16(panel.textWidth(Text));
        const qint16 height = rounded16(panel.textHeight(Text));
        if (width > maxWidth) {
            const double size = panel.fontSize();
            // Width grows roughly with font size, so the ratio brings the text near the limit and
            // the extra 1 leaves some slack. A text 125 wide and 20 high, with limit 100 and size
            // 10, goes to size 7, and y moves down by (20 - 16) / 2 = 2.
            panel.setFontSize(double(maxWidth) / width * size - 1.0);
            // Lowered by half of what the height lost, so that it stays centred in its row:
            // lowered by half of its new height, a text only a little too wide ran into the row
            // below.
            y += (height - double(clamp16(qint64(maxWidth) * height)) / width) / 2.0;
        }
    }
    // Measured again because the font may have shrunk. With X 200 and a width of 60, Align -1
    // starts at 140 so that the text ends at X, 1 starts at 170 to centre it, and other values
    // start at X.
    const double textWidth = panel.textWidth(Text);
    const qint16 x = clamp16(X);
    if (Align == -1)
        panel.setCurrentX(x - textWidth);
    else if (Align == 1)
        panel.setCurrentX(x - textWidth / 2.0);
    else
        panel.setCurrentX(x);
    panel.setCurrentY(y);
    panel.print(Text, true);
}

void PlotCore::DrawFilledBox(
    qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Colour, picturebox::PictureBoxModel& Box)
{
    using plotdraw::clamp16;
    Box.filledBox(clamp16(X1), clamp16(Y1), clamp16(X2), clamp16(Y2), Colour);
    Box.box(clamp16(X1), clamp16(Y1), clamp16(X2), clamp16(Y2), plotdraw::Black);
}

void PlotCore::DrawParamTable(qint32 Left, qint32 Top, qint32 Rows, qint32 RowHeight, qint32 Col1X,
    qint32 Col2X, qint32 Col3X, qint32 Colour1, qint32 Colour2, picturebox::PictureBoxModel& Box)
{
    // The block form needs a first column and no second one, as with Col1X 120 and Col2X 0; Col3X
    // is then ignored.
    if (Col2X != 0 || Col1X <= 0)
        plotdraw::drawStripedTable(Left, Top, Rows, RowHeight, {Col1X, Col2X, Col3X}, Colour1, Colour2, Box);
    else
        plotdraw::drawBlockTable(Left, Top, Rows, RowHeight, Col1X, Colour1, Colour2, Box);
}

void PlotCore::DrawParamTable2(qint32 Left, qint32 Top, qint32 Rows, qint32 RowHeight, qint32 Col1X,
    qint32 Col2X, qint32 Col3X, qint32 Col4X, qint32 Colour1, qint32 Colour2,
    picturebox::PictureBoxModel& Box)
{
    if (Col2X != 0 || Col1X <= 0)
        plotdraw::drawStripedTable(
            Left, Top, Rows, RowHeight, {Col1X, Col2X, Col3X, Col4X}, Colour1, Colour2, Box);
    else
        plotdraw::drawBlockTable(Left, Top, Rows, RowHeight, Col1X, Colour1, Colour2, Box);
}

void PlotCore::MaxSingle(float A, float B, float& Result)
{
    // A comparison with NaN is false, so a NaN in either argument gives A.
    Result = B > A ? B : A;
}

void PlotCore::DrawStatusLamp(picturebox::PictureBoxModel& Box, bool On, qint16& X, qint16& Y)
{
    using plotdraw::rounded16;
    const qint16 width = rounded16(Box.textWidth(QStringLiteral("H")));
    const qint32 colour = On ? plotdraw::LampGreen : plotdraw::LampRed;
    Box.setFillStyle(picturebox::FillStyle::Solid);
    Box.setFillColor(colour);
    // -1 asks for a default centre: one letter width right of the current position and half a
    // letter height below it. The centre used goes back to the caller through X and Y.
    if (X == -1)
        X = rounded16(Box.currentX() + width);
    if (Y == -1)
        Y = rounded16(Box.currentY() + Box.textHeight(QStringLiteral("H")) / 2.0);
    const double radius = std::floor(width * 0.6);
    Box.circle(X, Y, radius, colour);
    // The second circle has to be unfilled, or it would paint over the coloured disc; the box is
    // left with a transparent fill.
    Box.setFillStyle(picturebox::FillStyle::Transparent);
    Box.circle(X, Y, radius, plotdraw::Black);
}

void PlotCore::GetSlotExtents(float& XMin, float& XMax, float& YMin, float& YMax, bool& Valid) const
{
    const TraceSlot& slot = state_.Trace_Slots[0];
    // Takes the smallest of the three lengths, so a Count larger than the lists never indexes past
    // their end.
    const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
    if (count < 1) {
        XMin = XMax = YMin = YMax = 0.0f;
        Valid = false;
        return;
    }
    XMin = XMax = slot.X[0];
    YMin = YMax = slot.Y[0];
    for (int i = 0; i < count; ++i) {
        XMin = std::min(XMin, slot.X[i]);
        XMax = std::max(XMax, slot.X[i]);
        YMin = std::min(YMin, slot.Y[i]);
        YMax = std::max(YMax, slot.Y[i]);
    }
    // Both spans must be above zero: a single point or a flat line, such as Y all 3, still reports
    // its extents but is not Valid.
    Valid = XMax > XMin && YMax > YMin;
}

} // namespace sondrel
