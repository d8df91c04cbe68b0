/*
 * Draws the error histogram of an E1 or T1 trace: texts and legends on the holder, decade bars in
 * one graph box and a strip of error marks in another. DrawE1T1Screen clears all three and prints
 * the title, then either hands over to the voltage or VF view or goes on with the histogram
 * itself. The helpers share the Screen struct, which holds references only. Bars need the scales
 * set beforehand, and drawing into the persistent pictures is switched on at the start and off at
 * the end of each path.
 */
#include "CellNumberText.h"
#include "CellularColours.h"
#include "E1T1Screens.h"
#include "E1T1Vocabulary.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "PowerFrame.h"
#include "RfMath.h"
#include "ScreenTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sondrel {
namespace e1t1screen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 TextSize = 10;
constexpr quint8 E1Kind = 112;
constexpr quint8 VppView = 2;
constexpr quint8 VFView = 3;
constexpr quint8 OutOfSync = 1;

// The rows of the error strip from the top, with the flag bit each shows.
struct ErrorRow
{
    quint8 flag;
    const char* legend;
    double boxBottom;
    qint32 cellTop;
};
// boxBottom is in units of the error box, whose scale runs from 5 at the top to 0, while cellTop
// is in holder units for the legend. Both must name the same row: the first one fills 4 to 5 in
// the box and 42 to 67 on the holder.
constexpr std::array<ErrorRow, 5> ErrorRows {{{1, "All Errors", 4, 42}, {16, "Carrier Loss", 3, 67},
    {8, "Frame Loss", 2, 92}, {4, "BPV", 1, 117}, {2, "CRC", 0, 142}}};

struct Screen
{
    PlotCore& core;
    PictureBoxModel& holder;
    const E1T1_Record& record;

    void text(const QString& shown, qint32 x, qint32 y)
    {
        core.DrawText(holder, shown, x, y, TextSize, false, -1, -1);
    }

    // X that ends the text at Right, rounded.
    qint32 endingAt(const QString& shown, double right)
    {
        // The width depends on the font in force, so the font that text() will use is set before
        // measuring.
        core.SetScaledFont(holder, TextSize, false);
        return qint32(text::roundHalfEven(right - holder.textWidth(shown)));
    }
};

void drawStatusRow(Screen& s)
{
    const struct
    {
        const char* label;
        qint32 x;
        const QString& status;
    } lamps[] = {{"Carrier:", 6, s.record.CarrierStatus}, {"Frame Sync:", 100, s.record.FrameSyncStatus},
        {"Pattern Sync:", 250, s.record.PatternSyncStatus}};
    for (const auto& lamp : lamps) {
        s.text(QLatin1String(lamp.label), lamp.x, 24);
        // With both coordinates at -1 the lamp lands right of the label just printed, so the label
        // must come first.
        qint16 x = -1;
        qint16 y = -1;
        // Only status 1 puts the lamp out; every other code lights it.
        PlotCore::DrawStatusLamp(s.holder, DecodeMod::TextToSyncStatus(lamp.status) != OutOfSync, x, y);
    }
    s.text(QStringLiteral("Alarms:"), 370, 24);
    s.text(s.record.RxAlarms, 420, 24);
}

void drawLegendAndMargins(Screen& s)
{
    for (const ErrorRow& row : ErrorRows) {
        s.holder.box(3, row.cellTop, 100, row.cellTop + 25, Black);
        s.text(QLatin1String(row.legend), 10, row.cellTop + 4);
    }
    s.text(QStringLiteral("Msr Dur:"), 4, 280);
    s.text(s.record.MeasurementDuration, 4, 296);
    const std::array<const char*, 5> decades {"10K", "1K", "100", "10", "1"};
    for (int k = 0; k < 5; ++k) {
        const QString label = QLatin1String(decades[k]);
        // Labels run downwards from 10K at 172 to 1 at 324 in steps of 38, each ending at X 90,
        // just left of the graph.
        s.text(label, s.endingAt(label, 90), 172 + 38 * k);
    }
    // The measured text has a trailing space that the printed one lacks, so the words end one
    // space short of X 90.
    s.text(QStringLiteral("Bit Errors"), s.endingAt(QStringLiteral("Bit Errors "), 90), 346);
}

