#include "CellularColours.h"
#include "CellularFrame.h"
#include "CodeMarkerText.h"
#include "EvdoScreens.h"
#include "EvdoViews.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RecordReaders.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sondrel {
namespace evdoscreen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 GridGrey = ui::rgb(178, 178, 178);
constexpr qint32 StatusSize = 14;
constexpr qint32 PilotListSize = 12;
constexpr qint32 LetterSize = 16;
constexpr qint32 IdleTextSize = 16;
constexpr int DataCodes = 16;
constexpr int FewMacCodes = 64;
constexpr int ManyMacCodes = 128;
// No grid of a sensible scale has more lines; a degenerate division draws no more than these.
constexpr int MostGridLines = 1000;
// Steps of DrawFittedText: a font of a few thousand pixels shrinks one pixel or more a step.
constexpr int MostFittingSteps = 4000;

// A label and its value share the X position and differ in height.
struct CellPlace
{
    qint32 x;
    qint32 labelY;
    qint32 valueY;
};
// Two rows of three cells. Callers number them from 1 to 6, left to right and then down.
constexpr std::array<CellPlace, 6> Cells {
    {{6, 364, 380}, {190, 364, 380}, {372, 364, 380}, {6, 424, 440}, {190, 424, 440}, {372, 424, 440}}};

// This flag chooses between the two forms of the code-domain view: data codes when set, MAC codes
// when not.
bool dataPresentation(const EvdoRecord& r)
{
    return (r.EvDO_Flags & EvdoDataDisplayBit) != 0;
}

// While this holds, the data figures and overall rho give way to the word Idle, and the data
// graphs to a message.
bool idle(const EvdoRecord& r)
{
    return (r.EvDO_Flags & evdo::NoTrafficBit) != 0;
}

// The two boxes stand side by side, 14 apart. The MAC graph later widens the upper-left one across
// both places.
void placeCodeDomainBoxes(PlotBoxes& b)
{
    b.EvDOTopBox.move(100, 62, 212, 290);
    b.EvDOSubBox.move(326, 62, 212, 290);
}

// The boxes start where the code-domain view has them, so that the message of a trace without a
// measurement and the set-up column have their place on the first drawing too.
void startScreen(PlotCore& core)
{
    PlotBoxes& b = core.boxes();
    // Auto-redraw stays on while the screen is built; DrawEvDOScreen switches it off after the
    // last step.
    for (PictureBoxModel* box : {&b.EvDOHolder, &b.EvDOTopBox, &b.EvDOSubBox})
        box->setAutoRedraw(true);
    b.EvDOTopBox.setVisible(false);
    b.EvDOSubBox.setVisible(false);
    placeCodeDomainBoxes(b);
    b.EvDOTopBox.cls();
    b.EvDOSubBox.cls();
    b.EvDOHolder.cls();
    b.EvDOTopBox.setDrawStyle(picturebox::DrawStyle::Solid);
    b.EvDOSubBox.setDrawStyle(picturebox::DrawStyle::Solid);
    b.EvDOTopBox.changed();
    b.EvDOSubBox.changed();
    b.EvDOHolder.setForeColor(Black);
    // The grid colour is handed on through the state, from which the code-domain and RF grids read
    // it.
    core.state().Rubber_Band_Color = GridGrey;
}

void drawNoMeasurement(PlotCore& core)
{
    PictureBoxModel& box = core.boxes().EvDOTopBox;
    // With a scale of 0 to 100 both ways, the centring below can work with 100 as the width.
    box.setScale(0, 0, 100, 100);
    box.setVisible(true);
    core.SetScaledFont(box, StatusSize, false);
    const QString message = QStringLiteral("No Measurement Data.");
    const qint32 x = qint32(text::roundHalfEven((100 - box.textWidth(message)) / 2.0));
    core.DrawText(box, message, x, 40, StatusSize, true, Red, Black);
    // Nothing of the measurement is shown, not even an earlier trace's panel.
    core.boxes().ParamBox.setVisible(false);
}

