/*
 * Draws the parameter panel of an EvDO measurement into ParamBox: a title, a table of power and
 * frequency figures, a table of modulation and quality figures, and a table of scanned pilots with
 * level bars. DrawEvDOPanel clears the box, binds the core and the record into a Panel and hands
 * that to the table functions from top to bottom. Positions are fixed coordinates, so the row
 * texts and the table they stand in have to be moved together. The firmware version of the trace
 * decides whether three or six pilots are listed.
 */
#include "CellularColours.h"
#include "CellularLevels.h"
#include "EvdoScreens.h"
#include "EvdoViews.h"
#include "Numbers.h"
#include "PlotCore.h"
#include "RecordReaders.h"
#include "RfMath.h"
#include "ScreenTexts.h"
#include "SettingVocabulary.h"
#include "SystemColors.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace evdopanel {

using picturebox::PictureBoxModel;
using namespace cellularcolours;

constexpr qint32 RowSize = 14;
constexpr qint32 LabelX = 14;
constexpr qint32 ValueRight = 334;
// A PN of 999 in the scan list is shown as N/A instead of as a number.
constexpr qint16 NoPilot = 999;
// PN offsets run from 0 to 511, so 512 cannot be a real one and stands for a missing offset.
constexpr float NoPnOffset = 512;

// Both data members are references, so a Panel must not outlive the core and the record it was
// made from.
struct Panel
{
    PlotCore& core;
    const EvdoRecord& record;

    void row(const QString& label, const QString& value, qint32 y)
    {
        core.PrintParamText(label, LabelX, y, RowSize, 0, 0, Black);
        core.PrintParamText(value, ValueRight, y, RowSize, -1, 0, Blue);
    }
    // FormatPower writes the power in the record's display units. A result that parses as a number
    // is rewritten with the dBm picture; a text that does not parse is kept as it is.
    QString powerText(float dbm) const
    {
        return evdo::MaskedPowerText(DecodeMod::FormatPower(dbm, record.DisplayUnits), u"#0.00 dBm");
    }
    // Entries count from 1, like the rows of the pilot tables, so 1 is taken off for the array.
    float power(int entry) const { return record.PilotScanPower[std::size_t(entry - 1)]; }
    // Entry 1 starts the search, so last has to be at least 1. The power offset is left out
    // because the bars depend on differences, in which a common offset cancels.
    float strongest(int last) const
    {
        float m = power(1);
        for (int n = 2; n <= last; ++n)
            m = std::max(m, power(n));
        return m;
    }
    // Search mode 4 puts fixed texts in place of the PN and Tau figures.
    bool untriggered() const { return record.SearchMode == 4; }
    QString pnText(int entry) const
    {
        const qint16 pn = record.PilotScanPN[std::size_t(entry - 1)];
        return untriggered() || pn == NoPilot ? QStringLiteral("N/A") : QString::number(pn);
    }
    QString powerOfEntry(int entry) const
    {
        return ChartMod::FormatMaxLen(power(entry) + record.PowerOffset, u"#0.00", 6);
    }
};

// The data power row: the average while data traffic is shown or no idle slot was measured, else
// the idle or active figure in dBm as the instrument gave it.
void drawDataRow(Panel& p, qint16 view)
{
    const EvdoRecord& r = p.record;
    const bool dataShown = (r.EvDO_Flags & EvdoDataDisplayBit) != 0 && view == EvdoCodeDomainView;
    const bool noTraffic = (r.EvDO_Flags & evdo::NoTrafficBit) != 0;
    const QString active = QStringLiteral("Active Data");
    const QString dbm = QStringLiteral("dBm");
    const QString average = p.powerText(r.DataPowerAverage + r.PowerOffset);
    const bool noIdleSlot = r.DataPowerIdle == evdo::NotMeasured;
    const QString idleRow = LocalePicture(r.DataPowerIdle, u"0.00") + dbm;
    // Without the data display the traffic flag plays no part: a measured idle power wins, and the
    // average stands in when there is none.
    if (!dataShown)
        p.row(noIdleSlot ? active : QStringLiteral("Idle Data"), noIdleSlot ? average : idleRow, 62);
    else if (!noTraffic)
        p.row(active, average, 62);
    else if (noIdleSlot)
        p.row(active, LocalePicture(r.DataPowerActive, u"0.00") + dbm, 62);
    else
        p.row(QStringLiteral("Idle Data"), idleRow, 62);
}

