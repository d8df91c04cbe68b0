/*
 * Draws the adjacent channel power ratio parts of the iDEN screen, for the single view and for the
 * smaller tile. One table gives each frequency span its grid columns, dividers and ratio cells,
 * and the drawing functions look it up by the record's span, so that graph and cells agree on the
 * channels. For a span outside the table the cells, dividers and vertical grid lines are left out,
 * while the horizontal lines and the trace are still drawn.
 */
#include "IdenViews.h"
#include "PlotCore.h"

#include <vector>

namespace sondrel {
namespace idenacpr {

using picturebox::PictureBoxModel;

// A ratio cell of the table: the ratio's number (1 to 7) and the left of its value.
struct RatioCell
{
    int ratio;
    qint32 x;
};

// What a span shows: the grid's columns over the box (one per channel) and, under them, the
// dividers and cells of the single view's table and of the tiles' table.
struct SpanLayout
{
    qint16 span;
    IdenGridRule grid;
    std::vector<qint32> dividers;
    std::vector<RatioCell> cells;
    qint32 tileLabelX;
    qint32 tileLabelSize;
    std::vector<qint32> tileDividers;
    std::vector<RatioCell> tileCells;
};

// The table is built on the first call and never changed, so the pointers that layoutOf returns
// stay valid. The wider the span, the more ratios fit: 200 shows all seven, 100 shows 3 to 5, and
// 50 shows only 4.
const std::vector<SpanLayout>& spanLayouts()
{
    static const std::vector<SpanLayout> layouts {
        {100, {4, 55.0f, 0.0f, 5.0f}, {135, 248, 360, 472}, {{3, 175}, {4, 300}, {5, 405}}, 270, 6,
            {327, 383, 437, 493}, {{3, 350}, {4, 400}, {5, 460}}},
        {200, {8, 25.0f}, {109, 165, 219, 275, 332, 387, 444, 500},
            {{1, 125}, {2, 180}, {3, 230}, {4, 295}, {5, 350}, {6, 405}, {7, 455}}, 274, 4,
            {313, 342, 368, 395, 422, 449, 477, 505},
            {{1, 320}, {2, 345}, {3, 375}, {4, 405}, {5, 430}, {6, 455}, {7, 480}}},
        {50, {2, 100.0f}, {192, 416}, {{4, 275}}, 300, 6, {354, 464}, {{4, 406}}},
    };
    return layouts;
}

// The layout of the record's span; none for a span the instrument does not measure.
const SpanLayout* layoutOf(const iDEN_Record& record)
{
    for (const SpanLayout& layout : spanLayouts()) {
        if (layout.span == record.ACPRFrequencySpan)
            return &layout;
    }
    return nullptr;
}

const QString& label()
{
    static const QString text = QStringLiteral("ACPR (dB)");
    return text;
}

void drawCells(PlotCore& core, PictureBoxModel& holder, const std::vector<RatioCell>& cells, qint32 y,
    qint32 size, qint32 colour)
{
    const iDEN_Record& record = core.state().iDEN_Record;
    for (const RatioCell& cell : cells) {
        // Ratios are numbered from 1 and the array from 0, so ratio 4 reads element 3. A number
        // outside 1 to 7 in the table would read the wrong place.
        const float ratio = record.AdjacentChannelPowerRatio[std::size_t(cell.ratio - 1)];
        core.DrawText(holder, IdenNumber(ratio, u"#0.0"), cell.x, y, size, false, colour, -1);
    }
}

void drawDividers(PictureBoxModel& holder, const std::vector<qint32>& dividers, qint32 top, qint32 bottom)
{
    for (qint32 x : dividers)
        holder.line(x, top, x, bottom, IdenBlack);
}

} // namespace idenacpr

// The label does not depend on the span, so it appears even when the table below has no cells.
void DrawIdenAcprLabel(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    Core.DrawText(Holder, idenacpr::label(), 30, 345, 10, false, -1, -1);
}

void DrawIdenAcprTable(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    const idenacpr::SpanLayout* layout = idenacpr::layoutOf(Core.state().iDEN_Record);
    if (!layout)
        return;
    idenacpr::drawDividers(Holder, layout->dividers, 335, 380);
    idenacpr::drawCells(Core, Holder, layout->cells, 345, 10, IdenBlue);
}

// The strip covers the same height, 182 to 195, as the tile's dividers. It must be drawn before
// DrawIdenAcprTileCells, or it would paint over them and the values.
void DrawIdenAcprTileFrame(picturebox::PictureBoxModel& Holder)
{
    PlotCore::DrawFilledBox(270, 182, 520, 195, IdenPaleYellow, Holder);
}

void DrawIdenAcprTileCells(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    const idenacpr::SpanLayout* layout = idenacpr::layoutOf(Core.state().iDEN_Record);
    if (!layout)
        return;
    Core.DrawText(
        Holder, idenacpr::label(), layout->tileLabelX, 185, layout->tileLabelSize, false, IdenBlack, -1);
    idenacpr::drawDividers(Holder, layout->tileDividers, 182, 195);
    idenacpr::drawCells(Core, Holder, layout->tileCells, 185, 6, IdenBlack);
}

void DrawIdenAcprGrid(PlotCore& Core, picturebox::PictureBoxModel& Box, const AxisRange& Range)
{
    // The lines across follow one fixed rule for every span; only the lines down come from the
    // span's layout.
    const qint32 colour = Core.state().Rubber_Band_Color;
    DrawIdenGrid(Box, IdenGridLinesGo::Across, Range.YMin, Range.YMax, {10}, colour);
    if (const idenacpr::SpanLayout* layout = idenacpr::layoutOf(Core.state().iDEN_Record))
        DrawIdenGrid(Box, IdenGridLinesGo::Down, Range.XMin, Range.XMax, layout->grid, colour);
}

void DrawIdenAcprTrace(PlotCore& Core, picturebox::PictureBoxModel& Box)
{
    DrawIdenLevelTrace(Box, Core.state().iDEN_Record.ACPRSpectrumPower);
}

} // namespace sondrel
