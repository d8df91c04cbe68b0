/*
 * Checks how the code-domain power view draws its bars, threshold line, markers, pilot list and
 * fitted texts. Each test loads a synthetic record into the control, then edits the loaded record
 * or picks a presentation and inspects the primitives left in the boxes. An edit to the record
 * shows only after a redraw, while a menu command is followed directly by the checks. Bars are
 * identified by geometry, so an expected half width that is off by a little reads as a missing
 * bar, not as a wrong colour.
 */
#include "Color.h"
#include "EvdoScreenTest.h"
#include "EvdoScreens.h"
#include "PlotCore.h"

#include <gtest/gtest.h>

namespace evdocodedomaintest {

using namespace screenprimitives;
using evdofixtures::evdoRecord;

constexpr qint32 White = ui::rgb(255, 255, 255);
constexpr qint32 Orange = ui::rgb(255, 200, 100);
// Differs from Orange only in the green channel, 180 against 200, so a bar of the Q box drawn in
// the other orange fails.
constexpr qint32 QOrange = ui::rgb(255, 180, 100);
constexpr qint32 Grey = ui::rgb(200, 200, 200);
constexpr qint32 Grid = ui::rgb(178, 178, 178);

class EvdoCodeDomain : public EvdoScreenTest
{
protected:
    // The colour of the bar of a code, drawn from the bottom of the range; -1 when none.
    qint32 barColour(const PictureBoxModel& box, int code, double halfWidth, double bottom)
    {
        // The left edge is a computed fraction and gets a tolerance; the baseline must match
        // exactly. With code 4 and a half width of 0.332 the bar sought starts at 3.668.
        for (const Primitive& p : ofKind(box, Primitive::Kind::FilledBox)) {
            if (std::abs(p.from.x() - (code - halfWidth)) < 1e-6 && p.from.y() == bottom)
                return p.color;
        }
        return -1;
    }

    // Markers are recognised by their dash style alone, whatever their colour or place.
    std::vector<Primitive> dashed(const PictureBoxModel& box)
    {
        std::vector<Primitive> found;
        for (const Primitive& p : ofKind(box, Primitive::Kind::Line)) {
            if (p.drawStyle == picturebox::DrawStyle::Dash)
                found.push_back(p);
        }
        return found;
    }
};

TEST_F(EvdoCodeDomain, SixtyFourCodesAreColouredByNumberAndThreshold)
{
    show(evdoRecord("3.20", 64));
    // Code 10 carries noise in the fixture. Setting it to exactly the -22 dB threshold proves the
    // comparison is strict: an equal level stays grey.
    record().MACLevel[10] = -22;
    redraw();
    ASSERT_EQ(top().place().width(), 440);
    EXPECT_FALSE(sub().visible());
    // Half of a bar's width in code units, about 0.332. The numerator is the number of codes plus
    // one.
    const double w = 65.0 / 196;
    for (int code : {0, 1, 2, 3})
        EXPECT_EQ(barColour(top(), code, w, -50), White) << code;
    EXPECT_EQ(barColour(top(), 4, w, -50), Blue);
    EXPECT_EQ(barColour(top(), 5, w, -50), Orange) << "odd, above the threshold";
    EXPECT_EQ(barColour(top(), 6, w, -50), Yellow) << "even, above the threshold";
    EXPECT_EQ(barColour(top(), 10, w, -50), Grey) << "at the threshold";
    EXPECT_EQ(barColour(top(), 30, w, -50), Grey) << "noise";
}

TEST_F(EvdoCodeDomain, OneHundredTwentyEightCodesKeepThePilotAndMacCodesWhite)
{
    show(evdoRecord());
    // The 129 units are the span from -1 to 128 that the threshold line covers in the next test,
    // which gives a half width of about 0.219.
    const double w = 129.0 / 588;
    // Takes the ends of both fixed ranges, 0 to 5 and 64 to 71, and a code inside the upper one.
    // Code 4 is white here but blue with 64 codes.
    for (int code : {0, 4, 5, 64, 67, 71})
        EXPECT_EQ(barColour(top(), code, w, -50), White) << code;
    EXPECT_EQ(barColour(top(), 7, w, -50), Orange);
    EXPECT_EQ(barColour(top(), 12, w, -50), Yellow);
    EXPECT_EQ(barColour(top(), 72, w, -50), Grey);
    // Called directly, the colour rule still answers Blue for code 4 of a 128-code record, so the
    // white of the drawn bar is not its doing.
    EXPECT_EQ(sondrel::EvDOBarColor(record(), -30, 4), Blue) << "the rule alone";
}

TEST_F(EvdoCodeDomain, TheThresholdLineStandsAtThresholdAndOffsetRoundedToEven)
{
    show(evdoRecord());
    // The sum is -17.5 + 1.0 = -16.5, a tie. Rounding half to even gives -16, where std::lround
    // would give -17.
    record().CDPThreshold = -17.5f;
    record().PowerOffset = 1.0f;
    redraw();
    const std::vector<Primitive> red = ofColour(top(), Primitive::Kind::Line, Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].from.y(), -16);
    EXPECT_EQ(red[0].from.x(), -1);
    EXPECT_EQ(red[0].to.x(), 128);
    EXPECT_EQ(top().scaleTop(), 1) << "the range starts at the offset";
}

