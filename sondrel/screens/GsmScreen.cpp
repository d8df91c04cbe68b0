/*
 * Draws the GSM screen: title, settings and readouts on the holder, then the slot curves, the
 * burst mask and the markers in the graph box. The texts come first because they need no axis
 * range. The graph follows once the box has its scale, since the mask's corners are given in graph
 * units. An empty X range ends the drawing after the texts.
 */
#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "CellularFrame.h"
#include "CellularScreens.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"

#include <array>

namespace sondrel {
namespace gsmscreen {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 MaskBlue = ui::rgb(160, 200, 255);
constexpr qint32 TextSize = 10;
constexpr qint32 ValueSize = 30;
// The record keeps the power offset raised by this, so that no offset is stored as 270.
constexpr double StoredOffsetZero = 270.0;

// A corner of the burst mask in the box's own scale: x runs from 0 to 400 and y is a level in dB.
struct MaskPoint
{
    double x;
    double y;
};
// The -2 dB floor of the useful part between its two walls.
constexpr std::array<MaskPoint, 4> LowerOutline {{{30, -90}, {30, -2}, {370, -2}, {370, -90}}};
// The ceiling: +2 dB over the useful part, steps at +5, -8, -32 and -72 dB on the ramps.
constexpr std::array<MaskPoint, 18> UpperOutline {
    {{0, -72}, {10, -72}, {10, -32}, {16, -32}, {16, -8}, {24, -8}, {24, 5}, {30, 5}, {30, 2}, {370, 2},
        {370, 5}, {376, 5}, {376, -8}, {384, -8}, {384, -32}, {390, -32}, {390, -72}, {400, -72}}};

void drawSettings(PlotCore& core, PictureBoxModel& holder, const PictureBoxModel& box)
{
    const GsmRecord& r = core.state().GSM_Record;
    const auto draw = [&](const QString& shown, qint32 x, qint32 y) {
        core.DrawText(holder, shown, x, y, TextSize, false, -1, -1);
    };
    // Lines up the texts above and below the graph with its left edge.
    const qint32 graphLeft = qint32(text::roundHalfEven(box.place().left()));
    draw(QStringLiteral("Std=") + r.SignalStandard, graphLeft, 20);
    draw(QStringLiteral("Channel=") + DecodeMod::ChannelToText(r.Channel), 400, 20);
    draw(QStringLiteral("Pwr Offset"), 8, 240);
    // A calibration status of 1 shows the word Cable in place of a number. Otherwise the stored
    // offset is lowered again by 270, so a stored 273.5 reads 3.5 dB.
    draw(CalibrationStatusValue(r.RefLevelOffsetCalStatus) == 1
            ? QStringLiteral("Cable")
            : LocalePicture(double(r.PowerOffset) - StoredOffsetZero, u"#0.0 dB"),
        8, 260);
    if (core.state().GSM_View == GsmFrequencyView) {
        draw(QStringLiteral("Center ") + LocalePicture(r.CenterFrequency, u"#0.000") + QStringLiteral("MHz"),
            graphLeft, 340);
        draw(QStringLiteral("Span 500 kHz"), 400, 340);
    }
}

void drawReadouts(PlotCore& core, PictureBoxModel& holder)
{
    const GsmRecord& r = core.state().GSM_Record;
    const auto draw = [&](const QString& shown, qint32 x, qint32 y, qint32 size) {
        core.DrawText(holder, shown, x, y, size, false, -1, -1);
    };
    draw(QStringLiteral("Ch Pwr (dBm)"), 6, 364, TextSize);
    draw(QStringLiteral("Burst Power (dBm)"), 6, 424, TextSize);
    draw(QStringLiteral("Freq Error (Hz)"), 190, 364, TextSize);
    draw(QStringLiteral("Freq Error (ppm)"), 190, 424, TextSize);
    draw(QStringLiteral("Meas Occ BW (kHz)"), 372, 364, TextSize);
    draw(QStringLiteral("TSC"), 372, 424, TextSize);
    // The values are drawn without a colour of their own and take the holder's, which is why it
    // turns blue here and goes back to black at the end; otherwise later holder text would be blue
    // too.
    holder.setForeColor(Blue);
    const QString none = QStringLiteral("---");
    draw(LocalePicture(r.MeasuredChannelPower, u"#0.00"), 6, 380, ValueSize);
    draw(LocalePicture(r.MeasuredBurstPower, u"#0.00"), 6, 440, ValueSize);
    draw(LocalePicture(r.FrequencyError, u"#0"), 190, 380, ValueSize);
    draw(PpmText(r.FrequencyError, r.CenterFrequency), 190, 440, ValueSize);
    // A bandwidth of 0 and a TSC of -1 mean that there is no result and read as dashes. A TSC of 0
    // is a valid value and is printed.
    draw(r.OccupiedBandwidth == 0 ? none : LocalePicture(r.OccupiedBandwidth, u"#0.0"), 372, 380, ValueSize);
    draw(r.MeasuredTSC == -1 ? none : LocalePicture(r.MeasuredTSC, u"#0"), 372, 440, ValueSize);
    holder.setForeColor(Black);
}

// Joins each point to the next, so the 18 points of the upper outline give 17 lines. The outline
// is not closed, and the order of the points is the path drawn.
template<std::size_t Points>
void drawPolyline(PictureBoxModel& box, const std::array<MaskPoint, Points>& points)
{
    for (std::size_t i = 1; i < Points; ++i)
        box.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, MaskBlue);
}

} // namespace gsmscreen

// Needs the box scaled beforehand, as the corners are drawn in its current units. The solid style
// is set here so that one left by earlier drawing does not break up the outline.
void DrawGSMBurstMask(PlotCore& Core)
{
    picturebox::PictureBoxModel& box = Core.boxes().GSMBox;
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    gsmscreen::drawPolyline(box, gsmscreen::LowerOutline);
    gsmscreen::drawPolyline(box, gsmscreen::UpperOutline);
}

void DrawGSMScreen(PlotCore& Core)
{
    using namespace gsmscreen;
    PictureBoxModel& holder = Core.boxes().GSMHolder;
    PictureBoxModel& box = Core.boxes().GSMBox;
    StartAnalyserScreen(holder, box);
    holder.setForeColor(Black);
    Core.SetScaledFont(holder, TextSize, false);
    DrawReadoutArea(holder);
    DrawCellularTitle(Core, holder, box, QStringLiteral("GSM"));
    drawSettings(Core, holder, box);
    drawReadouts(Core, holder);
    Core.SetScaledFont(holder, TextSize, false);

    const AxisRange range = ChooseGraphRange(Core);
    if (range.XMin == range.XMax)
        return;
    // YMax is the top edge, so levels rise upward. The X range is widened by half a percent: 0 to
    // 400 becomes 0 to 402, which keeps the last point off the right edge.
    box.setScale(range.XMin, range.YMax, range.XMin + (double(range.XMax) - range.XMin) * 1.005, range.YMin);
    // DrawSlotCurves takes one colour for each slot; here all slots share yellow.
    std::array<qint32, SlotCount> yellow;
    yellow.fill(Yellow);
    DrawSlotCurves(Core.state(), box, yellow);
    // The mask's x values fit the slot view's axis only, so the other views go without it.
    if (Core.state().GSM_View == GsmSlotView)
        DrawGSMBurstMask(Core);
    Core.DrawMarkers(box, Core.state().GSM_Markers);
    Core.boxes().ParamBox.setVisible(false);
    holder.setAutoRedraw(false);
    box.setAutoRedraw(false);
}

} // namespace sondrel
