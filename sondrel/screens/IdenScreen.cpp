/*
 * Redraws the iDEN screen from the record in the plot state, either as one large view or as four
 * tiles beside the parameter panel. DrawiDENScreen picks the presentation; each path sets the
 * layout flags, clears and places the boxes, draws texts and tables on the holder, draws grids and
 * traces on the graph boxes, and asks the host for its width. Both paths use the same holder and
 * idenbox, so each must set up again what the other may have changed. Level graphs are drawn only
 * when the range has a height, while texts and tables appear regardless.
 */
#include "AnalyserGraph.h"
#include "IdenScreens.h"
#include "IdenViews.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "ScreenTexts.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace sondrel {
namespace idenscreen {

using picturebox::PictureBoxModel;

constexpr qint32 FontSize = 10;
constexpr double SingleViewTwips = 8700.0;
constexpr double TilesTwips = 13980.0;
constexpr double TileGrowth = 50.0;
// The demodulation view reaches down to y 382, past the layout's 290.
constexpr double DemodBoxHeight = 340.0;
// A view the screen does not know draws the spectrum grid over this height.
constexpr double UnknownViewHeight = -100.0;

// The values are compared directly with the record's ViewMode. drawSingleGraph takes everything
// from AcprView to EmptyView as known, so the numbers must stay contiguous with these two at the
// ends.
enum View : qint16
{
    AcprView = 0,
    SubcarrierView = 1,
    DemodView = 2,
    PowerTimeView = 3,
    EmptyView = 4
};

// Four columns of 90 samples between x 23 and 383, one per sub-channel.
constexpr IdenGridRule SubchannelColumns {5, 67.0f, 10.0f};

QString channelText(float channel)
{
    constexpr double Lowest = double(std::numeric_limits<qint32>::min());
    constexpr double Highest = double(std::numeric_limits<qint32>::max());
    // A channel of -1 means none. The limits are tested before rounding so that the rounded value
    // fits its integer type, and again afterwards because rounding may carry a value just past the
    // qint32 limits.
    if (channel == -1.0f || !std::isfinite(channel) || channel < Lowest - 0.5 || channel > Highest + 0.5)
        return QStringLiteral("Channel=---");
    const qint64 rounded = text::roundHalfEven(channel);
    if (rounded < Lowest || rounded > Highest)
        return QStringLiteral("Channel=---");
    // The hex part is the rounded channel, the plain part is not: 26 gives 0x1A, and 2.5 gives 0x2
    // because halves go to the even number. A negative channel shows its 32-bit two's complement,
    // so -2 gives 0xFFFFFFFE.
    const QString hex = QString::number(quint32(qint32(rounded)), 16).toUpper();
    return QStringLiteral("Channel=") + IdenPlainNumber(channel) + QStringLiteral("(0x") + hex + u')';
}

// A name cut at a NUL that reads "???" is the instrument's unknown standard.
QString singleViewStandard(const QString& name)
{
    const QString cut = IdenStandardName(name);
    return cut.size() < name.size() && cut == QLatin1String("???") ? QStringLiteral("---") : cut;
}

// With the default colour of -1 the text takes the holder's, which is how drawSingleView turns
// whole groups of values blue with one setForeColor call.
void drawText(PlotCore& core, PictureBoxModel& holder, const QString& text, qint32 x, qint32 y,
    qint32 size = FontSize, qint32 colour = -1)
{
    core.DrawText(holder, text, x, y, size, false, colour, -1);
}

// The title is centred over the graph and the standard starts at the graph's left edge, so the
// graph must have its place before this runs.
void drawTitleLines(PlotCore& core, PictureBoxModel& holder, const PictureBoxModel& graph)
{
    const iDEN_Record& r = core.state().iDEN_Record;
    const QString title = QStringLiteral("iDEN-") + ShownTraceName(core.state().Trace_Name);
    drawText(core, holder, title, CentredOver(graph, holder, title), 4);
    const qint32 left = qint32(text::roundHalfEven(graph.place().left()));
    drawText(core, holder, QStringLiteral("Std=") + singleViewStandard(r.SignalStandardName), left, 20);
    drawText(core, holder, channelText(r.Channel), 400, 20);
}

void drawSettings(PlotCore& core, PictureBoxModel& holder, qint16 view)
{
    const iDEN_Record& r = core.state().iDEN_Record;
    // These two views always state a span of 20 kHz; the others print the ACPR span from the
    // record.
    const bool fixedSpan = view == SubcarrierView || view == PowerTimeView;
    drawText(core, holder, QStringLiteral("Center "), 5, 40);
    drawText(core, holder, IdenNumber(r.CenterFrequency, u"#0.0000") + QStringLiteral("MHz"), 5, 60, 8);
    if (view == AcprView || view == DemodView)
        drawText(core, holder, QStringLiteral("ACPR Span "), 5, 80);
    else if (fixedSpan)
        drawText(core, holder, QStringLiteral("Span "), 5, 80);
    drawText(core, holder,
        fixedSpan ? QStringLiteral("20 kHz") : QString::number(r.ACPRFrequencySpan) + QStringLiteral(" kHz"),
        5, 100);
    // The demodulation view has no level axis, so the reference level and scale below do not apply
    // to it.
    if (view == DemodView)
        return;
    drawText(core, holder, QStringLiteral("Ref Lvl"), 5, 120);
    drawText(core, holder, IdenPlainNumber(r.ReferenceLevel) + QStringLiteral(" dBm"), 5, 140);
    drawText(core, holder, QStringLiteral("Scale"), 5, 160);
    drawText(core, holder, IdenPlainNumber(r.ScalePerDivision) + QStringLiteral("dB/Div"), 5, 180);
    if (r.ExternalReferenceFrequency == 1.0f) {
        drawText(core, holder, QStringLiteral("Scale"), 5, 200);
        drawText(core, holder, QStringLiteral("Xref 10MHz"), 5, 220);
    }
}

// The columns start at x 6, 190 and 372, just right of the holder's edge and of the dividers at
// 183 and 367. drawBandValues uses the same columns and the same choice for the middle one, so the
// two must change together.
void drawBandLabels(PlotCore& core, PictureBoxModel& holder, qint16 view)
{
    drawText(core, holder, QStringLiteral("Main Ch Power(dBm)"), 6, 424);
    drawText(core, holder,
        view == SubcarrierView ? QStringLiteral("Peak Avg Ratio (dB)") : QStringLiteral("Main Ch OBW (kHz)"),
        190, 424);
    drawText(core, holder, QStringLiteral("Freq Error (Hz)"), 372, 424);
}

void drawBandValues(PlotCore& core, PictureBoxModel& holder, qint16 view)
{
    constexpr qint32 Large = 30;
    const iDEN_Record& r = core.state().iDEN_Record;
    drawText(core, holder, IdenNumber(r.MainChannelPower, u"#0.00"), 6, 440, Large);
    drawText(core, holder,
        view == SubcarrierView ? IdenNumber(r.PeakToAverageRatio, u"#0.0")
                               : IdenNumber(r.MainChannelOccupiedBandwidth, u"#0.00"),
        190, 440, Large);
    drawText(core, holder, IdenNumber(r.FrequencyError, u"#0"), 372, 440, Large);
}

// The sub-channel powers under the spectrum's four columns.
void drawSubchannelTable(PlotCore& core, PictureBoxModel& holder)
{
    for (qint32 x : {105, 207, 307, 407, 507})
        holder.line(x, 335, x, 380, IdenBlack);
    const auto& powers = core.state().iDEN_Record.SubchannelSlotChannelPower;
    // One position per sub-channel, each between two of the five dividers. The loop indexes this
    // by the power's number, so the record may hold no more than four powers; the tile's table has
    // the same limit.
    const qint32 cells[] = {150, 250, 350, 450};
    for (std::size_t i = 0; i < powers.size(); ++i)
        drawText(core, holder, IdenNumber(powers[i], u"#0.0"), cells[i], 345);
}

void drawTileSubchannelTable(PlotCore& core, PictureBoxModel& holder)
{
    PlotCore::DrawFilledBox(10, 182, 260, 195, IdenPaleYellow, holder);
    drawText(core, holder, QStringLiteral("Sub Ch (dBm)"), 14, 185, 4);
    // The dividers continue the grid lines of the spectrum tile above, which is 220 wide from x 40
    // for 402 samples. Sample 23 falls at 40 + 23 * 220 / 402, about 52.6, and sample 113 at about
    // 101.8, hence 52 and 101. Moving or resizing the tile means working these out again.
    for (qint32 x : {52, 101, 151, 200, 249})
        holder.line(x, 182, x, 195, IdenBlack);
    const auto& powers = core.state().iDEN_Record.SubchannelSlotChannelPower;
    const qint32 cells[] = {65, 115, 165, 215};
    for (std::size_t i = 0; i < powers.size(); ++i)
        drawText(core, holder, IdenNumber(powers[i], u"#0.0"), cells[i], 185, 6, IdenBlack);
}

void drawSubcarrierGrid(PlotCore& core, PictureBoxModel& box, const AxisRange& range)
{
    const qint32 colour = core.state().Rubber_Band_Color;
    DrawIdenGrid(box, IdenGridLinesGo::Across, range.YMin, range.YMax, {10}, colour);
    // Samples 0 to 400 in five steps of 80 give lines at -67, then 80 - 67 + 10 = 23, 113, 203,
    // 293 and 383. The first lies left of the box, and the other five bound the four columns.
    DrawIdenGrid(box, IdenGridLinesGo::Down, range.XMin, range.XMax, SubchannelColumns, colour);
}

void drawSubcarrierTrace(PlotCore& core, PictureBoxModel& box)
{
    DrawIdenLevelTrace(box, core.state().iDEN_Record.SpectrumPower);
}

// The view's graph on the box; a level range of no height leaves the box empty.
void drawSingleGraph(PlotCore& core, PictureBoxModel& holder, PictureBoxModel& graph, qint16 view)
{
    // The constellation brings its own range and scale, so this view leaves before IdenLevelRange
    // writes the level limits to the plot state.
    if (view == DemodView) {
        DrawIdenConstellation(core, graph, IdenPresentation::Single);
        return;
    }
    const AxisRange range = IdenLevelRange(core);
    // The time labels stand on the holder and come before the height check, so they remain even
    // when the graph stays empty.
    if (view == PowerTimeView)
        DrawIdenTimeLabels(core, holder, IdenPresentation::Single);
    if (!IdenRangeHasHeight(range))
        return;
    const bool known = view >= AcprView && view <= EmptyView;
    // With a top of -20 an unknown view always ends at -120, whatever YMin is, while a known view
    // ends at YMin. The explicit optional gives both branches of the conditional a common type.
    ScaleIdenLevelBox(graph, range, known ? std::nullopt : std::optional<double>(UnknownViewHeight));
    switch (view) {
    case AcprView:
        DrawIdenAcprGrid(core, graph, range);
        DrawIdenAcprTrace(core, graph);
        break;
    case PowerTimeView:
        DrawIdenPowerTimeGrid(core, graph, range);
        DrawIdenPowerTimeTrace(core, graph);
        break;
    case SubcarrierView:
        drawSubcarrierGrid(core, graph, range);
        drawSubcarrierTrace(core, graph);
        break;
    // EmptyView and unknown views get the grid without a trace.
    default:
        drawSubcarrierGrid(core, graph, range);
        break;
    }
}

void drawSingleView(PlotCore& core)
{
    PlotState& s = core.state();
    PlotBoxes& b = core.boxes();
    PictureBoxModel& holder = b.idenHolder;
    PictureBoxModel& graph = b.idenbox;
    const qint16 view = s.iDEN_Record.ViewMode;

    // The tiles may still be showing from drawTiles. The fourth one, idenbox, is the graph used
    // here and stays.
    for (PictureBoxModel* tile : {&b.idenbox1, &b.idenbox2, &b.idenbox3})
        tile->setVisible(false);
    holder.setAutoRedraw(true);
    graph.setAutoRedraw(true);
    s.Show_Params = false;
    s.Wide_Layout = false;
    graph.cls();
    holder.cls();
    graph.changed();
    holder.setFontSize(FontSize);

    // The filled areas go down first because the dividers, labels and values are drawn on top of
    // them.
    holder.filledBox(0, 420, 600, 480, IdenPaleYellow);
    holder.line(0, 420, 600, 420, IdenBlack);
    // Every view but these two has the three-column readout, and so needs the two dividers and the
    // strip for a table under the graph.
    const bool banded = view != DemodView && view != PowerTimeView;
    if (banded) {
        holder.line(183, 420, 183, 480, IdenBlack);
        holder.line(367, 420, 367, 480, IdenBlack);
        PlotCore::DrawFilledBox(20, 335, 530, 380, IdenPaleYellow, holder);
    }
    if (view == DemodView) {
        // Only the height changes; left, top and width stay as the layout set them.
        const QRectF place = graph.place();
        graph.move(place.left(), place.top(), place.width(), DemodBoxHeight);
    }
    drawTitleLines(core, holder, graph);

    if (view == SubcarrierView)
        drawText(core, holder, QStringLiteral("Sub Ch (dBm)"), 30, 345, 8);
    else if (view == AcprView)
        DrawIdenAcprLabel(core, holder);
    else if (view == DemodView)
        DrawIdenDemodLegend(core, holder);
    drawSettings(core, holder, view);

    if (view == PowerTimeView)
        DrawIdenPowerTimeLabels(core, holder);
    else if (view == DemodView)
        DrawIdenDemodLabels(core, holder);
    else
        drawBandLabels(core, holder, view);
    // Labels are already drawn in the holder's own colour. From here the texts without a colour of
    // their own come out blue, including the sub-channel powers, whose dividers ask for black
    // themselves.
    holder.setForeColor(IdenBlue);
    if (view == PowerTimeView)
        DrawIdenPowerTimeValues(core, holder);
    else if (view == DemodView)
        DrawIdenDemodValues(core, holder);
    else
        drawBandValues(core, holder, view);
    if (view == SubcarrierView)
        drawSubchannelTable(core, holder);
    else if (view == AcprView)
        DrawIdenAcprTable(core, holder);
    // The next redraw prints its titles and labels in the holder's colour before setting one, so
    // blue must not be left behind.
    holder.setForeColor(IdenBlack);
    holder.setFontSize(FontSize);

    drawSingleGraph(core, holder, graph, view);

    core.RequestHostWidth(SingleViewTwips);
    holder.setAutoRedraw(false);
    graph.setAutoRedraw(false);
}

void drawTileTitle(
    PlotCore& core, PictureBoxModel& holder, const PictureBoxModel& tile, const QString& title, qint32 y)
{
    core.DrawText(holder, title, CentredOver(tile, holder, title), y, 12, true, -1, -1);
}

void drawTiles(PlotCore& core)
{
    PlotState& s = core.state();
    PlotBoxes& b = core.boxes();
    PictureBoxModel& holder = b.idenHolder;
    PictureBoxModel& carriers = b.idenbox;
    PictureBoxModel& acpr = b.idenbox1;
    PictureBoxModel& powerTime = b.idenbox2;
    PictureBoxModel& demod = b.idenbox3;

    // The flags are the opposite of those in drawSingleView, since this presentation needs room
    // for the panel beside the tiles.
    s.Show_Params = true;
    s.Wide_Layout = true;
    DrawiDENPanel(core);

    // The fixed places also undo the growth from the previous redraw. Without them each pass
    // through the loop below would add another 50 to the heights.
    carriers.move(40, 40, 220, 90);
    acpr.move(300, 40, 220, 90);
    powerTime.move(40, 300, 220, 90);
    demod.move(310, 300, 200, 90);
    const std::initializer_list<PictureBoxModel*> tiles {&carriers, &acpr, &powerTime, &demod};
    holder.setAutoRedraw(true);
    for (PictureBoxModel* tile : tiles) {
        tile->setAutoRedraw(true);
        tile->cls();
    }
    holder.cls();
    // These are the three boxes that drawSingleView hides; it never hides idenbox, which serves
    // both presentations.
    for (PictureBoxModel* tile : {&acpr, &powerTime, &demod})
        tile->setVisible(true);
    for (PictureBoxModel* tile : tiles)
        tile->changed();
    holder.setFontSize(FontSize);
    for (PictureBoxModel* tile : tiles) {
        const QRectF place = tile->place();
        // Each height goes from 90 to 140, so the upper tiles end at y 180, just above the table
        // strip at 182, and the lower ones at 440, above the time labels at 446.
        tile->move(place.left(), place.top(), place.width(), place.height() + TileGrowth);
    }

    // One range serves the three level tiles, so a zoom affects them alike. Its test is kept in
    // scaled because scale, grids and traces must be drawn or skipped together.
    const AxisRange range = IdenLevelRange(core);
    const bool scaled = IdenRangeHasHeight(range);
    if (scaled) {
        for (PictureBoxModel* tile : {&carriers, &acpr, &powerTime})
            ScaleIdenLevelBox(*tile, range);
    }
    carriers.setDrawStyle(picturebox::DrawStyle::Solid);

    // Centring uses each tile's place, so the titles come after the moves. They stand 36 above the
    // tile tops at 40 and 300.
    drawTileTitle(core, holder, carriers, QStringLiteral("iDEN-Spectrum View"), 4);
    drawTileTitle(core, holder, acpr, QStringLiteral("iDEN-ACPR View"), 4);
    drawTileTitle(core, holder, powerTime, QStringLiteral("iDEN-Power vs Time"), 264);
    drawTileTitle(core, holder, demod, QStringLiteral("iDEN-Demod"), 264);

    // All grids come before the traces so that the curves lie on top of the lines.
    if (scaled) {
        DrawIdenPowerTimeGrid(core, powerTime, range);
        DrawIdenAcprGrid(core, acpr, range);
        drawSubcarrierGrid(core, carriers, range);
    }
    DrawIdenTimeLabels(core, holder, IdenPresentation::Tiles);
    DrawIdenAcprTileFrame(holder);
    drawTileSubchannelTable(core, holder);
    DrawIdenAcprTileCells(core, holder);
    if (scaled) {
        drawSubcarrierTrace(core, carriers);
        DrawIdenAcprTrace(core, acpr);
        DrawIdenPowerTimeTrace(core, powerTime);
    }
    // This does not depend on scaled, because the constellation sets its own scale on the box.
    DrawIdenConstellation(core, demod, IdenPresentation::Tiles);

    core.RequestHostWidth(TilesTwips);
    b.ParamBox.setVisible(true);
}

} // namespace idenscreen

// A DemodStatus of 0 gives the tiles, and any other value gives the single view, where ViewMode
// then selects what is drawn.
void DrawiDENScreen(PlotCore& Core)
{
    if (Core.state().iDEN_Record.DemodStatus != 0)
        idenscreen::drawSingleView(Core);
    else
        idenscreen::drawTiles(Core);
}

} // namespace sondrel