TEST_F(EvdoCodeDomain, TheDataPresentationShowsIAboveAndQBeside)
{
    show(evdoRecord());
    core_.menuEvDOCDPData_Click();
    ASSERT_TRUE(sub().visible());
    // The upper box shrinks from 440 to 212 to leave room for the second box.
    EXPECT_EQ(top().place().width(), 212);
    EXPECT_NE(holderText(QStringLiteral("I")), nullptr);
    EXPECT_NE(holderText(QStringLiteral("Q")), nullptr);
    // Sixteen codes plus one over 48, about 0.354, so the bar of code 0 starts at -0.354.
    const double w = 17.0 / 48;
    EXPECT_EQ(barColour(top(), 0, w, -50), Yellow);
    EXPECT_EQ(barColour(sub(), 15, w, -50), QOrange);
    EXPECT_EQ(holderText(QStringLiteral("Active Data (dBm)"))->from.y(), 364);
    EXPECT_EQ(textAt(holder(), 440, 0), QStringLiteral("-12.00")) << "Data Code Max";
    EXPECT_EQ(textAt(holder(), 440, 100), QStringLiteral("-16.00")) << "Data Code Min";

    // Sets one bit and keeps the other flags. Both boxes then lose their bars and show the
    // message, but keep all 11 grid lines.
    record().EvDO_Flags |= 8;
    redraw();
    EXPECT_EQ(count(top(), QStringLiteral("No Data Captured")), 1);
    EXPECT_EQ(count(sub(), QStringLiteral("No Data Captured")), 1);
    EXPECT_EQ(count(holder(), QStringLiteral("Idle")), 4) << "cells 1, 2, 4 and 5";
    EXPECT_EQ(barColour(top(), 0, w, -50), -1);
    EXPECT_EQ(linesOf(top(), Grid), 11);
    EXPECT_EQ(linesOf(sub(), Grid), 11);
}

TEST_F(EvdoCodeDomain, MarkersShowInTheirOwnPresentationAndControl)
{
    show(evdoRecord());
    core_.menuEvDOCDPData_Click();
    // Arrays count from 0, so index 1 is marker 2. Both asserts guard the premise: without an
    // active marker on a data code the checks below would mean nothing.
    ASSERT_TRUE(state().EvDO_Markers.State[1]);
    ASSERT_EQ(state().EvDO_Markers.Aux[1], 0) << "marker 2 on a data code";
    EXPECT_TRUE(dashed(top()).empty()) << "the MAC marker at code 5 is not drawn";
    ASSERT_EQ(dashed(sub()).size(), 1u);
    // The first 16 positions belong to I, so 18 becomes 18 - 16 = 2 in the Q box.
    EXPECT_EQ(dashed(sub())[0].from.x(), 2) << "X 18 in the Q box";

    core_.menuEvDOCDPMAC_Click();
    ASSERT_EQ(dashed(top()).size(), 1u);
    EXPECT_EQ(dashed(top())[0].from.x(), 5);

    // A second control changes its own view, then the first one is redrawn. View state shared
    // between instances would make the marker vanish here.
    sondrel::PlotCore other;
    ASSERT_TRUE(other.DisplayTraceB(evdoRecord().bytes()));
    other.menuEvDOOTA_Click();
    redraw();
    EXPECT_EQ(dashed(top()).size(), 1u) << "another control's view leaves these markers";
}

