/*
 * Draws the over-the-air view of an EVDO record: six measurement cells, then a pilot table and a
 * multipath table with level bars. Both tables read the same scan arrays, in which the pilots come
 * first and the multipath entries follow. The trace's firmware version decides the split: six
 * pilots and entries 7 to 9, or three pilots and entries 4 to 6. Bars are relative to the
 * strongest entry of a group, while the printed powers carry the record's offset.
 */
#include "CellularColours.h"
#include "CellularLevels.h"
#include "EvdoViews.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RecordReaders.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SystemColors.h"

#include <algorithm>

namespace sondrel {
namespace evdooverair {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

// A multipath entry's value counts delays in chips of 1/4.9152 microseconds.
constexpr double ChipsPerMicrosecond = 4.9152;
// The bar constants belong together: 452 - 30 * 271 / 30 = 181, so a level 30 dB below the
// strongest ends exactly at the left edge.
constexpr double BarLeft = 181;
constexpr double PilotBarRight = 400;
constexpr double BarRight = 452;
constexpr double BarRange = 271.0 / 30.0;
constexpr qint16 NoPilot = 999;

struct View
{
    PlotCore& core;
    PictureBoxModel& holder;
    const EvdoRecord& record;

    // Entries count from 1 throughout this view, and the arrays from 0.
    float power(int entry) const { return record.PilotScanPower[std::size_t(entry - 1)]; }
    // Both ends are included, and First is read without a check, so the range must hold at least
    // one entry.
    float strongest(int first, int last) const
    {
        float m = power(first);
        for (int n = first + 1; n <= last; ++n)
            m = std::max(m, power(n));
        return m;
    }
    bool untriggered() const { return record.SearchMode == 4; }
    QString powerText(int entry) const
    {
        // The offset appears in the text only. Bars use differences between entries, in which a
        // common offset cancels out.
        return ChartMod::FormatMaxLen(power(entry) + record.PowerOffset, u"#0.00", 6);
    }
    void text(const QString& shown, qint32 x, qint32 y, qint32 size)
    {
        core.DrawText(holder, shown, x, y, size, false, -1, -1);
    }
    void endingAt(const QString& shown, double x, qint32 y, qint32 size)
    {
        evdo::DrawEndingAt(core, holder, shown, x, y, size, -1);
    }
    void centredOn(const char* shown, double x, qint32 y, qint32 size)
    {
        evdo::DrawCentredOn(core, holder, QLatin1String(shown), x, y, size, -1);
    }
    // A bar from the column's left edge; an entry at or below the floor draws none, so that no
    // bar covers the column of texts left of it.
    void bar(double end, qint32 top, qint32 height, qint32 colour)
    {
        evdo::DrawLevelBar(holder, BarLeft, top, end, top + height, colour);
    }
};

void drawCells(PlotCore& core)
{
    const EvdoRecord& r = core.state().EvDO_Record;
    using evdo::DrawCellLabel;
    using evdo::DrawCellValue;
    DrawCellLabel(core, 1, QStringLiteral("Pilot/MAC Power") + evdo::UnitText(r));
    // The offset is added before FormatPower converts the sum to the display units.
    DrawCellValue(core, 1,
        evdo::MaskedPowerText(
            DecodeMod::FormatPower(r.PilotMACPowerAverage + r.PowerOffset, r.DisplayUnits), u"#0.00"));
    DrawCellLabel(core, 4, QStringLiteral("Noise Floor (dB)"));
    DrawCellValue(core, 4, LocalePicture(r.NoiseFloor, u"#0.0"));
    DrawCellLabel(core, 2, QStringLiteral("Rho Overall 1"));
    // While the no-traffic bit is set, a word replaces the overall figure; the pilot figure in
    // cell 5 is printed either way.
    DrawCellValue(core, 2,
        (r.EvDO_Flags & evdo::NoTrafficBit) ? QStringLiteral("Idle")
                                            : LocalePicture(r.RhoOverall1, u"#0.000"));
    DrawCellLabel(core, 5, QStringLiteral("Rho Pilot"));
    DrawCellValue(core, 5, LocalePicture(r.RhoPilot, u"#0.000"));
    DrawCellLabel(core, 3, QStringLiteral("Pilot Dominance (dB)"));
    DrawCellValue(core, 3, LocalePicture(r.PilotDominance, u"#0.0"), 1);
    DrawCellLabel(core, 6, QStringLiteral("Multipath Pwr (dB)"));
    DrawCellValue(core, 6, LocalePicture(r.MultipathPower, u"#0.00"));
}

void drawTableFrame(View& v, qint32 top, qint32 rows, qint32 rowHeight, qint32 col1, qint32 col2, qint32 col3)
{
    PlotCore::DrawParamTable(120, top, rows, rowHeight, col1, col2, col3, LabelCyan, ValueYellow, v.holder);
}

// Pilots 1 to 6 with their delays: the floor 30 dB below the strongest of the first three, the
// strongest of all ending at X 400.
void drawSixPilots(View& v, float strongestOfThree)
{
    const EvdoRecord& r = v.record;
    drawTableFrame(v, 60, 7, 20, 180, 400, 470);
    v.core.SetScaledFont(v.holder, 10, false);
    v.centredOn("PN", 150, 62, 12);
    v.centredOn("Pilot Scan Results", 290, 62, 12);
    v.centredOn("Tau(us)", 435, 62, 12);
    v.centredOn("Power", 500, 62, 12);
    // The strongest of all six may lie above the strongest of the first three, and the scale then
    // shrinks to fit. With both at -60 it is 219 / 30 = 7.3 units per dB; with -50 and -60 it is
    // 219 / 40 = 5.475. The divisor is at least 30 for ordinary levels, because the first three
    // are among the six.
    const float top = v.strongest(1, 6);
    const double unitsPerDb = 219.0 / (double(top) - (double(strongestOfThree) - 30));
    // The headings are printed before this change of colour and the values after it.
    v.holder.setForeColor(Blue);
    for (int n = 1; n <= 6; ++n) {
        const qint32 y = 85 + 20 * (n - 1);
        const qint16 pn = r.PilotScanPN[std::size_t(n - 1)];
        v.endingAt(
            v.untriggered() || pn == NoPilot ? QStringLiteral("N/A") : QString::number(pn), 165, y, 12);
        qint32 colour = Red;
        // The comparison can be exact, as top is a copy of one of these values. Equal strongest
        // pilots all turn blue, and blue goes before the inactive colour. With NoValidPilotScan at
        // 4, pilots 5 and 6 are inactive unless one is the strongest.
        if (v.power(n) == top)
            colour = Blue;
        else if (r.NoValidPilotScan < n)
            colour = picturebox::InactiveCaptionText;
        // At 7.3 units per dB a pilot 20 dB below the strongest ends at 400 - 146 = 254. The bar
        // is 16 high in a row of 20, which leaves 2 free above and below.
        v.bar(PilotBarRight + (double(v.power(n)) - top) * unitsPerDb, 82 + 20 * (n - 1), 16, colour);
        if (v.untriggered())
            v.text(QStringLiteral("---"), 430, y, 12);
        else
            v.text(ChartMod::FormatMaxLen(r.PilotScanTau[std::size_t(n - 1)], u"#0.00", 6), 410, y, 12);
        v.text(v.powerText(n), 480, y, 12);
    }
}

// Three entries from First, the strongest ending at X 452 and the floor 30 dB below it.
struct MultipathRows
{
    int first;
    qint32 size;
    bool strongestBlue;
};

// DelayText is called with the row from 1 to 3 and the entry number in the scan arrays, so that a
// layout can treat a row by its place. It is not called for an untriggered record.
template<typename DelayText> void drawMultipath(View& v, const MultipathRows& rows, DelayText delayText)
{
    v.holder.setForeColor(Black);
    drawTableFrame(v, 210, 4, 30, 180, 460, 0);
    v.centredOn("Tau", 150, 212, rows.size);
    v.centredOn("Multipath", 320, 212, rows.size);
    v.centredOn("Power", 496, 212, rows.size);
    v.holder.setForeColor(Blue);
    const float strongest = v.strongest(rows.first, rows.first + 2);
    for (int j = 1; j <= 3; ++j) {
        // With First at 7 the rows show entries 7, 8 and 9.
        const int n = rows.first + j - 1;
        const qint32 y = 242 + 30 * (j - 1);
        v.endingAt(v.untriggered() ? QStringLiteral("N/A") : delayText(j, n), 170, y, rows.size);
        const qint32 colour = rows.strongestBlue && v.power(n) == strongest ? Blue : Red;
        // An entry 10 dB below the strongest of the three ends at about 452 - 90.3 = 361.7.
        v.bar(BarRight + (double(v.power(n)) - strongest) * BarRange, 244 + 30 * (j - 1), 20, colour);
        v.text(v.powerText(n), 468, j == 3 ? 304 : y, rows.size);
    }
    v.holder.setForeColor(Black);
}

QString chipDelay(const EvdoRecord& r, int entry)
{
    // For multipath entries the PN array holds the delay: 49 chips give 49 / 4.9152 = 9.97, shown
    // as 10.0.
    return LocalePicture(r.PilotScanPN[std::size_t(entry - 1)] / ChipsPerMicrosecond, u"#0.0");
}

// Three pilots in large print; 999 is shown as it stands.
void drawThreePilots(View& v, float strongestOfThree)
{
    constexpr qint32 Size = 16;
    drawTableFrame(v, 60, 4, 30, 180, 460, 0);
    v.core.SetScaledFont(v.holder, Size, false);
    v.centredOn("PN", 150, 62, Size);
    v.centredOn("Pilot Scan Results", 320, 62, Size);
    v.centredOn("Power", 496, 62, Size);
    v.holder.setForeColor(Blue);
    for (int n = 1; n <= 3; ++n) {
        const qint32 y = 92 + 30 * (n - 1);
        v.endingAt(v.untriggered() ? QStringLiteral("N/A")
                                   : QString::number(v.record.PilotScanPN[std::size_t(n - 1)]),
            170, y, Size);
        // The strongest of the three ends at X 452, as in the multipath table below, so the bars
        // of both tables have the same scale. All of them are red here.
        v.bar(BarRight + (double(v.power(n)) - strongestOfThree) * BarRange, y + 2, 20, Red);
        v.text(v.powerText(n), 468, y, Size);
    }
}

} // namespace evdooverair

void evdo::DrawOverTheAirView(PlotCore& Core)
{
    using namespace evdooverair;
    PlotBoxes& b = Core.boxes();
    const EvdoRecord& r = Core.state().EvDO_Record;
    drawCells(Core);
    // The tables go straight onto the holder, so the two graph boxes of the other views are
    // hidden.
    b.EvDOTopBox.setVisible(false);
    b.EvDOSubBox.setVisible(false);
    View view {Core, b.EvDOHolder, r};
    // Both layouts need this figure: the larger one sets its floor by it, the smaller one its full
    // bar length.
    const float strongestOfThree = view.strongest(1, 3);
    view.holder.setForeColor(Black);
    // The layout follows the firmware of the trace this control shows.
    if (Core.state().Trace_Firmware_Version >= FirstVersionOfCellularLayout) {
        // A trace of exactly the first version already gets the six-pilot layout.
        drawSixPilots(view, strongestOfThree);
        drawMultipath(view, {7, 12, true}, [&r](int, int entry) { return chipDelay(r, entry); });
        return;
    }
    drawThreePilots(view, strongestOfThree);
    // In this layout the first delay comes from the record's Tau and is printed without the chip
    // division; rows 2 and 3 convert entries 5 and 6.
    drawMultipath(view, {4, 16, false}, [&r](int row, int entry) {
        return row == 1 ? text::toLocaleSeparator(text::singleText(r.Tau)) : chipDelay(r, entry);
    });
}

} // namespace sondrel