QString titleSuffix(const PlotState& state)
{
    const qint16 view = state.EvDO_View;
    if (view == EvdoRfView)
        return (state.EvDO_Record.EvDO_Flags & EvdoActiveSlotsBit) ? QStringLiteral("(Active)")
                                                                   : QStringLiteral("(Idle)");
    // The presentation is named for views up to 1. A view that matches neither test gets no
    // suffix.
    if (view <= 1)
        return dataPresentation(state.EvDO_Record) ? QStringLiteral("(Data)") : QStringLiteral("(MAC)");
    return {};
}

void drawTitle(PlotCore& core, PictureBoxModel& holder)
{
    const QString title
        = QStringLiteral("EvDO-") + ShownTraceName(core.state().Trace_Name) + titleSuffix(core.state());
    // The font must be set before the title is measured, since the centring depends on its width
    // in that font.
    core.SetScaledFont(holder, evdo::LabelSize, false);
    const qint32 x = qint32(text::roundHalfEven((holder.place().width() - holder.textWidth(title)) / 2.0));
    core.DrawText(holder, title, x, 4, evdo::LabelSize, false, Black, -1);
}

// Modes 1 and 3 show their source together with the offset PNOffset0; the remaining modes have a
// plain name.
QString searchText(const EvdoRecord& r)
{
    if (r.SearchMode == 1)
        return QStringLiteral("GPS") + SignedSingleText(r.PNOffset0);
    if (r.SearchMode == 3)
        return QStringLiteral("Ext") + SignedSingleText(r.PNOffset0);
    return DecodeMod::SearchModeToText(r.SearchMode);
}

void drawSetUp(PlotCore& core, PictureBoxModel& holder)
{
    const EvdoRecord& r = core.state().EvDO_Record;
    const auto text = [&](const QString& shown, qint32 x, qint32 y) {
        core.DrawText(holder, shown, x, y, evdo::LabelSize, false, Black, -1);
    };
    // The text starts at the left edge of the upper-left box, which startScreen has put at 100, so
    // the box has to be in place before this runs.
    text(QStringLiteral("Std=") + r.SignalStandard,
        qint32(text::roundHalfEven(core.boxes().EvDOTopBox.place().left())), 20);
    text(QStringLiteral("Channel=") + DecodeMod::ChannelToText(r.Channel), 400, 20);
    text(QStringLiteral("Center"), 2, 40);
    text(LocalePicture(r.CenterFrequency, u"#0.000") + QStringLiteral("MHz"), 2, 60);
    text(QStringLiteral("Scale="), 2, 90);
    text(LocalePicture(r.ScaleDivision, u"#0 dB/Div"), 2, 110);
    text(QStringLiteral("Pwr Offset"), 2, 200);
    // A calibration status of 1 replaces the offset figure by a word, although the offset itself
    // still enters the powers shown elsewhere.
    text(CalibrationStatusValue(r.RefLevelOffsetCalStatus) == 1 ? QStringLiteral("Cable")
                                                                : LocalePicture(r.PowerOffset, u"#0.0 dB"),
        12, 216);
    text(QStringLiteral("PN Search"), 2, 292);
    text(searchText(r), 12, 308);
    text(QStringLiteral("Trig ") + DecodeMod::TriggerEdgeToText(r.EvDO_Flags), 2, 328);
}

// Cell 3: the measured modulation, "Manual (...)" when set by hand, shrunk to fit 172 pixels and
// lowered by as much as it shrank.
void drawModulation(PlotCore& core, PictureBoxModel& holder, const EvdoRecord& r)
{
    QString modulation = DecodeMod::DataModulationToText(r.MeasuredDataModulation);
    if (r.DataModulation != 0)
        modulation = QStringLiteral("Manual (") + modulation + u')';
    core.SetScaledFont(holder, evdo::ValueSize, false);
    DrawFittedText(core, holder, modulation, 172, evdo::ValueSize);
    // The text's top is derived from the size that was reached, which keeps its lower edge near
    // 410: size 20 starts at 390 and size 12 at 398.
    const qint32 size = qint32(text::roundHalfEven(holder.fontSize()));
    core.DrawText(holder, modulation, 373, 410 - size, size, false, Blue, -1);
}