TEST_F(EvdoCodeDomain, TheStrongestPilotWithItsOffsetEndsAtTheListsEdge)
{
    show(evdoRecord());
    // The offset shifts all pilots alike, so it changes the printed power, -58 - 5 = -63, but must
    // not change the bar lengths.
    record().PowerOffset = -5;
    record().PilotScanPower[0] = -60;
    record().PilotScanPower[1] = -58;
    record().PilotScanPower[2] = -70;
    redraw();
    const std::vector<Primitive> bars = barsFrom(holder(), 410);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[1].to.x(), 490, 1e-9);
    // The list spans 80 units for 30 dB, about 2.67 per dB, ending at 490. The pilot 2 dB down
    // ends near 484.67 and the one 12 dB down at 458.
    EXPECT_NEAR(bars[0].to.x(), 490 - 2 * 80.0 / 30, 1e-4);
    EXPECT_NEAR(bars[2].to.x(), 490 - 12 * 80.0 / 30, 1e-4);
    EXPECT_EQ(textAt(holder(), 442, 495), QStringLiteral("-63.00"));
}

TEST_F(EvdoCodeDomain, AScaleDivisionThatRoundsToNothingDrawsNoGrid)
{
    show(evdoRecord());
    // 0.4 becomes zero only through rounding, while 0.0 is zero from the start. Both must skip the
    // grid without stopping the texts and the pilot list.
    for (float division : {0.4f, 0.0f}) {
        record().ScaleDivision = division;
        redraw();
        EXPECT_EQ(linesOf(top(), Grid), 0) << division;
        EXPECT_NE(holderText(QStringLiteral("Rho Pilot")), nullptr);
        EXPECT_EQ(barsFrom(holder(), 410).size(), 3u) << "the pilot list";
    }
    EXPECT_TRUE(ofKind(top(), Primitive::Kind::FilledBox).empty()) << "no bars in an empty range";
}

TEST_F(EvdoCodeDomain, AManualModulationIsShrunkAndLowered)
{
    show(evdoRecord());
    record().DataModulation = 2;
    redraw();
    const Primitive* shown = holderText(QStringLiteral("Manual (8-PSK)"));
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(shown->font.size(), 30);
    // The bottom of the text stays at 410 whatever its size: size 30 puts the top at 380, and a
    // size of 20 would put it at 390.
    EXPECT_EQ(shown->from.y(), 410 - std::lround(shown->font.size()));
    EXPECT_LE(holder().textWidth(shown->text, shown->font), 176) << "172 at the fitted size";
    EXPECT_EQ(shown->from.x(), 373);

    record().DataModulation = 0;
    redraw();
    const Primitive* automatic = holderText(QStringLiteral("8-PSK"));
    ASSERT_NE(automatic, nullptr);
    EXPECT_DOUBLE_EQ(automatic->font.size(), 30);
    EXPECT_EQ(automatic->from.y(), 380);
}

TEST_F(EvdoCodeDomain, FittingEndsAtOnePixelAndAnEmptyTextFitsAtAnySize)
{
    show(evdoRecord());
    // No font makes 400 letters fit in one pixel, so the shrinking must stop at size 1 instead of
    // going on to zero.
    sondrel::DrawFittedText(core_, holder(), QStringLiteral("W").repeated(400), 1, 30);
    EXPECT_EQ(holder().font().pixelSize(), 1);
    // An empty text has no width and fits even in 0, so the size returns to the requested 30 after
    // the call above left it at 1.
    sondrel::DrawFittedText(core_, holder(), QString(), 0, 30);
    EXPECT_DOUBLE_EQ(holder().fontSize(), 30);
}

} // namespace evdocodedomaintest
