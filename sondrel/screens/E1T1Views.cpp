/*
 * Draws the two other views of the tester trace on the same holder: a voltage reading as a bar
 * over a tick scale, and the VF measurements as large captions with a list of settings. Each view
 * shows its own controls and hides those of the histogram and of the other view. Neither clears
 * the holder; DrawE1T1Screen does that and prints the title before it calls them. Both must end in
 * finishView, which settles the parameter panel and stops persistent drawing.
 */
#include "E1T1Screens.h"
#include "E1T1Vocabulary.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "PowerFrame.h"
#include "ScreenTexts.h"

#include <cmath>

namespace sondrel {
namespace e1t1views {

using picturebox::PictureBoxModel;
using namespace powercolours;

constexpr qint32 LevelRed = ui::rgb(255, 0, 0);
constexpr qint32 Blue = ui::rgb(0, 0, 255);
constexpr quint8 DbdsxScaling = 1;
constexpr quint8 OutOfSync = 1;

// The scale of one unit of the voltage view.
struct VppScale
{
    const char* heading;
    const char* readoutMask;
    qint32 barWidth;
    qint32 firstTick;
    qint32 lastTick;
    qint32 tickStep;
    qint32 tickSpacing; // holder units per unit of the value
    qint32 labelEvery;
    const char* labelMask;
    double barLeft;
    double barRight;
    const char* unit;
};

// barLeft and barRight reach past the end ticks to match the bar box, which starts at X 40 while
// the first tick is at 50. In dBdsx, -35 falls at 40 + 2 * 225 / 44, about 50; in volts, -1 falls
// at 40 + 0.4 * 264 / 10.8, also about 50. A change to one width, range or spacing needs the
// others adjusted.
constexpr VppScale DbdsxScale {"dBdsx", "#0.00 dB", 225, -35, 5, 5, 5, 10, "##0", -37, 7, "dBdsx"};
constexpr VppScale VoltScale {
    "Peak to Peak Voltage", "#0.00 VPP", 264, -1, 9, 1, 24, 4, "0", -1.4, 9.4, "Vpp"};

void finishView(PlotCore& core)
{
    // Hides a panel left from an earlier drawing; DrawE1T1Panel makes the box visible again when
    // parameters are wanted.
    core.boxes().ParamBox.setVisible(false);
    if (core.state().Show_Params)
        DrawE1T1Panel(core);
    SetE1T1Persistent(core, false);
}

// A lamp right of its label, lit unless the status is out of sync.
void drawLampRow(
    PlotCore& core, PictureBoxModel& holder, const char* label, const QString& status, qint32 x, qint32 y)
{
    core.DrawText(holder, QLatin1String(label), x, y, 12, false, -1, -1);
    qint16 lampX = -1;
    qint16 lampY = -1;
    PlotCore::DrawStatusLamp(holder, DecodeMod::TextToSyncStatus(status) != OutOfSync, lampX, lampY);
}

} // namespace e1t1views

void DrawVppScreen(PlotCore& Core)
{
    using namespace e1t1views;
    PlotBoxes& boxes = Core.boxes();
    PictureBoxModel& holder = boxes.E1T1Holder;
    PictureBoxModel& bar = boxes.VppBar;
    const E1T1_Record& r = Core.state().E1T1_Record;
    SetE1T1Persistent(Core, true);
    boxes.E1T1Box.setVisible(false);
    boxes.ErrorsBox.setVisible(false);
    boxes.VFFreqLabel.setVisible(false);
    boxes.VFPowerLabel.setVisible(false);
    bar.setVisible(true);
    boxes.VppLabel.setVisible(true);
    bar.cls();

    DrawRaisedPanel(holder, 30, 30, 520, 400);
    // Every scaling code other than 1 is shown in volts.
    const VppScale& scale = r.VppScaling == DbdsxScaling ? DbdsxScale : VoltScale;
    DrawHeadingBand(Core, holder, QLatin1String(scale.heading));
    boxes.VppLabel.setCaption(LocalePicture(r.VppValue, QString::fromLatin1(scale.readoutMask)));
    const QRectF place = bar.place();
    // Only the left edge and the width follow the unit; top and height stay as they were.
    bar.move(40, place.top(), scale.barWidth, place.height());
    for (qint32 n = scale.firstTick; n <= scale.lastTick; n += scale.tickStep) {
        // For dBdsx the tick at -20 lands at 50 + 5 * 15 = 125.
        const qint32 x = 50 + scale.tickSpacing * (n - scale.firstTick);
        // Labels fall on multiples of labelEvery, not on every nth tick: -30, -20, -10 and 0 for
        // dBdsx, and 0, 4 and 8 for volts. The remainder of a negative multiple is also 0.
        const bool labelled = n % scale.labelEvery == 0;
        DrawScaleTick(holder, x, labelled);
        if (labelled)
            DrawCentredText(
                Core, holder, text::formatLocalePicture(n, QString::fromLatin1(scale.labelMask)), x, 304, 12);
    }
    // The scale leaves a margin of 0.1 above and below the bar, which is 1 high. It has to be set
    // before the bar is drawn in its units.
    bar.setScale(scale.barLeft, 1.1, scale.barRight, -0.1);
    // The bar grows from the first tick and not from zero, so a reading of -35 dBdsx has no
    // length. A value that is no number leaves the scale empty.
    if (std::isfinite(r.VppValue))
        bar.filledBox(scale.firstTick, 1, r.VppValue, 0, LevelRed);
    DrawCentredText(Core, holder, QLatin1String(scale.unit), 40 + scale.barWidth / 2.0, 324, 12);

    holder.setForeColor(Black);
    Core.DrawText(holder, QStringLiteral("Impedance = ") + r.VppImpedance, 2, 442, 10, false, -1, -1);
    Core.DrawText(holder, QStringLiteral("Rx Config = ") + r.VppRxConfig, 2, 460, 10, false, -1, -1);
    finishView(Core);
}

void DrawVFScreen(PlotCore& Core)
{
    using namespace e1t1views;
    PlotBoxes& boxes = Core.boxes();
    PictureBoxModel& holder = boxes.E1T1Holder;
    const E1T1_Record& r = Core.state().E1T1_Record;
    SetE1T1Persistent(Core, true);
    boxes.E1T1Box.setVisible(false);
    boxes.ErrorsBox.setVisible(false);
    boxes.VppBar.setVisible(false);
    boxes.VppLabel.setVisible(false);
    boxes.VFFreqLabel.setVisible(true);
    boxes.VFPowerLabel.setVisible(true);

    holder.setForeColor(Blue);
    DrawCentredText(Core, holder, QStringLiteral("VF/DSO Tester"), 275, 30, 24);
    DrawRaisedPanel(holder, 80, 90, 470, 320);
    // White is for the heading on the green band only; black is restored for the labels that
    // follow.
    holder.setForeColor(White);
    holder.filledBox(90, 100, 460, 120, BandGreen);
    Core.DrawText(holder, QStringLiteral("VF Measurements"), 100, 102, 12, false, -1, -1);
    holder.setForeColor(Black);
    Core.DrawText(holder, QStringLiteral("Frequency (Hz)"), 100, 130, 12, false, -1, -1);
    Core.DrawText(holder, QStringLiteral("Power (dBm)"), 100, 230, 12, false, -1, -1);

    // This test is stricter than the lamp's: the readings need a frame sync status of exactly 0,
    // while the lamp below goes out only at 1.
    if (DecodeMod::TextToSyncStatus(r.FrameSyncStatus) != 0) {
        boxes.VFFreqLabel.setCaption(QStringLiteral("UNAVAILABLE"));
        boxes.VFPowerLabel.setCaption(QStringLiteral("UNAVAILABLE"));
    } else {
        // 100 is printed as a number and 99 as "< 100". The level is printed from -40.0 upwards,
        // and a level that is no number fails the comparison and reads "< -40.0".
        boxes.VFFreqLabel.setCaption(
            r.DS0ReceiveFrequency > 99 ? QString::number(r.DS0ReceiveFrequency) : QStringLiteral("< 100"));
        boxes.VFPowerLabel.setCaption(r.DS0ReceiveLevel >= -40.0f ? LocalePicture(r.DS0ReceiveLevel, u"#0.0")
                                                                  : QStringLiteral("< -40.0"));
    }

    drawLampRow(Core, holder, "Carrier:", r.CarrierStatus, 2, 352);
    drawLampRow(Core, holder, "Frame Sync:", r.FrameSyncStatus, 276, 352);
    const auto line = [&](const QString& shown, qint32 x, qint32 y) {
        Core.DrawText(holder, shown, x, y, 12, false, -1, -1);
    };
    line(QStringLiteral("Framing = ") + r.FramingMode, 2, 376);
    line(QStringLiteral("Rx Config = ") + r.ReceiveInput, 2, 400);
    line(QStringLiteral("Line Code = ") + r.LineCoding, 2, 424);
    line(QStringLiteral("Clock Source = ") + r.ClockSource, 2, 448);
    line(QStringLiteral("Channel = ") + QString::number(r.DS0ChannelNumber), 276, 376);
    line(QStringLiteral("Volume = ") + QString::number(r.DS0AudioMonitorVolume) + u'%', 276, 400);
    line(QStringLiteral("Tx Level (dBm) = ") + text::toLocaleSeparator(text::singleText(r.DS0SendLevel)), 276,
        424);
    line(QStringLiteral("Tx Freq (Hz) = ") + QString::number(r.DS0SendFrequency), 276, 448);
    // Comes last, as the lamps and settings above still have to go into the persistent picture.
    finishView(Core);
}

} // namespace sondrel