void drawTimes(Screen& s)
{
    const E1T1_Record& r = s.record;
    s.text(r.MeasurementStartTime, 100, 364);
    const QString updates = r.HistogramResolution + QStringLiteral(" Updates");
    s.core.SetScaledFont(s.holder, TextSize, false);
    // Centres the text in the 444 units that start at X 100: a width of 100 gives 100 + 344 / 2 =
    // 272.
    s.text(updates, qint32(text::roundHalfEven(100 + (444 - s.holder.textWidth(updates)) / 2.0)), 364);
    s.text(r.MeasurementStopTime, s.endingAt(r.MeasurementStopTime, 540), 364);
    if (!r.BitErrorRate.trimmed().isEmpty())
        s.text(QStringLiteral("BER = ") + text::shownCellText(r.BitErrorRate), 10, 382);
    if (!r.ElapsedTime.trimmed().isEmpty())
        s.text(QStringLiteral("Time Elapsed: ") + r.ElapsedTime, 360, 382);
}

void drawSettingsBand(Screen& s, bool e1)
{
    const E1T1_Record& r = s.record;
    s.holder.filledBox(0, 402, 600, 480, ValueYellow);
    s.holder.line(0, 402, 600, 402, Black);
    s.text(QStringLiteral("Framing = ") + r.FramingMode, 2, 406);
    s.text(QStringLiteral("Rx Config = ") + r.ReceiveInput, 2, 424);
    s.text(QStringLiteral("Pattern = ") + r.Pattern, 2, 442);
    s.text(QStringLiteral("Line Code = ") + r.LineCoding, 2, 460);
    // This place is shared: E1 shows its impedance where T1 shows the transmit level. The loop
    // code below appears for T1 only.
    s.text(e1 ? QStringLiteral("Impedence = ") + r.Impedance : QStringLiteral("Tx Level = ") + r.TxLevel, 275,
        406);
    s.text(QStringLiteral("Clock Source = ") + r.ClockSource, 275, 424);
    s.text(QStringLiteral("Error Ins = ") + r.ErrorInsertType, 275, 442);
    if (!e1) {
        s.text(QStringLiteral("Loop Code = ") + DecodeMod::LoopCodeToText(r.LoopCode) + u' '
                + DecodeMod::LoopTypeToText(r.LoopType),
            275, 460);
    }
    s.holder.setForeColor(Black);
}

// The decade bars of every slot of two points or more, and the error marks of the entries.
void drawBars(PlotCore& core, PictureBoxModel& graph, PictureBoxModel& errors)
{
    const PlotState& state = core.state();
    // Bars of neighbouring points touch: on a scale 100 wide, 100 points give a half width of 0.5
    // and 50 points give 1. The caller checks that slot 0 has points before this division, and the
    // width of slot 0 serves the other slots too.
    const double halfWidth = graph.scaleWidth() / state.Trace_Slots[0].Count / 2.0;
    for (const TraceSlot& slot : state.Trace_Slots) {
        // Count may exceed what the arrays hold, so the smallest of the three sizes bounds the
        // loop.
        const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
        if (count < 2)
            continue;
        for (int j = 0; j < count; ++j) {
            const double x = slot.X[j];
            // A count that is no number draws neither a bar nor marks.
            if (!std::isfinite(x) || !std::isfinite(slot.Y[j]))
                continue;
            graph.filledBox(x - halfWidth, 0, x + halfWidth, DecodeMod::LogDecadeScale(slot.Y[j]), Yellow);
            // Points beyond the histogram's length still get their bar, but have no entry to take
            // error flags from.
            if (j >= E1T1HistogramLength)
                continue;
            const quint8 flags = state.E1T1_Record.Histogram[j].ErrorFlags;
            // One entry can mark several rows: flags of 6 are 4 + 2, which marks BPV and CRC.
            for (const ErrorRow& row : ErrorRows) {
                if (flags & row.flag)
                    errors.filledBox(x - halfWidth, row.boxBottom, x + halfWidth, row.boxBottom + 1, Yellow);
            }
        }
    }
}

