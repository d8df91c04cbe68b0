/*
 * Draws the picture of a power reading for two variants that share one routine and differ in a
 * constant set of sizes, captions and number masks. The routine clears the holder, draws the frame
 * and headings, and then splits on the record's unit into a dB scale or a watt scale. In either
 * branch the bar box is placed first, and then the scale routine sets its coordinates and fills
 * it. The parameter panel comes last, and only when the state asks for it.
 */
#include "Numbers.h"
#include "PlotCore.h"
#include "PowerFrame.h"
#include "PowerScreens.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace powermeterscreen {

using picturebox::PictureBoxModel;
using namespace powercolours;

constexpr qint32 TextSize = 10;
// The MeterUnit value that selects the dB display; any other value takes the watt branch.
constexpr quint8 DbmUnit = 1;
// A scale start beyond 16 bits can only come from a damaged file: the scale stops there.
constexpr double ScaleLimit = 32000.0;

// What tells the power meter's picture from the power monitor's.
struct Variant
{
    // The meter's panel ends at 400, which leaves the space below it for the status lines from Y
    // 424.
    qint32 panelBottom;
    const char* titlePrefix;
    const char* caption;
    const char* dbMask;
    const char* relativeDbMask;
    const char* wattMask;
    // When set, the holder is made visible, the status lines are drawn and the meter's parameter
    // panel is used; when clear, a relative reading in the watt branch is shown as a percentage.
    bool meter;
};

constexpr Variant MeterVariant {400, "PMET-", "Power Meter", "#0.00 dBm", "#0.00 dBm", "#0.00 ", true};
constexpr Variant MonitorVariant {450, "PMON-", "Power Monitor", "#0.0 dBm", "#0.0 dB", "#0.0 ", false};

// The scale, ticks and labels of the dB display, and the bar from the scale's start.
void drawDbScale(PlotCore& core, PictureBoxModel& holder, PictureBoxModel& bar, float reading)
{
    // A reading that is not finite still gets a scale, built from a level of 0, but no bar.
    const bool drawable = std::isfinite(reading);
    const double level = drawable ? std::clamp(double(reading), -ScaleLimit, ScaleLimit) : 0.0;
    // The scale begins one below the multiple of ten at or under the level. For -23.4 that is -30
    // - 1 = -31, so the ticks run from -31 to -19 and the labels are -30, -25 and -20.
    const qint32 start = qint32(std::floor(level / 10.0) * 10.0) - 1;
    holder.setForeColor(White);
    for (qint32 k = 0; k <= 12; ++k) {
        const qint32 value = start + k;
        const qint32 x = 50 + 20 * k;
        const bool labelled = value % 5 == 0;
        DrawScaleTick(holder, x, labelled);
        if (labelled)
            DrawCentredText(core, holder, text::formatLocalePicture(value, u"##0"), x, 304, TextSize);
    }
    // Thirteen units across the bar's width of 260 make 20 per dB, the spacing of the ticks. The
    // half unit ahead of start puts it at 40 + 10 = 50, in line with the first tick.
    bar.setScale(start - 0.5, 1.2, start + 12.5, -0.2);
    if (drawable)
        bar.filledBox(start, 1, level, 0, BandGreen);
}

// The mantissa scale of the watt display: 1 to 10 of the decade that the right label names.
void drawWattScale(PlotCore& core, PictureBoxModel& holder, PictureBoxModel& bar, double watts, bool zeroing)
{
    for (qint32 k = 0; k <= 11; ++k)
        DrawScaleTick(holder, 50 + 20 * k, k == 0 || k == 5 || k == 10);
    // The text is split at its E: 2.50E-02 would give 2.5 as the bar's length and "10E-02" as the
    // right label.
    const QString scientific = text::formatPicture(watts, u"Scientific");
    const qsizetype e = scientific.indexOf(u'E', 0, Qt::CaseInsensitive);
    holder.setForeColor(White);
    DrawCentredText(core, holder, zeroing ? QStringLiteral("0") : QStringLiteral("1"), 50, 304, TextSize);
    DrawCentredText(core, holder, QStringLiteral("5"), 150, 304, TextSize);
    DrawCentredText(core, holder, QStringLiteral("10E") + (e < 0 ? QString() : scientific.mid(e + 1)), 250,
        304, TextSize);
    // Twelve units across a width of 240 again make 20 per step, with 0 in line with the tick at X
    // 50.
    bar.setScale(-0.5, 1.2, 11.5, -0.2);
    bool readable = false;
    const double mantissa = scientific.left(e).toDouble(&readable);
    if (e > 0 && readable)
        bar.filledBox(0, 1, mantissa, 0, BandGreen);
}

