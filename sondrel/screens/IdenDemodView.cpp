/*
 * Draws the iDEN demodulation view: a colour legend, nine labelled readouts and a constellation of
 * 240 points coloured by kind of symbol. Labels and values are drawn by separate functions whose
 * positions are matched by hand, so a label that moves needs its value moved too. The
 * constellation chooses its range, scales the box, draws the grid and then sets the points, which
 * therefore lie over the grid lines. Choosing the range also writes the Y scale fields of the
 * shared state.
 */
#include "IdenViews.h"
#include "PlotCore.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sondrel {
namespace idendemod {

using picturebox::PictureBoxModel;

constexpr qint32 SyncColour = IdenBlue;
constexpr qint32 PilotColour = ui::rgb(255, 0, 0);
constexpr qint32 TrafficColour = IdenYellow;
constexpr float Extent = 5000.0f;
constexpr int Points = 240;

// The first element (2k) of each sync and pilot symbol; every other symbol carries traffic.
constexpr std::array<int, 12> SyncElements {0, 2, 4, 120, 122, 124, 240, 242, 244, 360, 362, 364};
// With 12 sync and 28 pilot symbols, 200 of the 240 are left for traffic.
constexpr std::array<int, 28> PilotElements {10, 26, 42, 58, 74, 90, 106, 138, 154, 170, 186, 202, 218, 234,
    258, 274, 290, 306, 322, 338, 354, 370, 386, 402, 418, 434, 450, 466};

// Takes the element index 2k, not the symbol number k. Symbol 5 is element 10, a pilot; symbol 3
// is element 6, which is in neither list and so is traffic.
qint32 colourOf(int element)
{
    if (std::find(SyncElements.begin(), SyncElements.end(), element) != SyncElements.end())
        return SyncColour;
    if (std::find(PilotElements.begin(), PilotElements.end(), element) != PilotElements.end())
        return PilotColour;
    return TrafficColour;
}

const IdenPlacedText Labels[] = {{QStringLiteral("Ch Pwr(dBm):"), 6, 424},
    {QStringLiteral("Demod-SQE:"), 190, 424}, {QStringLiteral("Ch EVM(%):"), 390, 424},
    {QStringLiteral("Freq Err (Hz):"), 6, 444}, {QStringLiteral("SubCh1 EVM:"), 190, 444},
    {QStringLiteral("SubCh3 EVM:"), 390, 444}, {QStringLiteral("Phase Noise(deg):"), 6, 464},
    {QStringLiteral("SubCh2 EVM:"), 190, 464}, {QStringLiteral("SubCh4 EVM:"), 390, 464}};

// Five divisions each way, every line 950 units back from its step.
constexpr IdenGridRule Divisions {5, 950.0f};

// The single view follows the zoom or slot 0 over the quadrature axis; the tile always shows the
// whole plane. Both leave the Y scale fields at the plane's extent.
AxisRange rangeOf(PlotCore& core, IdenPresentation presentation)
{
    PlotState& s = core.state();
    s.Y_Scale_Min = -Extent;
    s.Y_Scale_Max = Extent;
    AxisRange range {-Extent, Extent, -Extent, Extent};
    if (presentation == IdenPresentation::Single) {
        // Only the Y limits are taken from the zoom or slot; X stays at -5000 to 5000 in both
        // presentations.
        const AxisRange chosen = ZoomOrSlotRange(core);
        range.YMin = chosen.YMin;
        range.YMax = chosen.YMax;
    }
    return range;
}

} // namespace idendemod

void DrawIdenDemodLegend(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    // The squares use the same colour constants as the points, so a changed colour shows in both.
    // Each square's top equals the y of its text.
    Holder.filledBox(5, 345, 20, 360, idendemod::PilotColour);
    Holder.filledBox(5, 365, 20, 380, idendemod::SyncColour);
    Holder.filledBox(5, 385, 20, 400, idendemod::TrafficColour);
    const IdenPlacedText legend[] = {{QStringLiteral("= Pilot"), 30, 345},
        {QStringLiteral("= Sync"), 30, 365}, {QStringLiteral("= Traffic"), 30, 385}};
    DrawIdenTexts(Core, Holder, legend, 10, -1);
}

void DrawIdenDemodLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    DrawIdenTexts(Core, Holder, idendemod::Labels, 10, -1);
}

void DrawIdenDemodValues(PlotCore& Core, picturebox::PictureBoxModel& Holder)
{
    const iDEN_Record& r = Core.state().iDEN_Record;
    // Subchannels are numbered from 1 and the array from 0, and the entries go row by row, so the
    // indexes run 0, 2, 1, 3. Phase noise starts at 129 instead of 91 to clear its longer label.
    const IdenPlacedText values[] = {
        {IdenNumber(r.MainChannelPower, u"##.0#"), 91, 424},
        {IdenNumber(r.DemodSQE, u"##.0#"), 292, 424},
        {IdenNumber(r.EVMAverage, u"##.0#"), 480, 424},
        {IdenNumber(r.FrequencyError, u"##.0#"), 91, 444},
        {IdenPlainNumber(r.SubchannelEVM[0]), 292, 444},
        {IdenPlainNumber(r.SubchannelEVM[2]), 480, 444},
        {QString::number(r.PhaseNoise), 129, 464},
        {IdenPlainNumber(r.SubchannelEVM[1]), 292, 464},
        {IdenPlainNumber(r.SubchannelEVM[3]), 480, 464},
    };
    DrawIdenTexts(Core, Holder, values, 10, IdenBlue);
}

void DrawIdenConstellation(PlotCore& Core, picturebox::PictureBoxModel& Box, IdenPresentation Presentation)
{
    const AxisRange range = idendemod::rangeOf(Core, Presentation);
    // A range without height gives no usable scale, so nothing is drawn. Otherwise the right edge
    // lies half a percent further out: -5000 to 5000 ends at 5050.
    if (!IdenRangeHasHeight(range))
        return;
    // The quadrature axis grows downward.
    Box.setScale(range.XMin, range.YMin, range.XMin + (double(range.XMax) - range.XMin) * 1.005, range.YMax);
    const qint32 colour = Core.state().Rubber_Band_Color;
    DrawIdenGrid(Box, IdenGridLinesGo::Across, range.YMin, range.YMax, idendemod::Divisions, colour);
    DrawIdenGrid(Box, IdenGridLinesGo::Down, range.XMin, range.XMax, idendemod::Divisions, colour);
    const auto& values = Core.state().iDEN_Record.DemodConstellation;
    for (int k = 0; k < idendemod::Points; ++k) {
        const float i = values[std::size_t(2 * k)];
        const float q = values[std::size_t(2 * k + 1)];
        if (std::isfinite(i) && std::isfinite(q))
            Box.pset(double(i) + 10.0, double(q) + 10.0, idendemod::colourOf(2 * k));
    }
}

} // namespace sondrel