void drawGrid(qint32 colour, PictureBoxModel& graph, PictureBoxModel& errors)
{
    for (PictureBoxModel* box : {&graph, &errors}) {
        box->setDrawStyle(picturebox::DrawStyle::Dot);
        // Nine vertical lines mark every tenth position, and the four horizontal ones fall on the
        // limits between the five rows or decades.
        for (int x = 10; x <= 90; x += 10)
            box->line(x, 0, x, 5, colour);
        for (int y = 1; y <= 4; ++y)
            box->line(0.5, y, 100.5, y, colour);
    }
    errors.setDrawStyle(picturebox::DrawStyle::Solid);
}

} // namespace e1t1screen

// Covers the three boxes of the histogram view only; VppBar and ParamBox keep their own setting.
void SetE1T1Persistent(PlotCore& Core, bool On)
{
    using picturebox::PictureBoxModel;
    PlotBoxes& boxes = Core.boxes();
    for (PictureBoxModel* box : {&boxes.E1T1Holder, &boxes.E1T1Box, &boxes.ErrorsBox})
        box->setAutoRedraw(On);
}

void DrawE1T1Screen(PlotCore& Core)
{
    using namespace e1t1screen;
    PlotBoxes& boxes = Core.boxes();
    PictureBoxModel& holder = boxes.E1T1Holder;
    const PlotState& state = Core.state();
    SetE1T1Persistent(Core, true);
    boxes.E1T1Box.cls();
    boxes.ErrorsBox.cls();
    holder.cls();
    Core.SetScaledFont(holder, TextSize, false);
    const bool e1 = state.Record_Header.Kind == E1Kind;
    DrawHolderTitle(Core, holder,
        (e1 ? QStringLiteral("E1-") : QStringLiteral("T1-")) + ShownTraceName(state.Trace_Name));

    // The title above is common to all three views. The other two return from here without the
    // closing call below, because they end persistent drawing themselves.
    const quint8 view = DecodeMod::TextToE1T1DisplayType(state.E1T1_Record.DisplayType);
    if (view == VppView) {
        DrawVppScreen(Core);
        return;
    }
    if (view == VFView) {
        DrawVFScreen(Core);
        return;
    }
    boxes.E1T1Box.setVisible(true);
    boxes.ErrorsBox.setVisible(true);
    holder.setVisible(true);
    // These controls belong to the other views and would stay on screen after a change of display
    // type. The parameter box is hidden too, and shown again only if the panel is drawn.
    for (picturebox::PictureBoxLabel* label : {&boxes.VFFreqLabel, &boxes.VFPowerLabel, &boxes.VppLabel})
        label->setVisible(false);
    boxes.VppBar.setVisible(false);
    boxes.ParamBox.setVisible(false);

    Screen screen {Core, holder, state.E1T1_Record};
    drawStatusRow(screen);
    drawLegendAndMargins(screen);
    drawTimes(screen);
    drawSettingsBand(screen, e1);
    // The range 0.5 to 100.5 gives positions 1 and 100 room for a bar half a unit to each side.
    // This must precede drawBars, which reads the scale's width.
    boxes.E1T1Box.setScale(0.5, 5, 100.5, 0);
    boxes.ErrorsBox.setScale(0.5, 5, 100.5, 0);

    if (state.Trace_Slots[0].Count > 0) {
        drawBars(Core, boxes.E1T1Box, boxes.ErrorsBox);
        // The grid follows the bars, and the markers follow the grid, so that neither is covered
        // by the filled boxes.
        drawGrid(state.Rubber_Band_Color, boxes.E1T1Box, boxes.ErrorsBox);
        Core.DrawMarkers(boxes.E1T1Box, Core.state().E1T1_Markers);
        if (state.Show_Params)
            DrawE1T1Panel(Core);
    }
    SetE1T1Persistent(Core, false);
}

} // namespace sondrel
