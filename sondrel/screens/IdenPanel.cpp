/*
 * Fills the parameter box with the readings of the current iDEN record, one label and one value
 * per row. DrawiDENPanel clears the box, draws the table behind the rows and then prints them from
 * the top down, formatting each value as text before it reaches PrintParamText. It only reads the
 * record, so it can be called again whenever the record changes.
 */
#include "Color.h"
#include "IdenGraph.h"
#include "IdenScreens.h"
#include "PlotCore.h"

#include <vector>

namespace sondrel {
namespace idenpanel {

constexpr qint32 LabelColour = ui::rgb(172, 255, 255);
constexpr qint32 ValueColour = ui::rgb(255, 255, 200);
constexpr float FontSize = 12.0f;
constexpr qint32 LabelX = 14;
constexpr qint32 ValueRight = 336;
constexpr qint32 ValueWidth = 150;

// One line of the panel. The value is finished text, so number formats and N/A are settled when
// the row is built, not when it is printed.
struct PanelRow
{
    QString label;
    qint32 y;
    QString value;
};

// Both 0 and 12 read as N/A here, while the power-versus-time readout does so for 0 alone.
QString ratioText(qint16 ratio)
{
    return ratio == 0 || ratio == 12 ? QStringLiteral("N/A") : QString::number(ratio);
}

QString measured(float value)
{
    return IdenNumber(value, u"##.0#");
}

// Label and value share one y. The value is held to ValueWidth, which is why the middle rows,
// passing 0 instead, do not come through here.
void printRow(PlotCore& core, const PanelRow& row)
{
    core.PrintParamText(row.label, LabelX, row.y, FontSize, 0, 0, -1);
    core.PrintParamText(row.value, ValueRight, row.y, FontSize, -1, ValueWidth, -1);
}

} // namespace idenpanel

void DrawiDENPanel(PlotCore& Core)
{
    using namespace idenpanel;
    picturebox::PictureBoxModel& panel = Core.boxes().ParamBox;
    const iDEN_Record& r = Core.state().iDEN_Record;
    panel.cls();
    panel.setVisible(true);
    // The table has to come before the texts that stand on it. Eighteen rows follow from y 10 to
    // 450, each 26 below the last except for 24 between 140 and 164, so a row put in between moves
    // every y after it.
    PlotCore::DrawParamTable(5, 5, 18, 26, 230, 0, 0, LabelColour, ValueColour, panel);

    const std::vector<PanelRow> top {
        {QStringLiteral("Ch Pwr(dBm):"), 10, measured(r.MainChannelPower)},
        {QStringLiteral("Peak Avg Ratio (dB):"), 36, measured(r.PeakToAverageRatio)},
        {QStringLiteral("Main Ch OBW (kHz):"), 62, measured(r.MainChannelOccupiedBandwidth)},
        {QStringLiteral("Ch Pwr(dBm):"), 88, measured(r.MainChannelPower)},
        {QStringLiteral("Freq Err (Hz):"), 114, measured(r.FrequencyError)},
    };
    for (const PanelRow& row : top)
        printRow(Core, row);

    // These three rows print their labels first and let their values take any width.
    const std::vector<PanelRow> middle {
        {QStringLiteral("Phase Noise(deg):"), 140, measured(r.PhaseNoise)},
        {QStringLiteral("Demod-SQE:"), 164, measured(r.DemodSQE)},
        {QStringLiteral("SubCh1 EVM: "), 190, measured(r.SubchannelEVM[0])},
    };
    for (const PanelRow& row : middle)
        Core.PrintParamText(row.label, LabelX, row.y, FontSize, 0, 0, -1);
    for (const PanelRow& row : middle)
        Core.PrintParamText(row.value, ValueRight, row.y, FontSize, -1, 0, -1);

    const std::vector<PanelRow> bottom {
        {QStringLiteral("SubCh2 EVM:"), 216, measured(r.SubchannelEVM[1])},
        {QStringLiteral("SubCh3 EVM:"), 242, measured(r.SubchannelEVM[2])},
        {QStringLiteral("SubCh4 EVM:"), 268, measured(r.SubchannelEVM[3])},
        {QStringLiteral("Ch EVM(%):"), 294, measured(r.EVMAverage)},
        {QStringLiteral("Cur Active Slot Pwr(dBm):"), 320, measured(r.ActiveSlotPower)},
        {QStringLiteral("Avg Duty Cycle:"), 346, QString::number(r.AverageDutyCycle) + QStringLiteral("/12")},
        {QStringLiteral("On/Off Ratio (dB):"), 372, ratioText(r.OnOffRatio)},
    };
    for (const PanelRow& row : bottom)
        printRow(Core, row);

    // The standard's name does not use printRow because it is printed in size 8 instead of 12 and
    // sits at y 400, two below its label.
    Core.PrintParamText(QStringLiteral("Signal Standard:"), LabelX, 398, FontSize, 0, 0, -1);
    Core.PrintParamText(IdenStandardName(r.SignalStandardName), ValueRight, 400, 8.0f, -1, ValueWidth, -1);
    printRow(Core, {QStringLiteral("Reference Level:"), 424, IdenPlainNumber(r.ReferenceLevel)});
    printRow(Core, {QStringLiteral("Scale:"), 450, IdenPlainNumber(r.ScalePerDivision)});

    panel.setVisible(true);
}

} // namespace sondrel