// The three strongest pilots in cell 6, 80 units for 30 dB, the strongest ending at X 490.
void drawPilotList(PlotCore& core, PictureBoxModel& holder, const EvdoRecord& r)
{
    core.SetScaledFont(holder, PilotListSize, false);
    // The offset is added to each pilot and to the strongest alike, so it cancels in the bar
    // lengths; the figures beside the bars use the signed offset.
    const float offset = std::abs(r.PowerOffset);
    const float strongest = std::max(
        {offset + r.PilotScanPower[0], offset + r.PilotScanPower[1], offset + r.PilotScanPower[2]});
    for (int n = 0; n < 3; ++n) {
        const qint32 y = 424 + 18 * n;
        const QString pn = r.SearchMode == 4 ? QStringLiteral("N/A") : QString::number(r.PilotScanPN[n]);
        evdo::DrawEndingAt(core, holder, pn, 400, y, PilotListSize, Blue);
        // A pilot 15 dB below the strongest ends at 450. At 30 dB below, the end meets the left
        // edge at 410 and no bar is drawn.
        evdo::DrawLevelBar(
            holder, 410, y, 490 + (double(offset + r.PilotScanPower[n]) - strongest) * 80 / 30, y + 14, Red);
        core.DrawText(holder, ChartMod::FormatMaxLen(r.PilotScanPower[n] + r.PowerOffset, u"#0.00", 6), 500,
            y, PilotListSize, false, Blue, -1);
    }
}

void drawCodeDomainCells(PlotCore& core, PictureBoxModel& holder)
{
    const EvdoRecord& r = core.state().EvDO_Record;
    const QString idleText = QStringLiteral("Idle");
    if (dataPresentation(r)) {
        float largest = r.DataI[0];
        float smallest = r.DataI[0];
        for (int i = 0; i < DataCodes; ++i) {
            largest = std::max({largest, r.DataI[i], r.DataQ[i]});
            smallest = std::min({smallest, r.DataI[i], r.DataQ[i]});
        }
        evdo::DrawCellLabel(core, 1, QStringLiteral("Active Data (dBm)"));
        evdo::DrawCellValue(core, 1,
            idle(r) ? idleText : DecodeMod::FormatPower(r.DataPowerAverage + r.PowerOffset, r.DisplayUnits));
        evdo::DrawCellLabel(core, 4, QStringLiteral("Data Code Max(dB)"));
        evdo::DrawCellValue(core, 4, idle(r) ? idleText : LocalePicture(largest, u"#0.00"));
        evdo::DrawCellLabel(core, 5, QStringLiteral("Data Code Min(dB)"));
        evdo::DrawCellValue(core, 5, idle(r) ? idleText : LocalePicture(smallest, u"#0.00"));
    } else {
        evdo::DrawCellLabel(core, 1, QStringLiteral("Pilot/MAC Power") + evdo::UnitText(r));
        evdo::DrawCellValue(
            core, 1, DecodeMod::FormatPower(r.PilotMACPowerAverage + r.PowerOffset, r.DisplayUnits));
        evdo::DrawCellLabel(core, 4, QStringLiteral("Noise Floor (dB)"));
        evdo::DrawCellValue(core, 4, LocalePicture(r.NoiseFloor, u"#0.0"));
        evdo::DrawCellLabel(core, 5, QStringLiteral("Rho Pilot"));
        evdo::DrawCellValue(core, 5, LocalePicture(r.RhoPilot, u"#0.000"));
    }
    // Cells 2, 3 and 6 are the same for both presentations; 1, 4 and 5 were filled by the branch
    // above.
    evdo::DrawCellLabel(core, 2, QStringLiteral("Rho Overall 1"));
    evdo::DrawCellValue(core, 2, idle(r) ? idleText : LocalePicture(r.RhoOverall1, u"#0.000"));
    evdo::DrawCellLabel(core, 3, QStringLiteral("Data Modulation"));
    drawModulation(core, holder, r);
    drawPilotList(core, holder, r);
}

// The value range of a code-domain graph: ten divisions down from the power offset.
struct LevelRange
{
    float top;
    float bottom;

    // A range without height or with a value that is not finite cannot serve as a scale, so the
    // graphs test this before setting one.
    bool drawable() const { return std::isfinite(top) && std::isfinite(bottom) && top != bottom; }
};

