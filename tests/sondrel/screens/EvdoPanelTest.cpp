/*
 * Checks the measurement summary panel row by row. The constructor turns the panel on before any
 * record is loaded, after which each test edits the record, redraws and reads a row by its Y
 * position. Values are told from labels by their X position. The rows depend on each other's
 * inputs: the view, the idle slot and the search mode decide which label or substitute text
 * appears. Pilot bars differ in scale and count between firmware 3.20 and older.
 */
#include "EvdoScreenTest.h"
#include "RfMath.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace evdopaneltest {

using namespace screenprimitives;
using evdofixtures::evdoRecord;

class EvdoPanel : public EvdoScreenTest
{
protected:
    EvdoPanel() { showParams(true); }

    // The value of the panel's row at Y: the blue text right of the label column.
    QString value(double y) { return textAt(panel(), y, 166); }
    // Returns the first text drawn at this height, so the label has to be drawn before its value.
    QString label(double y) { return textAt(panel(), y); }
};

TEST_F(EvdoPanel, WattUnitsReachThePilotChannelAndAverageDataRows)
{
    show(evdoRecord());
    record().DisplayUnits = 1;
    // -199 stands for no idle measurement, so the data row falls back to the active power.
    record().DataPowerIdle = -199;
    redraw();
    EXPECT_EQ(value(38), DecodeMod::FormatPower(-58.2f, 1));
    // Both sides of the line above use the same formatter; this one proves that the unit really is
    // watts.
    EXPECT_TRUE(value(38).endsWith(u'W')) << value(38).toStdString();
    EXPECT_EQ(value(86), DecodeMod::FormatPower(-61.3f, 1));
    EXPECT_EQ(label(62), QStringLiteral("Active Data"));
    EXPECT_EQ(value(62), DecodeMod::FormatPower(-61.3f, 1));
}

TEST_F(EvdoPanel, TheDataRowFollowsTheViewAndTheIdleSlot)
{
    show(evdoRecord());
    // The MAC view shows idle data whenever it was measured. The data view shows active data,
    // unless there is no traffic and an idle power exists. The blank before "dBm" differs between
    // the cases and is part of the expected text.
    struct
    {
        bool dataShown;
        bool noTraffic;
        float idle;
        const char* label;
        const char* value;
    } const cases[] = {
        {false, false, -75.25f, "Idle Data", "-75.25dBm"},
        {false, false, -199.0f, "Active Data", "-61.30 dBm"},
        {true, false, -75.25f, "Active Data", "-61.30 dBm"},
        {true, true, -199.0f, "Active Data", "-61.30dBm"},
        {true, true, -75.25f, "Idle Data", "-75.25dBm"},
    };
    for (const auto& c : cases) {
        record().DataPowerActive = -61.3f;
        record().DataPowerIdle = c.idle;
        if (c.dataShown)
            core_.menuEvDOCDPData_Click();
        else
            core_.menuEvDOCDPMAC_Click();
        // Sets or clears bit 8 and keeps the others, so a case does not inherit the flag from the
        // one before it. The cast is needed because the bit operators yield int.
        record().EvDO_Flags = quint8(c.noTraffic ? record().EvDO_Flags | 8 : record().EvDO_Flags & ~8);
        redraw();
        EXPECT_EQ(label(62), QLatin1String(c.label)) << c.value;
        EXPECT_EQ(value(62), QLatin1String(c.value)) << c.label;
    }
}

TEST_F(EvdoPanel, TheSearchModeDecidesThePnAndTauTexts)
{
    show(evdoRecord());
    EXPECT_EQ(value(196), QStringLiteral("168"));
    EXPECT_EQ(value(220), QStringLiteral("1.5"));
    record().SearchMode = 4;
    redraw();
    // The spelling is the one the panel draws, and the comparison is exact.
    EXPECT_EQ(value(196), QStringLiteral("Untriggererd"));
    EXPECT_EQ(value(220), QStringLiteral("Untriggererd"));
    EXPECT_EQ(count(panel(), QStringLiteral("N/A")), 6) << "every pilot PN";
    EXPECT_EQ(count(panel(), QStringLiteral("---")), 6) << "every pilot tau";
    record().SearchMode = 1;
    redraw();
    // A manual search replaces only the PN text; the delay stays a number.
    EXPECT_EQ(value(196), QStringLiteral("Manual"));
    EXPECT_EQ(value(220), QStringLiteral("1.5"));
    record().SearchMode = 0;
    // PN offsets run from 0 to 511, so 512 is the first value out of range and blanks the delay
    // too.
    record().PNOffset = 512;
    redraw();
    EXPECT_EQ(value(196), QStringLiteral("N/A"));
    EXPECT_EQ(value(220), QStringLiteral("N/A"));
}

