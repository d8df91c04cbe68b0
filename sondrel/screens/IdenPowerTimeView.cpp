/*
 * Draws the parts of the power-versus-time view: readout labels and values on the holder, time
 * labels under the graph, and grid and trace on the graph's box. Places are fixed tables handed to
 * DrawIdenTexts, while grid and trace rely on the box already having its level scale. The screen
 * calls the parts one by one and decides their order.
 */
#include "IdenViews.h"
#include "PlotCore.h"

namespace sondrel {
namespace idenpowertime {

// Under the grid's lines from 0 ms (x 23) to 90 ms (x 383), one label per 15 ms.
const IdenPlacedText SingleTimes[] = {{QStringLiteral("0(ms)"), 100, 336}, {QStringLiteral("15"), 170, 336},
    {QStringLiteral("30"), 238, 336}, {QStringLiteral("45"), 300, 336}, {QStringLiteral("60"), 370, 336},
    {QStringLiteral("75"), 435, 336}, {QStringLiteral("90"), 500, 336}};
// These follow the tile at x 40, 220 wide for 402 samples: the 0 ms line at sample 23 falls near
// 40 + 23 * 220 / 402 = 53, and the 90 ms line at 383 near 250.
const IdenPlacedText TileTimes[] = {{QStringLiteral("0(ms)"), 50, 446}, {QStringLiteral("15"), 80, 446},
    {QStringLiteral("30"), 115, 446}, {QStringLiteral("45"), 150, 446}, {QStringLiteral("60"), 180, 446},
    {QStringLiteral("75"), 210, 446}, {QStringLiteral("90"), 245, 446}};

// Each label has its value in DrawIdenPowerTimeValues at the same y and further right, in the same
// order; move or add them in pairs.
const IdenPlacedText Labels[] = {{QStringLiteral("Ch Pwr(dBm):"), 6, 424},
    {QStringLiteral("Demod-SQE:"), 390, 424}, {QStringLiteral("Cur Active Slot Pwr(dBm):"), 6, 444},
    {QStringLiteral("On/Off Ratio (dB):"), 390, 444}, {QStringLiteral("Freq Error (Hz):"), 6, 464},
    {QStringLiteral("Avg Duty Cycle:"), 390, 464}};

// Six columns of 60 samples between x 23 and 383, one per 15 ms.
constexpr IdenGridRule TimeColumns {8, 37.0f, 10.0f};

} // namespace idenpowertime

// The colour -1 takes the holder's, so the screen calls this before it turns the holder blue.
void DrawIdenPowerTimeLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    DrawIdenTexts(Core, Holder, idenpowertime::Labels, 10, -1);
}

void DrawIdenPowerTimeValues(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    const iDEN_Record& r = Core.state().iDEN_Record;
    const IdenPlacedText values[] = {
        {IdenNumber(r.MainChannelPower, u"##.0#"), 91, 424},
        {IdenNumber(r.DemodSQE, u"##.0#"), 472, 424},
        {IdenNumber(r.ActiveSlotPower, u"##.0#"), 162, 444},
        {r.OnOffRatio != 0 ? IdenNumber(r.OnOffRatio, u"##.0#") : QStringLiteral("N/A"), 500, 444},
        {IdenNumber(r.FrequencyError, u"###0"), 105, 464},
        {QString::number(r.AverageDutyCycle) + QStringLiteral("/12"), 490, 464},
    };
    DrawIdenTexts(Core, Holder, values, 10, IdenBlue);
}

void DrawIdenTimeLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder, IdenPresentation Presentation)
{
    if (Presentation == IdenPresentation::Single)
        DrawIdenTexts(Core, Holder, idenpowertime::SingleTimes, 10, IdenBlack);
    else
        DrawIdenTexts(Core, Holder, idenpowertime::TileTimes, 6, IdenBlack);
}

void DrawIdenPowerTimeGrid(PlotCore& Core, picturebox::PictureBoxModel& Box, const AxisRange& Range)
{
    const qint32 colour = Core.state().Rubber_Band_Color;
    DrawIdenGrid(Box, IdenGridLinesGo::Across, Range.YMin, Range.YMax, {10}, colour);
    // Over samples 0 to 400 the step is 50. The lines fall at -37, then 50 - 37 + 10 = 23, 83 and
    // so on by 60 to 383 and 443. The first and last lie outside the scale of 0 to 402, which
    // leaves seven lines for the seven time labels.
    DrawIdenGrid(Box, IdenGridLinesGo::Down, Range.XMin, Range.XMax, idenpowertime::TimeColumns, colour);
}

void DrawIdenPowerTimeTrace(PlotCore& Core, picturebox::PictureBoxModel& Box)
{
    DrawIdenLevelTrace(Box, Core.state().iDEN_Record.PowerVsTime);
}

} // namespace sondrel
