/*
 * Draws the parameter panel of a CDMA trace into ParamBox: a pilot-scan table, a multipath table
 * and a ten-row summary. DrawCDMAPanel reads the option bits and the firmware version, picks one
 * of two layouts and hands it with the record to the table helpers in a Panel. The frames go
 * first, then the texts and bars on top of them. Without the over-the-air bit the two tables keep
 * their frames and an "N/A" first column, while their value columns and bars are left out.
 */
#include "CellularColours.h"
#include "CellularLevels.h"
#include "CellularScreens.h"
#include "PlotCore.h"
#include "ScreenTexts.h"
#include "SystemColors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace sondrel {
namespace cdmapanel {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 OverTheAirOption = 0x01;
constexpr qint32 RfOption = 0x02;
constexpr qint32 SummarySize = 14;
constexpr double BarLeft = 91;
constexpr double BarRight = 240;
// A multipath entry's value counts delays in chips of 1/4.9152 microseconds.
constexpr double ChipsPerMicrosecond = 4.9152;

// One row of a pilot-scan or multipath table: the entry it shows, where its text and bar stand.
struct Row
{
    int entry; // 0-based
    qint32 textY;
    qint32 barTop;
    qint32 barBottom;
};

// What differs between the two arrangements of the tables. A Row carries its own index into
// PilotScanPN and PilotScanPower, so the drawing helpers need not know which part of those arrays
// belongs to which table.
struct Layout
{
    float size;
    float floor;
    bool coloured; // the strongest bar blue, bars past the valid entries grey
    qint32 powerRight;
    std::vector<Row> pilotRows;
    std::vector<Row> multipathRows;
};

// Entries 0-2 are the pilot scan and 3-5 the multipath. The texts stand 24 apart, the row height
// drawTableFrames uses for these tables, so the two have to change together.
Layout olderLayout()
{
    return {14, -30, false, 326, {{0, 36, 36, 56}, {1, 60, 60, 80}, {2, 84, 84, 104}},
        {{3, 146, 146, 166}, {4, 170, 170, 190}, {5, 194, 194, 214}}};
}

// Here the record's order is the other way round: entries 0-2 are the multipath and 3-8 the pilot
// scan. With the older indices, multipath delays would land in the PN column.
Layout nineEntryLayout()
{
    return {8, -40, true, 335,
        {{3, 34, 30, 44}, {4, 52, 48, 62}, {5, 70, 66, 80}, {6, 88, 84, 100}, {7, 104, 102, 116},
            {8, 122, 120, 134}},
        {{0, 164, 160, 174}, {1, 182, 178, 192}, {2, 200, 196, 210}}};
}

void printText(PlotCore& core, const QString& shown, qint32 x, qint32 y, float size, qint32 align)
{
    core.PrintParamText(shown, x, y, size, align, 0, -1);
}

struct Panel
{
    PlotCore& core;
    const CdmaRecord& record;
    const Layout& layout;
    bool overTheAir;