// Lines across the box from the rounded top down by the rounded division to the rounded bottom.
void drawGrid(PictureBoxModel& box, const LevelRange& range, float division, qint32 colour)
{
    const double step = double(text::roundHalfEven(division));
    // The rounded step has to be positive or the loop would not move down. A division of 0.5
    // rounds to 0 and draws no lines.
    if (!range.drawable() || !std::isfinite(division) || step <= 0)
        return;
    // Both ends are rounded like the step, so the lines fall on whole levels: a range from 0 to
    // -100 with a division of 10 gives eleven lines.
    const double bottom = double(text::roundHalfEven(range.bottom));
    double y = double(text::roundHalfEven(range.top));
    for (int n = 0; n < MostGridLines && y >= bottom; ++n, y -= step)
        box.line(box.scaleLeft(), y, box.scaleLeft() + box.scaleWidth(), y, colour);
}

// A bar of a code from the bottom up to its level in its colour, black above it.
void drawBar(
    PictureBoxModel& box, double x, double halfWidth, float level, const LevelRange& range, qint32 colour)
{
    // A level that is not finite leaves the place of its bar as it was, without even the black
    // part.
    if (!std::isfinite(level))
        return;
    box.filledBox(x - halfWidth, range.bottom, x + halfWidth, level, colour);
    box.filledBox(x - halfWidth, level, x + halfWidth, range.top, Black);
}

// The letter is measured in the holder's current font, so the caller has to set LetterSize there
// first. It is centred over the box and ends at its top edge.
void drawLetterOver(
    PlotCore& core, PictureBoxModel& holder, const PictureBoxModel& box, const QString& letter)
{
    const QRectF& place = box.place();
    const qint32 x
        = qint32(text::roundHalfEven(place.left() + (place.width() - holder.textWidth(letter)) / 2.0));
    const qint32 y = qint32(text::roundHalfEven(place.top() - holder.textHeight(letter)));
    core.DrawText(holder, letter, x, y, LetterSize, false, Black, -1);
}

void drawDataGraphs(PlotCore& core, PictureBoxModel& holder, const LevelRange& range)
{
    PlotBoxes& b = core.boxes();
    const EvdoRecord& r = core.state().EvDO_Record;
    core.SetScaledFont(holder, LetterSize, false);
    b.EvDOTopBox.move(b.EvDOTopBox.place().left(), b.EvDOTopBox.place().top(), b.EvDOSubBox.place().width(),
        b.EvDOTopBox.place().height());
    drawLetterOver(core, holder, b.EvDOTopBox, QStringLiteral("I"));
    drawLetterOver(core, holder, b.EvDOSubBox, QStringLiteral("Q"));
    b.EvDOSubBox.setVisible(true);
    // The boxes and their letters appear even when the range is unusable; just the bars, message
    // and grid are left out.
    if (!range.drawable())
        return;
    // Pairs a box with its levels by reference, so that one loop can draw both graphs.
    struct Graph
    {
        PictureBoxModel& box;
        const std::array<float, EvdoDataPoints>& levels;
        qint32 colour;
    };
    for (const Graph& g :
        {Graph {b.EvDOTopBox, r.DataI, Yellow}, Graph {b.EvDOSubBox, r.DataQ, ui::rgb(255, 180, 100)}}) {
        // Codes 0 to 15 are the bar centres, and the scale leaves one unit free on either side so
        // that the outer bars are not cut.
        g.box.setScale(-1, range.top, 16, range.bottom);
        if (idle(r)) {
            const QString none = QStringLiteral("No Data Captured");
            core.SetScaledFont(g.box, IdleTextSize, false);
            const qint32 x = qint32(
                text::roundHalfEven(g.box.scaleLeft() + (g.box.scaleWidth() - g.box.textWidth(none)) / 2.0));
            const qint32 y = qint32(text::roundHalfEven(g.box.scaleTop() + 0.32 * g.box.scaleHeight()));
            core.DrawText(g.box, none, x, y, IdleTextSize, false, Red, -1);
        } else {
            // The scale is 17 units wide, so half a bar is about 0.35 and a full one 0.71, which
            // leaves a gap of 0.29 between neighbours.
            const double halfWidth = g.box.scaleWidth() / 48;
            for (int i = 0; i < DataCodes; ++i)
                drawBar(g.box, i, halfWidth, g.levels[i] + r.PowerOffset, range, g.colour);
        }
        // The grid comes after the bars because their coloured and black parts together would
        // cover it.
        drawGrid(g.box, range, r.ScaleDivision, core.state().Rubber_Band_Color);
    }
}

