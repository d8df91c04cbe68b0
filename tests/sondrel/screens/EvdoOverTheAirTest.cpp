/*
 * Checks the over-the-air view, which hides both graph boxes and prints pilot and multipath tables
 * straight on the holder. Firmware 3.20 gets a six-row table with delays, while earlier firmware
 * gets three rows in larger print, so most tests depend on the version passed when loading. Bars
 * are picked by their left edge at 181, which pilot and multipath bars share; the newer table's
 * pilots are separated by height.
 */
#include "EvdoScreenTest.h"
#include "SystemColors.h"

#include <gtest/gtest.h>

namespace evdoovertheairtest {

using namespace screenprimitives;
using evdofixtures::evdoRecord;

class EvdoOverTheAir : public EvdoScreenTest
{
protected:
    // Loads first and then switches the view. Loading replaces the record, so edits to it must
    // come after this call.
    void showView(const char* version)
    {
        show(evdoRecord(version));
        core_.menuEvDOOTA_Click();
    }

    // The pilot bars of the newer table, one per row from the band at Y 82.
    std::vector<Primitive> pilotBars()
    {
        std::vector<Primitive> rows;
        // The multipath bars start at the same X further down, so the height band keeps them out.
        for (const Primitive& p : barsFrom(holder(), 181)) {
            if (p.from.y() >= 82 && p.from.y() < 200)
                rows.push_back(p);
        }
        return rows;
    }
};

TEST_F(EvdoOverTheAir, SixPilotsAreScaledFromTheStrongestOfTheFirstThree)
{
    showView("3.20");
    EXPECT_FALSE(top().visible());
    EXPECT_FALSE(sub().visible());
    const std::vector<Primitive> bars = pilotBars();
    // Rows 5 and 6 lie more than 30 dB below the floor's pilot: no bar covers their PN.
    ASSERT_EQ(bars.size(), 4u);
    // At -55 dB the first pilot is the strongest of the first three and fills its row up to 400.
    // The fifth and sixth, at -88 and -92, are 33 and 37 dB weaker.
    EXPECT_EQ(bars[0].color, Blue);
    EXPECT_NEAR(bars[0].to.x(), 400, 1e-9);
    EXPECT_EQ(bars[1].color, Red);
    EXPECT_EQ(bars[2].color, Red);
    EXPECT_EQ(bars[3].color, picturebox::InactiveCaptionText);
    EXPECT_GT(bars[3].to.x(), 181);
    EXPECT_EQ(count(holder(), QStringLiteral("N/A")), 1) << "PN 999 of row 6";
    EXPECT_EQ(textAt(holder(), 85, 400), QStringLiteral("1.50")) << "the delay";
    EXPECT_EQ(textAt(holder(), 302, 0), QStringLiteral("19.9")) << "multipath delay 98 / 4.9152";
    EXPECT_EQ(textAt(holder(), 304, 460), QStringLiteral("-75.00")) << "the third power stands lower";
    EXPECT_EQ(textAt(holder(), 380, 300), QStringLiteral("-1.2")) << "pilot dominance";
    EXPECT_EQ(holderText(QStringLiteral("-1.2"))->from.x(), 373);
}

TEST_F(EvdoOverTheAir, OlderFirmwareShowsThreePilotsInLargePrint)
{
    showView("3.15");
    // The older table prints this PN as it stands, where the newer one shows N/A.
    record().PilotScanPN[2] = 999;
    redraw();
    EXPECT_NE(holderText(QStringLiteral("999")), nullptr);
    const Primitive* header = holderText(QStringLiteral("Pilot Scan Results"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->from.y(), 62);
    // 16 points at 96 dots per inch are 21.3 pixels, rounded to 21.
    EXPECT_EQ(header->font.pixelSize(), 21) << "size 16";
    EXPECT_EQ(textAt(holder(), 242, 0), QStringLiteral("1.5")) << "the first delay from Tau";
    // Three pilot bars and three multipath bars, since no height band is applied here.
    EXPECT_EQ(barsFrom(holder(), 181).size(), 6u);
    for (const Primitive& bar : barsFrom(holder(), 181))
        EXPECT_EQ(bar.color, Red);
}

TEST_F(EvdoOverTheAir, WithoutATriggerOnlyTheNewerDelaysRead3Dashes)
{
    showView("3.20");
    record().SearchMode = 4;
    redraw();
    EXPECT_EQ(count(holder(), QStringLiteral("---")), 6);
    EXPECT_EQ(count(holder(), QStringLiteral("N/A")), 9) << "six PN and three multipath delays";
    showView("3.15");
    // Loading the second record reset the search mode, so it is set again.
    record().SearchMode = 4;
    redraw();
    EXPECT_EQ(count(holder(), QStringLiteral("---")), 0);
    EXPECT_EQ(count(holder(), QStringLiteral("N/A")), 6);
}

TEST_F(EvdoOverTheAir, PowersAreCutToSixCharacters)
{
    showView("3.20");
    // "-101.75" has seven characters and loses its last digit, so the cut shortens the decimals of
    // a three-digit power to one; -72.123456 keeps two.
    record().PilotScanPower[3] = -101.75f;
    record().PilotScanPower[0] = -72.123456f;
    redraw();
    EXPECT_NE(holderText(QStringLiteral("-101.7")), nullptr);
    EXPECT_NE(holderText(QStringLiteral("-72.12")), nullptr);
}

} // namespace evdoovertheairtest