void drawStatusLines(PlotCore& core, PictureBoxModel& holder, const PM_Record& r)
{
    const auto line = [&](const QString& shown, qint32 x, qint32 y) {
        core.DrawText(holder, shown, x, y, TextSize, false, -1, -1);
    };
    line(QStringLiteral("Center=") + LocalePicture(r.CenterFreq, u"#0.00 MHz"), 2, 424);
    line(QStringLiteral("Span=") + LocalePicture(r.FreqSpan, u"#0.00 MHz"), 2, 442);
    line(QStringLiteral("Relative:") + r.PowerRelativeStatus, 2, 460);
    line(QStringLiteral("Std=") + r.SignalStandard, 275, 424);
    line(QStringLiteral("Channel=") + DecodeMod::ChannelToText(r.ChannelSelection), 275, 442);
    line(QStringLiteral("Offset:") + r.PowerOffsetStatus, 275, 460);
}

void drawScreen(PlotCore& core, const Variant& variant)
{
    PlotBoxes& boxes = core.boxes();
    PictureBoxModel& holder = boxes.PMHolder;
    PictureBoxModel& bar = boxes.PowerBar;
    const PM_Record& r = core.state().PM_Record;
    holder.setAutoRedraw(true);
    holder.cls();
    if (variant.meter)
        holder.setVisible(true);
    core.SetScaledFont(holder, TextSize, false);

    DrawRaisedPanel(holder, 30, 30, 520, variant.panelBottom);
    DrawHolderTitle(
        core, holder, QLatin1String(variant.titlePrefix) + ShownTraceName(core.state().Trace_Name));
    DrawHeadingBand(core, holder, QLatin1String(variant.caption));
    core.DrawText(holder, QStringLiteral("Power"), 56, 86, TextSize, false, -1, -1);

    // The bar keeps its top and height; only its left edge and width are set, and each width must
    // match the units that its scale routine spans.
    bar.cls();
    const QRectF place = bar.place();
    // In the dB display this picks the mask. In the monitor's watt display it gives a percentage
    // unless zeroing is on: a reading of -3 shows 100 x 10^-0.3, about 50.1 %.
    const bool relative = StatusIsOn(r.PowerRelativeStatus);
    if (r.MeterUnit == DbmUnit) {
        bar.move(40, place.top(), 260, place.height());
        const char* mask = relative ? variant.relativeDbMask : variant.dbMask;
        boxes.PowerLabel.setCaption(LocalePicture(r.Reading, QString::fromLatin1(mask)));
        drawDbScale(core, holder, bar, r.Reading);
    } else {
        bar.move(40, place.top(), 240, place.height());
        double watts = ShortestDouble(r.Reading);
        // The captions below read Watt_Value and Watt_Unit, so this call has to come before them.
        DecodeMod::SetWattValueUnit(watts);
        const QString mask = QLatin1String(variant.wattMask);
        const bool zeroing = StatusIsOn(r.PowerZeroStatus);
        // Zeroing goes ahead of the relative display: a fixed 0.01 replaces the reading in both
        // the caption and the scale.
        if (zeroing) {
            boxes.PowerLabel.setCaption(LocalePicture(0.01, mask) + DecodeMod::Watt_Unit);
            watts = 0.01;
        } else if (!variant.meter && relative) {
            // The share of the reference that a level relative to it stands for.
            boxes.PowerLabel.setCaption(
                LocalePicture(100.0 * std::pow(10.0, ShortestDouble(r.Reading) / 10.0), u"#0.0 ") + u'%');
        } else {
            boxes.PowerLabel.setCaption(LocalePicture(DecodeMod::Watt_Value, mask) + DecodeMod::Watt_Unit);
        }
        drawWattScale(core, holder, bar, watts, zeroing);
    }
    // The scale routines leave the fore colour white, so it is set to black before the status
    // lines.
    holder.setForeColor(Black);
    if (variant.meter)
        drawStatusLines(core, holder, r);

    // Both panel functions show the box again, so it stays hidden just when Show_Params is off.
    boxes.ParamBox.setVisible(false);
    if (core.state().Show_Params)
        (variant.meter ? DrawPMETPanel : DrawPMONPanel)(core);
    holder.setAutoRedraw(false);
}

} // namespace powermeterscreen

void DrawPMETScreen(PlotCore& Core)
{
    powermeterscreen::drawScreen(Core, powermeterscreen::MeterVariant);
}

void DrawPMONScreen(PlotCore& Core)
{
    powermeterscreen::drawScreen(Core, powermeterscreen::MonitorVariant);
}

} // namespace sondrel