void drawMacGraph(PlotCore& core, const LevelRange& range)
{
    PlotBoxes& b = core.boxes();
    PictureBoxModel& box = b.EvDOTopBox;
    const EvdoRecord& r = core.state().EvDO_Record;
    const qint16 codes = core.state().Record_Header.DataPoints;
    // A count of another kind draws no bars and leaves the box as it was.
    if (codes == FewMacCodes || codes == ManyMacCodes) {
        // The box now reaches from 100 to 540 and takes the place of both code-domain boxes, which
        // is why the other one is hidden at the end.
        box.move(box.place().left(), box.place().top(), 440, box.place().height());
        if (range.drawable()) {
            box.setScale(-1, range.top, codes, range.bottom);
            // The divisor follows the code count to keep a gap between bars: 65 / 196 gives a half
            // width of about 0.33, 129 / 588 about 0.22.
            const double halfWidth = box.scaleWidth() / (codes == FewMacCodes ? 196 : 588);
            for (int i = 0; i < codes; ++i) {
                const float level = r.MACLevel[i] + r.PowerOffset;
                // With 128 codes, the codes 0 to 5 and 64 to 71 are white whatever their level;
                // the others, and all codes of the 64 set, are coloured by EvDOBarColor.
                const bool fixedWhite = codes == ManyMacCodes && (i <= 5 || (i >= 64 && i <= 71));
                drawBar(box, i, halfWidth, level, range, fixedWhite ? White : EvDOBarColor(r, level, i));
            }
        }
    }
    if (range.drawable()) {
        drawGrid(box, range, r.ScaleDivision, core.state().Rubber_Band_Color);
        // The threshold line is raised by the power offset, as the bars are, and rounded to a
        // whole level like the grid.
        const double threshold = double(text::roundHalfEven(r.CDPThreshold + r.PowerOffset));
        if (std::isfinite(r.CDPThreshold + r.PowerOffset))
            box.line(box.scaleLeft(), threshold, box.scaleLeft() + box.scaleWidth(), threshold, Red);
    }
    b.EvDOSubBox.setVisible(false);
}

void drawMarkers(PlotCore& core)
{
    PlotState& state = core.state();
    // The texts are renewed before the marker set is handed to DrawMarkerValues, whether or not
    // the markers themselves are drawn.
    for (int k = 0; k < CodeMarkers; ++k)
        state.EvDO_Markers.Text[k] = EvDOMarkerText(state, k);
    if (state.EvDO_CDP_View)
        DrawEvDOMarkers(core);
    if (state.Marker_Values_On)
        core.DrawMarkerValues(state.EvDO_Markers);
}

void drawCodeDomainView(PlotCore& core, PictureBoxModel& holder)
{
    PlotBoxes& b = core.boxes();
    const EvdoRecord& r = core.state().EvDO_Record;
    placeCodeDomainBoxes(b);
    // The marker values take the room of the readout cells, so a line at 360 closes off the graphs
    // instead. The draw width goes back to 1 so that later lines stay thin.
    if (core.state().Marker_Values_On) {
        holder.setDrawWidth(2);
        holder.line(0, 360, 600, 360, Black);
        holder.setDrawWidth(1);
    } else {
        drawCodeDomainCells(core, holder);
    }
    holder.setFontName(QStringLiteral("Arial"));
    b.EvDOTopBox.setVisible(true);
    const LevelRange range {r.PowerOffset, r.PowerOffset - 10 * r.ScaleDivision};
    if (dataPresentation(r))
        drawDataGraphs(core, holder, range);
    else
        drawMacGraph(core, range);
    // The markers need the scales the graphs have just set, and being drawn last they lie over the
    // bars.
    drawMarkers(core);
}

} // namespace evdoscreen