void drawFirstTable(Panel& p, qint16 view)
{
    const EvdoRecord& r = p.record;
    PictureBoxModel& box = p.core.boxes().ParamBox;
    // The table starts at y 36 with rows 24 high, and the texts stand 2 lower, at 38, 62, 86, 110
    // and 134. A further row needs the row count 5 raised and the second table at y 170 moved.
    PlotCore::DrawParamTable(10, 36, 5, 24, 166, 0, 0, LabelCyan, ValueYellow, box);
    p.row(QStringLiteral("Pilot/MAC Power"), p.powerText(r.PilotMACPowerAverage + r.PowerOffset), 38);
    drawDataRow(p, view);
    p.row(QStringLiteral("Ch Power (rms)"), p.powerText(r.ChannelPowerRMS + r.PowerOffset), 86);
    p.row(QStringLiteral("Noise Floor"), LocalePicture(r.NoiseFloor, u"#0.00 dB"), 110);
    const QString error = LocalePicture(r.FrequencyError, u"#0 Hz (")
        + PpmText(r.FrequencyError, r.CenterFrequency) + QStringLiteral(" ppm)");
    p.core.PrintParamText(QStringLiteral("Freq Error"), LabelX, 134, RowSize, 0, 0, Black);
    // This call leaves the box with a font in which the text fits 156 pixels. The size is then
    // read back from the box for printing, so the two calls belong together.
    DrawFittedText(p.core, box, error, 156, RowSize);
    p.core.PrintParamText(error, ValueRight, 134, float(box.fontSize()), -1, 0, Blue);
}

void drawSecondTable(Panel& p)
{
    const EvdoRecord& r = p.record;
    PlotCore::DrawParamTable(10, 170, 8, 24, 166, 0, 0, LabelCyan, ValueYellow, p.core.boxes().ParamBox);
    QString modulation = DecodeMod::DataModulationToText(r.MeasuredDataModulation);
    if (r.DataModulation != 0)
        modulation = QStringLiteral("Manual (") + modulation + u')';
    const QString untriggered = QStringLiteral("Untriggererd");
    const QString na = QStringLiteral("N/A");
    QString pnOffset = LocalePicture(r.PNOffset, u"#0");
    // The order decides: search mode 4 wins over a manual search, and a manual search hides the
    // number even when the offset is 512.
    if (p.untriggered())
        pnOffset = untriggered;
    else if (r.SearchMode == 1 || r.SearchMode == 3)
        pnOffset = QStringLiteral("Manual");
    else if (r.PNOffset == NoPnOffset)
        pnOffset = na;
    QString tau = LocalePicture(r.Tau, u"#0.0");
    // A manual search does not replace Tau as it does the PN offset; the figure gives way just to
    // search mode 4 or a missing offset.
    if (p.untriggered())
        tau = untriggered;
    else if (r.PNOffset == NoPnOffset)
        tau = na;
    const bool noTraffic = (r.EvDO_Flags & evdo::NoTrafficBit) != 0;
    const bool secondRho = (r.EvDO_Flags & evdo::SecondRhoBit) != 0;
    const QString idle = QStringLiteral("Idle");
    p.row(QStringLiteral("Data Mod."), modulation, 172);
    p.row(QStringLiteral("PN Offset"), pnOffset, 196);
    p.row(QStringLiteral("Tau (us)"), tau, 220);
    p.row(QStringLiteral("Rho Pilot"), LocalePicture(r.RhoPilot, u"#0.000"), 244);
    p.row(QStringLiteral("Overall EVM"), LocalePicture(r.EVM, u"#0.0") + u'%', 268);
    p.row(QStringLiteral("Rho Overall 1"), noTraffic ? idle : LocalePicture(r.RhoOverall1, u"#0.000"), 292);
    p.row(QStringLiteral("Rho Overall 2"),
        noTraffic || !secondRho ? idle : LocalePicture(r.RhoOverall2, u"#0.000"), 316);
    p.row(QStringLiteral("Carrier FT"), LocalePicture(r.CarrierFeedthrough, u"#0.0 dB"), 340);
}

void heading(PlotCore& core, const char* text, qint32 x, qint32 y, float size, qint32 maxWidth)
{
    core.PrintParamText(QLatin1String(text), x, y, size, 1, maxWidth, Black);
}

