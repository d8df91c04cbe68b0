/*
 * Draws the RF view of an EvDO trace: six readout cells, the spectrum in the upper box and the
 * power over time of one slot in the lower box. DrawRfView places the boxes, picks the X range and
 * takes the active or idle curve by a flag of the record. The samples are tested while the curve
 * is drawn, and the resulting LimitColours then colour the mask lines, so the curve has to come
 * before the frame. The spectrum also writes its shown range back to the zoom fields of the plot
 * state. A range without width or with a value that is not finite ends the view early with false.
 */
#include "AnalyserGraph.h"
#include "CellularColours.h"
#include "EvdoViews.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RfMath.h"
#include "ScreenTexts.h"

#include <array>
#include <cmath>

namespace sondrel {
namespace evdorfview {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 Green = ui::rgb(0, 255, 0);
// The top value is larger than the bottom one, so the scale height is negative and levels rise
// upwards.
constexpr float SpectrumTop = 10;
constexpr float SpectrumBottom = -90;
// The width of the RF spectrum the instrument records, named under the box.
constexpr double SpectrumSpanMHz = 2.5;
// The X scale of the lower box. The labels below it read 0 to 1023 over the same width, so one
// unit covers about 2.7 of the labelled steps.
constexpr double Samples = 384;
// The pilot and MAC burst in the middle of the slot.
constexpr int BurstFirst = 149;
// Both ends belong to the burst, which makes 86 samples centred on 191.5, next to the middle of
// the 384 units.
constexpr int BurstLast = 234;
// Used on both sides of zero: as the upper and lower limit of a whole active slot, and of the
// burst in an idle slot.
constexpr float MaskLimit = 2.5f;
// The data parts of an idle slot have this upper limit and no lower one.
constexpr float IdleDataLimit = -7.0f;
constexpr qint32 ScaleLabelSize = 12;
constexpr qint32 MessageSize = 16;
// The vertical grid of the spectrum has ten divisions; float steps may add one more line.
constexpr int MostColumns = 12;

// One of the two curves with the scale that suits it. The curve is a reference into the record, so
// a Slot must not outlive it, and bottomLabel has to name the same level as bottom.
struct Slot
{
    bool active;
    const std::array<float, EvdoCurvePoints>& curve;
    float bottom;
    QString bottomLabel;
};

void drawCells(PlotCore& core, bool active)
{
    const EvdoRecord& r = core.state().EvDO_Record;
    using evdo::DrawCellLabel;
    using evdo::DrawCellValue;
    const QString na = QStringLiteral("N/A");
    const float pilotMac = active ? r.PilotMACPowerActive : r.PilotMACPowerIdle;
    DrawCellLabel(core, 1, QStringLiteral("Pilot/MAC Pwr") + evdo::UnitText(r));
    DrawCellValue(core, 1,
        pilotMac == evdo::NotMeasured ? na
                                      : DecodeMod::FormatPower(pilotMac + r.PowerOffset, r.DisplayUnits));
    DrawCellLabel(core, 2, QStringLiteral("Freq Error (Hz)"));
    DrawCellValue(core, 2, LocalePicture(r.FrequencyError, u"#0"));
    DrawCellLabel(core, 3, QStringLiteral("Meas Occ Bw (kHz)"));
    DrawCellValue(core, 3, LocalePicture(r.OccupiedBandwidth, u"#0"));
    DrawCellLabel(core, 4, QStringLiteral("Ch Power (rms)") + evdo::UnitText(r));
    DrawCellValue(core, 4,
        evdo::MaskedPowerText(
            DecodeMod::FormatPower(r.ChannelPowerRMS + r.PowerOffset, r.DisplayUnits), u"#0.00"));
    if (active) {
        DrawCellLabel(core, 5, QStringLiteral("Active Activity (%)"));
        DrawCellValue(core, 5, LocalePicture(r.ActiveActivity, u"#0.0"));
        DrawCellLabel(core, 6, QStringLiteral("Active Data Pwr(dB)"));
        DrawCellValue(core, 6,
            r.DataPowerActive == evdo::NotMeasured
                ? na
                : DecodeMod::FormatPower(r.DataPowerActive + r.PowerOffset, r.DisplayUnits));
    } else {
        DrawCellLabel(core, 5, QStringLiteral("Idle Activity (%)"));
        DrawCellValue(core, 5, LocalePicture(r.IdleActivity, u"#0.0"));
        DrawCellLabel(core, 6, QStringLiteral("On/Off Ratio (dB)"));
        // The difference of two levels needs no power offset, as it would cancel. Idle data at -40
        // with pilot and MAC at -10 gives -30.
        DrawCellValue(core, 6,
            r.DataPowerIdle == evdo::NotMeasured
                ? na
                : LocalePicture(r.DataPowerIdle - r.PilotMACPowerIdle, u"##.00"));
    }
}

struct XRange
{
    float min;
    float max;
};

// The zoomed range while zoomed in, else slot 0's; the Y range stays fixed.
XRange chooseRange(const PlotCore& core)
{
    const PlotState& state = core.state();
    // An empty or reversed zoom range falls through to the extents of the slot.
    if (state.Zoom_Mode && state.Zoom_X2 > state.Zoom_X1) {
        float x1 = state.Zoom_X1;
        float x2 = state.Zoom_X2;
        float y1 = state.Zoom_Y1;
        float y2 = state.Zoom_Y2;
        // EnforceMinZoom works on local copies, so the zoom fields of the state are not touched
        // here; drawSpectrum stores the final range.
        core.EnforceMinZoom(x1, x2, y1, y2);
        return {x1, x2};
    }
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    bool valid = false;
    // Extents that stay at their zero start values form an empty range, which DrawRfView turns
    // down by its own test.
    core.GetSlotExtents(xMin, xMax, yMin, yMax, valid);
    return {xMin, xMax};
}

void drawSpectrum(PlotCore& core, PictureBoxModel& holder, const XRange& x)
{
    PlotState& state = core.state();
    PictureBoxModel& box = core.boxes().EvDOTopBox;
    box.setScale(x.min, SpectrumTop, x.max, SpectrumBottom);
    // The fields are written whether or not the view is zoomed, so they hold what the box shows.
    state.Zoom_Y1 = SpectrumBottom;
    state.Zoom_Y2 = SpectrumTop;
    state.Zoom_X1 = x.min;
    state.Zoom_X2 = x.max;
    std::array<qint32, SlotCount> yellow;
    yellow.fill(Yellow);
    DrawSlotCurves(state, box, yellow);

    const qint32 grid = state.Rubber_Band_Color;
    // Steps of 20 from -90 reach 10 exactly, which gives six lines including both edges.
    for (float y = SpectrumBottom; y <= SpectrumTop; y += 20)
        box.line(x.min, y, x.max, y, grid);
    const float step = (x.max - x.min) / 10;
    float at = x.min;
    // The count ends the loop even if the step is too small to change a large X value.
    for (int n = 0; n < MostColumns && at <= x.max; ++n, at += step)
        box.line(at, SpectrumTop, at, SpectrumBottom, grid);

    const QRectF& place = box.place();
    const qint32 under = qint32(text::roundHalfEven(place.top() + place.height()));
    core.DrawText(holder,
        QStringLiteral("Center  ") + LocalePicture(state.EvDO_Record.CenterFrequency, u"#0.000 MHz"),
        qint32(text::roundHalfEven(place.left())), under, evdo::LabelSize, false, Black, -1);
    // The span is fixed; as the number it is, it takes the user's decimal separator like the centre.
    evdo::DrawEndingAt(core, holder, QStringLiteral("Span  ") + LocalePicture(SpectrumSpanMHz, u"#0.000MHz"),
        place.left() + place.width(), under, evdo::LabelSize, Black);
}

// The limit colours after testing every sample against the mask line at its own position.
struct LimitColours
{
    qint32 upper = Green;
    qint32 lower = Green;
};

// Limits are strict, so a sample exactly on a line passes, and a NaN fails no comparison. In an
// idle slot, a level of -6 at sample 100 breaks the upper limit of -7, while the same level at
// sample 200 lies in the burst and breaks the lower limit of -2.5. A colour that has turned red
// stays red.
void testSample(LimitColours& colours, bool active, int i, float p)
{
    const bool burst = i >= BurstFirst && i <= BurstLast;
    if (active || burst) {
        if (p > MaskLimit)
            colours.upper = Red;
        if (p < -MaskLimit)
            colours.lower = Red;
    } else if (p > IdleDataLimit) {
        colours.upper = Red;
    }
}

void drawMessage(PlotCore& core, PictureBoxModel& box, const QString& message)
{
    core.SetScaledFont(box, MessageSize, false);
    const qint32 x
        = qint32(text::roundHalfEven(box.scaleLeft() + (box.scaleWidth() - box.textWidth(message)) / 2.0));
    // The scale height is negative, so adding a part of it moves down from the top: on a scale
    // from 5 to -55 the message starts at -20.
    const qint32 y = qint32(text::roundHalfEven(box.scaleTop() + 0.42 * box.scaleHeight()));
    core.DrawText(box, message, x, y, MessageSize, false, Red, -1);
}

LimitColours drawPowerTime(PlotCore& core, const Slot& slot)
{
    PictureBoxModel& box = core.boxes().EvDOSubBox;
    const EvdoRecord& r = core.state().EvDO_Record;
    box.setScale(0, 5, Samples, slot.bottom);
    LimitColours colours;
    const float dataPower = slot.active ? r.DataPowerActive : r.DataPowerIdle;
    // Without a measurement the curve is neither drawn nor tested, and the colours returned here
    // still go to the frame.
    if (dataPower == evdo::NotMeasured) {
        drawMessage(
            core, box, slot.active ? QStringLiteral("No Data Captured") : QStringLiteral("No Idle Slot"));
        if (!slot.active)
            colours.lower = Red;
        return colours;
    }
    for (int i = 0; i < EvdoCurvePoints; ++i) {
        // A segment needs two finite neighbours, so a sample that is not finite leaves a gap in
        // the curve.
        if (i > 0 && std::isfinite(slot.curve[i - 1]) && std::isfinite(slot.curve[i]))
            box.line(i - 1, slot.curve[i - 1], i, slot.curve[i], Yellow);
        testSample(colours, slot.active, i, slot.curve[i]);
    }
    return colours;
}

void drawPowerTimeFrame(
    PlotCore& core, PictureBoxModel& holder, const Slot& slot, const LimitColours& colours)
{
    PictureBoxModel& box = core.boxes().EvDOSubBox;
    const QRectF& place = box.place();
    const qint32 under = qint32(text::roundHalfEven(place.top() + place.height()));
    const double left = place.left();
    const double width = place.width();
    core.DrawText(holder, QStringLiteral("0"), qint32(text::roundHalfEven(left)), under, evdo::LabelSize,
        false, Black, -1);
    evdo::DrawCentredOn(
        core, holder, QStringLiteral("Data"), left + width / 4, under, evdo::LabelSize, Black);
    evdo::DrawCentredOn(
        core, holder, QStringLiteral("Pilot & Mac"), left + width / 2, under, evdo::LabelSize, Black);
    evdo::DrawCentredOn(
        core, holder, QStringLiteral("Data"), left + 3 * width / 4, under, evdo::LabelSize, Black);
    evdo::DrawEndingAt(core, holder, QStringLiteral("1023"), left + width, under, evdo::LabelSize, Black);

    const qint32 grid = core.state().Rubber_Band_Color;
    const float step = (5 - slot.bottom) / 5;
    for (int n = 0; n <= 5; ++n) {
        const float y = slot.bottom + step * float(n);
        box.line(0, y, Samples, y, grid);
    }
    box.line(BurstFirst, 5, BurstFirst, slot.bottom, grid);
    box.line(BurstLast, 5, BurstLast, slot.bottom, grid);

    if (slot.active) {
        box.line(0, MaskLimit, Samples, MaskLimit, colours.upper);
        box.line(0, -MaskLimit, Samples, -MaskLimit, colours.lower);
        return;
    }
    // The upper limit steps up for the burst and the lower one exists just there, as in
    // testSample.
    box.line(0, IdleDataLimit, BurstFirst, IdleDataLimit, colours.upper);
    box.line(BurstFirst, MaskLimit, BurstLast, MaskLimit, colours.upper);
    box.line(BurstLast, IdleDataLimit, Samples, IdleDataLimit, colours.upper);
    box.line(BurstFirst, -MaskLimit, BurstLast, -MaskLimit, colours.lower);
}

// A framed white-on-black label with its top left (or bottom left) at the box's corner.
void drawCornerLabels(PlotCore& core, PictureBoxModel& box, const QString& top, const QString& bottom)
{
    core.SetScaledFont(box, ScaleLabelSize, false);
    // The text height has to be taken towards the inside of the box, which is upwards in the sense
    // of the scale: on a scale falling from 10 to -90, a height of 12 puts the lower label at -78.
    const double sign = box.scaleHeight() < 0 ? -1.0 : 1.0;
    const qint32 x = qint32(text::roundHalfEven(box.scaleLeft()));
    const double lowest = box.scaleTop() + box.scaleHeight() - sign * box.textHeight(QStringLiteral("H"));
    core.DrawText(
        box, top, x, qint32(text::roundHalfEven(box.scaleTop())), ScaleLabelSize, true, White, Black);
    core.DrawText(box, bottom, x, qint32(text::roundHalfEven(lowest)), ScaleLabelSize, true, White, Black);
}

} // namespace evdorfview

bool evdo::DrawRfView(PlotCore& Core)
{
    using namespace evdorfview;
    PlotBoxes& b = Core.boxes();
    PictureBoxModel& holder = b.EvDOHolder;
    const EvdoRecord& r = Core.state().EvDO_Record;
    const bool active = (r.EvDO_Flags & EvdoActiveSlotsBit) != 0;
    b.EvDOTopBox.move(100, 42, 440, 154);
    b.EvDOSubBox.move(100, 220, 440, 118);
    drawCells(Core, active);
    b.EvDOTopBox.setVisible(true);
    b.EvDOSubBox.setVisible(true);

    const XRange x = chooseRange(Core);
    // The cells are already drawn and both boxes visible at this point; what is left out are the
    // curves, grids and labels.
    if (!(x.max != x.min) || !std::isfinite(x.min) || !std::isfinite(x.max))
        return false;
    drawSpectrum(Core, holder, x);

    const Slot slot = active ? Slot {true, r.ActivePowerTime, -5, QStringLiteral("-5 dB")}
                             : Slot {false, r.IdlePowerTime, -55, QStringLiteral("-55 dB")};
    const LimitColours colours = drawPowerTime(Core, slot);
    drawPowerTimeFrame(Core, holder, slot, colours);

    drawCornerLabels(Core, b.EvDOTopBox, QStringLiteral("+10 dB"), QStringLiteral("-90 dB"));
    PictureBoxModel& sub = b.EvDOSubBox;
    // Label positions are rounded to whole units, which is coarse on the ten-unit scale of an
    // active slot, where one unit is about 12 of the box's 118. The labels are therefore placed
    // without that scale, and it is put back afterwards.
    sub.resetScale();
    drawCornerLabels(Core, sub, QStringLiteral("+5 dB"), slot.bottomLabel);
    sub.setScale(0, 5, Samples, slot.bottom);
    return true;
}

} // namespace sondrel