namespace evdo {

// The label names the unit for display units 0; for other units it gets no addition.
QString UnitText(const EvdoRecord& Record)
{
    return Record.DisplayUnits == 0 ? QStringLiteral(" (dBm)") : QString();
}

// The plain number format is tried before the user's locale. A text that is a number in neither,
// such as one that carries a unit, comes back unchanged.
QString MaskedPowerText(const QString& Power, QStringView Picture)
{
    std::optional<double> number = text::parseNumber(Power);
    if (!number)
        number = text::parseLocaleNumber(Power);
    return number ? LocalePicture(*number, Picture) : Power;
}

// An end that is not finite or not to the right of Left draws nothing. The pilot lists count on
// this for pilots at or below the floor of their scale.
void DrawLevelBar(
    picturebox::PictureBoxModel& Box, double Left, double Top, double End, double Bottom, qint32 Colour)
{
    if (std::isfinite(End) && End > Left)
        Box.filledBox(Left, Top, End, Bottom, Colour);
}

// The width is measured in the font the box has at the time of the call, before Size is passed on,
// so the right edge is exact when that font already has this size.
void DrawEndingAt(PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, double X, qint32 Y,
    qint32 Size, qint32 Colour)
{
    Core.DrawText(
        Box, Text, qint32(text::roundHalfEven(X - Box.textWidth(Text))), Y, Size, false, Colour, -1);
}

// Half the text width is taken off X: a text 40 wide centred on 210 starts at 190. The font of the
// box counts here as in DrawEndingAt.
void DrawCentredOn(PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, double X, qint32 Y,
    qint32 Size, qint32 Colour)
{
    Core.DrawText(
        Box, Text, qint32(text::roundHalfEven(X - Box.textWidth(Text) / 2.0)), Y, Size, false, Colour, -1);
}

void DrawCellLabel(PlotCore& Core, int Cell, const QString& Label)
{
    // Cell runs from 1 to 6, so 1 is taken off for the table.
    const evdoscreen::CellPlace& place = evdoscreen::Cells[std::size_t(Cell - 1)];
    Core.DrawText(
        Core.boxes().EvDOHolder, Label, place.x, place.labelY, LabelSize, false, cellularcolours::Black, -1);
}

// Shift moves the value to the right of the cell's X position, while the label stays where it is.
void DrawCellValue(PlotCore& Core, int Cell, const QString& Value, qint32 Shift)
{
    const evdoscreen::CellPlace& place = evdoscreen::Cells[std::size_t(Cell - 1)];
    Core.DrawText(Core.boxes().EvDOHolder, Value, place.x + Shift, place.valueY, ValueSize, false,
        cellularcolours::Blue, -1);
}

} // namespace evdo

void DrawEvDOScreen(PlotCore& Core)
{
    using namespace evdoscreen;
    PlotBoxes& b = Core.boxes();
    PictureBoxModel& holder = b.EvDOHolder;
    const PlotState& state = Core.state();
    startScreen(Core);
    // A nonzero measurement status or a positive signal status means there is nothing to show. The
    // message goes into the box that startScreen has just placed, and no later step runs.
    if (state.EvDO_Record.MeasurementStatus != 0 || state.EvDO_Record.SignalStatus > 0) {
        drawNoMeasurement(Core);
        return;
    }

    drawTitle(Core, holder);
    drawSetUp(Core, holder);
    holder.setForeColor(Black);
    Core.SetScaledFont(holder, evdo::LabelSize, false);
    const qint16 view = state.EvDO_View;
    // With marker values on, the views up to 1 show those values where the readout area would be,
    // so the area is not drawn.
    if (!(state.Marker_Values_On && view <= 1))
        DrawReadoutArea(holder);

    if (view == EvdoRfView) {
        // On false the screen ends here: the parameter panel is not drawn, and auto-redraw stays
        // as startScreen set it.
        if (!evdo::DrawRfView(Core))
            return;
    } else if (view == EvdoOverTheAirView) {
        evdo::DrawOverTheAirView(Core);
    } else {
        drawCodeDomainView(Core, holder);
    }

    // The panel has its own box and draws from the same record. When it is not wanted, its
    // visibility is left alone here.
    if (state.Show_Params)
        DrawEvDOPanel(Core);
    for (PictureBoxModel* box : {&holder, &b.EvDOTopBox, &b.EvDOSubBox})
        box->setAutoRedraw(false);
}