TEST_F(EvdoPanel, RhoFrequencyErrorAndModulationRows)
{
    show(evdoRecord());
    EXPECT_EQ(value(316), QStringLiteral("0.968"));
    // 45 Hz over 878.49 MHz is 0.051 parts per million, shown as 0.05.
    EXPECT_EQ(value(134), QStringLiteral("45 Hz (0.05 ppm)"));
    EXPECT_EQ(value(268), QStringLiteral("3.2%"));
    record().EvDO_Flags &= quint8(~16);
    // Without a centre frequency the ratio cannot be formed, so dashes replace the number while
    // the error in Hz remains.
    record().CenterFrequency = 0;
    record().DataModulation = 4;
    redraw();
    EXPECT_EQ(value(316), QStringLiteral("Idle"));
    EXPECT_EQ(value(134), QStringLiteral("45 Hz (--- ppm)"));
    EXPECT_EQ(value(172), QStringLiteral("Manual (8-PSK)"));
    EXPECT_EQ(label(340), QStringLiteral("Carrier FT"));
}

TEST_F(EvdoPanel, TheNewerPilotBarsEndAtTheStrongestOfAllSix)
{
    show(evdoRecord());
    // Makes row 5 the strongest, which tells this scale from the over-the-air view's, where only
    // the first three pilots count. Row 6, at -92 dB, becomes the floor.
    record().PilotScanPower[4] = -50;
    redraw();
    const std::vector<Primitive> bars = barsFrom(panel(), 81);
    ASSERT_EQ(bars.size(), 4u) << "rows 2 to 6, less the one at the floor, which has no bar";
    // The longest bar is found by its right end, so the check does not rely on the order of
    // drawing.
    const auto strongest = std::max_element(bars.cbegin(), bars.cend(),
        [](const Primitive& a, const Primitive& b) { return a.to.x() < b.to.x(); });
    EXPECT_NEAR(strongest->to.x(), 230, 1e-9);
    EXPECT_EQ(strongest->color, Blue);
    for (const Primitive& bar : bars)
        EXPECT_GT(bar.to.x(), 81) << "no bar runs left of its start, over the PN";
    // The first row starts one unit further left than the others, hence the separate search.
    EXPECT_EQ(barsFrom(panel(), 80).size(), 1u) << "row 1";
    EXPECT_EQ(barsFrom(panel(), 80)[0].color, Red);
}

TEST_F(EvdoPanel, OlderFirmwareShowsThreePilotsAtSizeFourteen)
{
    show(evdoRecord("3.15"));
    const Primitive* pn = findText(panel(), QStringLiteral("168"));
    ASSERT_NE(pn, nullptr);
    // 14 points at 96 dots per inch are 18.7 pixels, rounded to 19.
    EXPECT_EQ(pn->font.pixelSize(), 19) << "size 14";
    EXPECT_EQ(pn->from.y(), 196) << "the PN offset row";
    const Primitive* second = findText(panel(), QStringLiteral("252"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->from.y(), 426);
    EXPECT_EQ(second->font.pixelSize(), 19);
    const std::vector<Primitive> bars = barsFrom(panel(), 81);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[0].to.x(), 252, 1e-9);
    // 30 dB span the 171 units from 81 to 252, or 5.7 per dB. The third pilot is 6 dB below the
    // first and ends at 217.8.
    EXPECT_NEAR(bars[2].to.x(), 252 - 6 * 5.7, 1e-4);
}

TEST_F(EvdoPanel, PowersFollowTheUsersDecimalSeparator)
{
    // Set before loading so that the first drawing uses the comma. The base class's destructor
    // restores the C locale for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    show(evdoRecord());
    EXPECT_EQ(value(38), QStringLiteral("-58,20 dBm"));
    EXPECT_EQ(textAt(holder(), 380), QStringLiteral("-58,20"));
}

} // namespace evdopaneltest