    void print(const QString& shown, qint32 x, qint32 y, float size, qint32 align)
    {
        printText(core, shown, x, y, size, align);
    }
};

// A heading of a table: at X, or centred on it (align 1).
struct Heading
{
    const char* text;
    qint32 x;
    qint32 align;
};

void drawHeadings(PlotCore& core, qint32 y, float size, std::initializer_list<Heading> headings)
{
    for (const Heading& heading : headings)
        printText(core, QLatin1String(heading.text), heading.x, y, size, heading.align);
}

// The heading takes a table's first row, so seven rows hold six pilot-scan entries and four rows
// hold three.
void drawTableFrames(PlotCore& core, bool nineEntries)
{
    PictureBoxModel& box = core.boxes().ParamBox;
    if (nineEntries) {
        PlotCore::DrawParamTable2(10, 10, 7, 18, 90, 240, 300, 0, LabelCyan, ValueYellow, box);
        drawHeadings(core, 12, 8,
            {{"PN", 35, 0}, {"Pilot Scan Results", 175, 1}, {"Tau (us)", 245, 0}, {"Power", 305, 0}});
        PlotCore::DrawParamTable(10, 140, 4, 18, 90, 240, 0, LabelCyan, ValueYellow, box);
        drawHeadings(core, 142, 8, {{"Tau (us)", 30, 0}, {"Multipath", 175, 1}, {"Power", 283, 0}});
        return;
    }
    PlotCore::DrawParamTable(10, 10, 4, 24, 90, 260, 0, LabelCyan, ValueYellow, box);
    drawHeadings(core, 12, 14, {{"PN", 35, 0}, {"Pilot Scan Results", 175, 1}, {"Ec/Io", 283, 0}});
    PlotCore::DrawParamTable(10, 120, 4, 24, 90, 260, 0, LabelCyan, ValueYellow, box);
    drawHeadings(core, 122, 14, {{"Tau (us)", 15, 0}, {"Multipath", 175, 1}, {"Ec/Io", 283, 0}});
}

// The first column: PN offsets in the pilot-scan rows, delays in microseconds in the multipath
// rows; "N/A" throughout without a trigger or the over-the-air option.
void drawFirstColumn(Panel& p)
{
    const bool shown = p.overTheAir && p.record.SearchMode != QLatin1String("Untriggered");
    const auto na = QStringLiteral("N/A");
    for (const Row& row : p.layout.pilotRows)
        p.print(shown ? LocalePicture(p.record.PilotScanPN[row.entry], u"#0") : na, 14, row.textY,
            p.layout.size, 0);
    for (const Row& row : p.layout.multipathRows) {
        // The PN array holds chips in a multipath entry: a value of 10 gives 10 / 4.9152 = 2.0345,
        // shown as 2.03.
        const QString delay = LocalePicture(p.record.PilotScanPN[row.entry] / ChipsPerMicrosecond, u"#0.00");
        p.print(shown ? delay : na, 14, row.textY, p.layout.size, 0);
    }
}

void drawValueColumns(Panel& p, bool nineEntries)
{
    for (const std::vector<Row>* rows : {&p.layout.pilotRows, &p.layout.multipathRows}) {
        for (const Row& row : *rows) {
            p.print(LocalePicture(p.record.PilotScanPower[row.entry], u"#0.00"), p.layout.powerRight,
                row.textY, p.layout.size, -1);
        }
    }
    if (!nineEntries)
        return;
    // Tau is indexed by the row's position in the table and not by its entry: the first row shows
    // PilotScanPower[3] beside PilotScanTau[0]. The second bound keeps the index inside the Tau
    // array should the sizes differ.
    for (std::size_t n = 0; n < p.layout.pilotRows.size() && n < p.record.PilotScanTau.size(); ++n) {
        const float tau = p.record.PilotScanTau[n];
        p.print(tau == -30.0f ? QStringLiteral("---") : LocalePicture(tau, u"#0.00"), 280,
            p.layout.pilotRows[n].textY, p.layout.size, -1);
    }
}

// One table's bars, scaled so that its strongest entry reaches X 240. A table whose strongest
// entry is at or below -30 dB has no scale and draws none.
void drawBars(Panel& p, const std::vector<Row>& rows)
{
    PictureBoxModel& box = p.core.boxes().ParamBox;
    float strongest = -INFINITY;
    // std::max keeps the earlier value when the new one is NaN, so such an entry does not spoil
    // the table's scale.
    for (const Row& row : rows)
        strongest = std::max(strongest, p.record.PilotScanPower[row.entry]);
    if (!(strongest > -30.0f) || !std::isfinite(strongest))
        return;
    // -30 dB falls on BarLeft and the strongest entry on BarRight. With a strongest of -10 dB, one
    // dB is 149 / 20 = 7.45 wide, so -20 dB ends at 240 - 74.5 = 165.5. In the layout with the -40
    // floor, -35 dB would come out at 53.75, which is why the end is held at BarLeft.
    const double unitsPerDb = (BarRight - BarLeft) / (double(strongest) + 30.0);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const float power = p.record.PilotScanPower[rows[n].entry];
        if (!std::isfinite(power))
            continue;
        float level = 0.0f;
        PlotCore::MaxSingle(power, p.layout.floor, level);
        const double end = std::max(BarLeft, BarRight + unitsPerDb * (double(level) - strongest));
        qint32 colour = Red;
        if (p.layout.coloured) {
            // An exact comparison works because strongest was copied from one of these entries. It
            // comes first, so the strongest stays blue even past the valid count. That count is
            // compared with the row's position: with 4 valid, the fifth and sixth rows are grey.
            if (power == strongest)
                colour = Blue;
            else if (p.record.NoValidPilotScan < qint32(n) + 1)
                colour = picturebox::InactiveCaptionText;
        }
        box.filledBox(BarLeft, rows[n].barTop, end, rows[n].barBottom, colour);
    }
}