// Sets the font of the box to the largest size tried at which Text fits MaxWidth pixels, but not
// above FontSize. No text is drawn; callers read the size back from the box and draw with it.
void DrawFittedText(
    PlotCore& Core, picturebox::PictureBoxModel& Box, const QString& Text, qint32 MaxWidth, qint32 FontSize)
{
    using namespace evdoscreen;
    const int pixels = Box.pixelSize().width();
    // The search starts from five times the wanted size and works downwards, keeping the underline
    // of the current font.
    Core.SetScaledFont(Box, 5.0f * float(FontSize), Box.font().underline());
    if (pixels > 0) {
        // Text widths are in scale units, so the pixel limit is converted first: in a box 600
        // pixels and 300 units wide, 172 pixels are 86 units. Without a pixel width the search is
        // skipped and just the cap below applies.
        const double room = MaxWidth * Box.scaleWidth() / pixels;
        for (int step = 0;
             step < MostFittingSteps && room < Box.textWidth(Text) && Box.font().pixelSize() > 1; ++step) {
            // The surface keeps whole pixels: the decrement grows until the size it reports changes.
            const double current = Box.fontSize();
            for (int d = 1; Box.fontSize() == current; ++d)
                Box.setFontSize(Box.fontSize() - 0.1 * d);
        }
    }
    // A text that fits at a larger size is brought down to FontSize, while one that had to shrink
    // further keeps its smaller size.
    if (Box.fontSize() > FontSize)
        Box.setFontSize(FontSize);
}

// Codes 0 to 4 have fixed colours, so they are settled before the level is looked at. Above the
// threshold, odd and even codes differ, which keeps neighbouring bars apart; the rest are grey.
qint32 EvDOBarColor(const EvdoRecord& Record, float Level, qint32 Code)
{
    using namespace cellularcolours;
    if (Code < 4)
        return White;
    if (Code == 4)
        return Blue;
    if (Level > Record.CDPThreshold)
        return Code % 2 != 0 ? ui::rgb(255, 200, 100) : Yellow;
    return ui::rgb(200, 200, 200);
}

// Draws each shown marker as a dashed vertical line through the box that holds its code. Besides
// drawing, it limits the stored marker points to the length of the trace.
void DrawEvDOMarkers(PlotCore& Core)
{
    using namespace evdoscreen;
    PlotState& state = Core.state();
    PlotBoxes& b = Core.boxes();
    MarkerSet& markers = state.EvDO_Markers;
    const TraceSlot& slot = state.Trace_Slots[0];
    // The usable length is the smallest of the stated count and the two array sizes, so a point
    // below it is valid in both arrays.
    const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
    const bool data = dataPresentation(state.EvDO_Record);
    b.EvDOTopBox.setDrawStyle(picturebox::DrawStyle::Dash);
    b.EvDOSubBox.setDrawStyle(picturebox::DrawStyle::Dash);
    for (int k = 0; k < CodeMarkers; ++k) {
        const bool macMarker = markers.Aux[k] != 0;
        // In trace mode 146 a marker must also suit the presentation: a nonzero Aux belongs to MAC
        // codes, zero to data codes. Other modes do not ask for this.
        const bool shown = markers.State[k] && (state.Trace_Mode != 146 || macMarker != data);
        // Hidden markers are limited too, so their points are valid when they are shown again. An
        // empty trace sets the point to 0, and the count test below then skips the drawing.
        markers.Point[k] = qint16(std::clamp<int>(markers.Point[k], 0, std::max(count - 1, 0)));
        if (!shown || count < 1)
            continue;
        double x = slot.X[markers.Point[k]];
        PictureBoxModel* box = &b.EvDOTopBox;
        if (data && x > 15) {
            box = &b.EvDOSubBox;
            x -= 16;
        }
        // A dragged marker follows the pointer's X value, while its box is still the one chosen by
        // its stored point.
        if (markers.Dragged == k)
            x = markers.DragX[k];
        box->line(
            x, box->scaleTop(), x, box->scaleTop() + box->scaleHeight(), PlotCore::MarkerColour(markers, k));
    }
    // The boxes are set back to solid lines, since the draw style stays with the box and would
    // make later lines dashed.
    b.EvDOTopBox.setDrawStyle(picturebox::DrawStyle::Solid);
    b.EvDOSubBox.setDrawStyle(picturebox::DrawStyle::Solid);
}

} // namespace sondrel