void drawThreePilots(Panel& p, float strongestOfThree)
{
    PictureBoxModel& box = p.core.boxes().ParamBox;
    PlotCore::DrawParamTable(10, 376, 4, 24, 80, 260, 0, LabelCyan, ValueYellow, box);
    heading(p.core, "PN", 45, 378, RowSize, 70);
    heading(p.core, "Pilot Scan Results", 170, 378, RowSize, 180);
    heading(p.core, "Power", 300, 378, RowSize, 80);
    // The bars run from 81 to 252, 171 units for 30 dB or 5.7 a dB. With the strongest at -5, a
    // pilot at -15 ends at 195, while one at -35 ends at 81 and gets no bar.
    const double unitsPerDb = 171.0 / 30.0;
    for (int k = 1; k <= 3; ++k) {
        const qint32 y = 402 + 24 * (k - 1);
        evdo::DrawEndingAt(p.core, box, p.pnText(k), 70, y, RowSize, Blue);
        evdo::DrawLevelBar(
            box, 81, y + 2, 252 - unitsPerDb * (double(strongestOfThree) - p.power(k)), y + 18, Red);
        p.core.PrintParamText(p.powerOfEntry(k), 332, y, RowSize, -1, k < 3 ? 70 : 0, Blue);
    }
}

// Six pilots with their delays, the floor 30 dB below the strongest of the first three and the
// strongest of all ending at X 230.
void drawSixPilots(Panel& p, float strongestOfThree)
{
    constexpr qint32 Size = 10;
    const EvdoRecord& r = p.record;
    PictureBoxModel& box = p.core.boxes().ParamBox;
    PlotCore::DrawParamTable(10, 376, 7, 14, 80, 230, 280, LabelCyan, ValueYellow, box);
    heading(p.core, "PN", 45, 375, Size, 70);
    heading(p.core, "Pilot Scan Results", 160, 375, Size, 180);
    heading(p.core, "Tau(us)", 255, 375, Size, 80);
    heading(p.core, "Power", 310, 375, Size, 80);
    const float top = p.strongest(6);
    // The range grows when a later pilot beats the first three. With -5 as the strongest of three
    // and -3 overall, the floor is -35 and 149 units cover 32 dB; the pilot at -5 then ends near
    // 221.
    const double unitsPerDb = 149.0 / (double(top) - (double(strongestOfThree) - 30));
    for (int k = 1; k <= 6; ++k) {
        const qint32 y = 390 + 14 * (k - 1);
        evdo::DrawEndingAt(p.core, box, p.pnText(k), 58, y, Size, Blue);
        qint32 colour = picturebox::InactiveCaptionText;
        // An exact comparison works here because top is a copy of one of these powers. Entries
        // that tie for the top all turn blue.
        if (p.power(k) == top)
            colour = Blue;
        else if (r.NoValidPilotScan >= k)
            colour = Red;
        const double end = 230 - unitsPerDb * (double(top) - p.power(k));
        // Entry 1 has the height the general formula gives, 390 to 402, but its bar starts one
        // unit further left.
        if (k == 1)
            evdo::DrawLevelBar(box, 80, 402, end, 390, colour);
        else
            evdo::DrawLevelBar(box, 81, y + 12, end, y, colour);
        const qint32 maxWidth = k <= 2 ? 70 : 0;
        if (p.untriggered())
            p.core.PrintParamText(QStringLiteral("---"), 260, y, Size, -1, maxWidth, Blue);
        else
            p.core.PrintParamText(ChartMod::FormatMaxLen(r.PilotScanTau[std::size_t(k - 1)], u"#0.00", 6),
                270, y, Size, -1, maxWidth, Blue);
        p.core.PrintParamText(p.powerOfEntry(k), 330, y, Size, -1, maxWidth, Blue);
    }
}

} // namespace evdopanel

void DrawEvDOPanel(PlotCore& Core)
{
    using namespace evdopanel;
    PictureBoxModel& box = Core.boxes().ParamBox;
    const PlotState& state = Core.state();
    box.cls();
    box.setVisible(true);
    Core.SetScaledFont(box, 16, true);
    Core.PrintParamText(QStringLiteral("EvDO Measurement Summary"), 175, 6, 16, 1, 350, Black);
    Core.SetScaledFont(box, RowSize, false);

    Panel panel {Core, state.EvDO_Record};
    drawFirstTable(panel, state.EvDO_View);
    drawSecondTable(panel);
    const float strongestOfThree = panel.strongest(3);
    // The layout follows the firmware of the trace this control shows.
    if (state.Trace_Firmware_Version >= FirstVersionOfCellularLayout)
        drawSixPilots(panel, strongestOfThree);
    else
        drawThreePilots(panel, strongestOfThree);
    box.setVisible(true);
}

} // namespace sondrel