// Ec/lo is derived here: a peak of -12 and a channel power of -9 give -3.00 dB. Without a trigger
// the Tau row repeats the search mode instead of printing a delay.
void drawSummary(PlotCore& core, const CdmaRecord& r, bool overTheAir, bool rf)
{
    PlotCore::DrawParamTable(10, 230, 10, 24, 196, 0, 0, LabelCyan, ValueYellow, core.boxes().ParamBox);
    const QString na = QStringLiteral("N/A");
    const bool untriggered = r.SearchMode == QLatin1String("Untriggered");
    const struct
    {
        const char* label;
        QString value;
    } rows[] = {
        {"Ec/lo", LocalePicture(double(r.PeakPowerRMS) - r.ChannelPowerRMS, u"#0.00 dB")},
        {"Rho", LocalePicture(r.MeasuredRho, u"#0.000")},
        {"PN Search", r.SearchMode},
        {"Tau", untriggered ? r.SearchMode : LocalePicture(r.Tau, u"#0.0 us")},
        {"Freq Error", LocalePicture(r.FrequencyError, u"#0 Hz")},
        {"Carrier FT", LocalePicture(r.CarrierFeedthrough, u"#0.00 dB")},
        {"Noise Floor", LocalePicture(r.NoiseFloor, u"#0.00 dB")},
        {"Pilot Dominance", overTheAir ? LocalePicture(r.PilotDominance, u"#0.00 dB") : na},
        {"Multipath Power", overTheAir ? LocalePicture(r.MultipathPower, u"#0.00 dB") : na},
        {"Meas Occ BW", rf ? LocalePicture(r.OccupiedBandwidth, u"#0 kHz") : na},
    };
    qint32 y = 232;
    for (const auto& row : rows) {
        core.PrintParamText(QLatin1String(row.label), 14, y, SummarySize, 0, 0, -1);
        core.PrintParamText(row.value, 334, y, SummarySize, -1, 0, -1);
        y += 24;
    }
}

} // namespace cdmapanel

void DrawCDMAPanel(PlotCore& Core)
{
    using namespace cdmapanel;
    PictureBoxModel& box = Core.boxes().ParamBox;
    const CdmaRecord& record = Core.state().CDMA_Record;
    const bool overTheAir = (record.StatusByte3 & OverTheAirOption) != 0;
    const bool rf = (record.StatusByte3 & RfOption) != 0;
    // The layout follows the firmware of the trace this control shows.
    const bool nineEntries = Core.state().Trace_Firmware_Version >= FirstVersionOfCellularLayout;
    box.cls();
    box.setVisible(true);

    drawTableFrames(Core, nineEntries);
    const Layout layout = nineEntries ? nineEntryLayout() : olderLayout();
    Panel panel {Core, record, layout, overTheAir};
    drawFirstColumn(panel);
    // The search mode is not asked here: an untriggered over-the-air trace has "N/A" in the first
    // column but still gets its powers and bars.
    if (overTheAir) {
        drawValueColumns(panel, nineEntries);
        drawBars(panel, layout.pilotRows);
        drawBars(panel, layout.multipathRows);
    }
    drawSummary(Core, record, overTheAir, rf);
    box.setVisible(true);
}

} // namespace sondrel
