/*
 * Draws the high accuracy power meter's screen: panel, headings and setting lines on the holder,
 * and the reading as the captions of two large labels, the first in dB or dBm and the second in
 * watts or percent. The limit test comes first, as it colours both labels and decides the message
 * line. The watt conversion leaves its result in DecodeMod's shared Watt_Value and Watt_Unit, so
 * it must run before the captions that read them.
 */
#include "PlotCore.h"
#include "PowerFrame.h"
#include "PowerScreens.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"

#include <cmath>

namespace sondrel {
namespace hipmscreen {

using picturebox::PictureBoxModel;
using namespace powercolours;

constexpr qint32 TextSize = 10;
constexpr qint32 StatusSize = 12;
constexpr qint32 PassGreen = ui::rgb(0, 255, 0);
constexpr qint32 FailRed = ui::rgb(255, 0, 0);

// The outcome of the limit test. None means that the test is off, and then neither PASS nor FAIL
// is written.
enum class Verdict
{
    None,
    Pass,
    Fail
};

// Both big labels take the verdict's colour; without a limit test they take back the colours
// they were made with (both white), so that no earlier trace's verdict stays.
Verdict showVerdict(PlotBoxes& boxes, const HIPM_Record& r)
{
    if (!StatusIsOn(r.LimitStatusMask)) {
        boxes.OrlathPowerLabel.setBackColor(White);
        boxes.OrlathPowerLabelUnit.setBackColor(White);
        return Verdict::None;
    }
    // Both limits belong to the passing range: with an upper limit of 10, a reading of exactly 10
    // passes. A reading that is not a number fails, because its comparisons are false.
    const bool pass = r.LowerLimit <= r.Reading && r.Reading <= r.UpperLimit;
    boxes.OrlathPowerLabel.setBackColor(pass ? PassGreen : FailRed);
    boxes.OrlathPowerLabelUnit.setBackColor(pass ? PassGreen : FailRed);
    return pass ? Verdict::Pass : Verdict::Fail;
}

void drawMessageLine(PlotCore& core, PictureBoxModel& holder, const HIPM_Record& r, Verdict verdict)
{
    // An error takes the place of the verdict. Any status other than the text 0, even an empty
    // one, writes its warning in red; with no error and no limit test the line stays blank.
    if (r.ErrorMesStatus != QLatin1String("0")) {
        holder.setForeColor(FailRed);
        core.DrawText(
            holder, DecodeMod::PowerWarningToText(r.ErrorMesStatus), 56, 210, StatusSize, false, -1, -1);
    } else if (verdict != Verdict::None) {
        core.DrawText(holder, verdict == Verdict::Pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"), 250,
            210, 16, false, Black, -1);
    }
    holder.setForeColor(Black);
}

// The reading in watts, or as a share of the reference level when relative.
QString wattText(const HIPM_Record& r)
{
    if (!StatusIsOn(r.PowerRelativeStatus))
        return LocalePicture(DecodeMod::Watt_Value, u"#0.00 ") + DecodeMod::Watt_Unit;
    // The difference in dB becomes a power ratio: a reading 3 dB below the reference gives 100 *
    // 10^(-0.3), shown as 50.12 %.
    const double share
        = 100.0 * std::pow(10.0, (ShortestDouble(r.Reading) - ShortestDouble(r.PowerRelative)) / 10.0);
    return LocalePicture(share, u"#0.00 ") + u'%';
}

} // namespace hipmscreen

void DrawHIPMScreen(PlotCore& Core)
{
    using namespace hipmscreen;
    PlotBoxes& boxes = Core.boxes();
    PictureBoxModel& holder = boxes.OrlathHolder;
    const HIPM_Record& r = Core.state().HIPM_Record;
    holder.setAutoRedraw(true);
    holder.cls();
    holder.setVisible(true);
    Core.SetScaledFont(holder, TextSize, false);

    DrawRaisedPanel(holder, 30, 30, 520, 400);
    DrawHolderTitle(Core, holder, QStringLiteral("HIPM-") + ShownTraceName(Core.state().Trace_Name));
    holder.setFontBold(true);
    DrawHeadingBand(Core, holder, QStringLiteral("High Accuracy Power Meter"));
    Core.DrawText(holder, QStringLiteral("Power"), 56, 86, TextSize, false, -1, -1);
    holder.setForeColor(Black);

    const bool relative = StatusIsOn(r.PowerRelativeStatus);
    QString reading = relative ? LocalePicture(r.Reading - r.PowerRelative, u"#0.00 dB")
                               : LocalePicture(r.Reading, u"#0.0 dBm");
    drawMessageLine(Core, holder, r, showVerdict(boxes, r));
    double watts = ShortestDouble(r.Reading);
    DecodeMod::SetWattValueUnit(watts);
    // This replaces the dB or dBm text chosen above, in the first label only. It reads Watt_Unit
    // and so has to follow SetWattValueUnit.
    if (StatusIsOn(r.PowerZeroStatus))
        reading = LocalePicture(0.01, u"#0.0 ") + DecodeMod::Watt_Unit;
    boxes.OrlathPowerLabel.setCaption(reading);
    boxes.OrlathPowerLabelUnit.setCaption(wattText(r));

    const auto line = [&](const QString& shown, qint32 x, qint32 y) {
        Core.DrawText(holder, shown, x, y, StatusSize, false, -1, -1);
    };
    line(QStringLiteral("Center=") + LocalePicture(r.CenterFreq, u"#0.00 MHz"), 2, 424);
    line(QStringLiteral("Relative:") + r.PowerRelativeStatus, 2, 460);
    line(QStringLiteral("Std=") + r.SignalStandard, 275, 424);
    line(QStringLiteral("Offset:") + r.PowerOffsetStatus, 275, 460);

    // Hidden first, so that a panel left by an earlier screen does not stay when Show_Params is
    // off.
    boxes.ParamBox.setVisible(false);
    if (Core.state().Show_Params)
        DrawHIPMPanel(Core);
    holder.setAutoRedraw(false);
}

} // namespace sondrel
