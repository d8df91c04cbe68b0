/*
 * Checks the RF views, which draw a spectrum in the upper box and power over time with its limit
 * mask in the lower one. Tests change single samples of the loaded record and redraw, then read
 * the colour of the mask lines, green while the samples keep within them and red once one crosses.
 * The active mask is flat, but the idle mask steps up around the burst, so a sample's position
 * decides which limit applies. The last tests cover zooming and a control too small to draw in.
 */
#include "EvdoScreenTest.h"

#include <gtest/gtest.h>

namespace evdorfviewtest {

using namespace screenprimitives;
using evdofixtures::evdoRecord;

constexpr qint32 Green = ui::rgb(0, 255, 0);

class EvdoRfView : public EvdoScreenTest
{
protected:
    // The colour of the mask line at height Y starting at X; -1 when there is none.
    qint32 maskColour(double x, double y)
    {
        for (const Primitive& p : ofKind(sub(), Primitive::Kind::Line)) {
            // Requires a horizontal line with exact coordinates in one of the two mask colours,
            // which keeps grid lines and pieces of the yellow trace from matching.
            if (p.from.y() == y && p.to.y() == y && p.from.x() == x && (p.color == Green || p.color == Red))
                return p.color;
        }
        return -1;
    }
};

TEST_F(EvdoRfView, TheActiveMaskTurnsRedWhereAnySampleCrossesIt)
{
    show(evdoRecord());
    core_.menuEvDORFSpecActive_Click();
    ASSERT_TRUE(top().visible());
    ASSERT_TRUE(sub().visible());
    EXPECT_EQ(maskColour(0, 2.5), Green);
    EXPECT_EQ(maskColour(0, -2.5), Green);
    // Uses the first, a middle and the last sample, so a loop that stops one short is caught. Each
    // crossing may colour only the line on its own side.
    struct
    {
        int sample;
        float level;
        qint32 upper;
        qint32 lower;
    } const cases[] = {{200, 3.0f, Red, Green}, {383, 3.0f, Red, Green}, {0, -3.0f, Green, Red}};
    for (const auto& c : cases) {
        const float kept = record().ActivePowerTime[c.sample];
        record().ActivePowerTime[c.sample] = c.level;
        redraw();
        EXPECT_EQ(maskColour(0, 2.5), c.upper) << c.sample;
        EXPECT_EQ(maskColour(0, -2.5), c.lower) << c.sample;
        // Puts the sample back so that the next case starts from a trace within the mask.
        record().ActivePowerTime[c.sample] = kept;
    }
    // 384 samples are joined by 383 segments.
    EXPECT_EQ(linesOf(sub(), Yellow), 383);
    EXPECT_GT(linesOf(top(), Yellow), 300) << "the spectrum";
    EXPECT_EQ(linesOf(top(), ui::rgb(178, 178, 178)), 6 + 11) << "six rows and eleven columns";
    EXPECT_NE(holderText(QStringLiteral("Active Activity (%)")), nullptr);
    EXPECT_NE(holderText(QStringLiteral("Span  2.500MHz")), nullptr);
    EXPECT_NE(holderText(QStringLiteral("Center  878.490 MHz")), nullptr);
}

TEST_F(EvdoRfView, TheIdleMaskTestsEachSampleAgainstTheLineAtItsPlace)
{
    show(evdoRecord());
    core_.menuEvDORFSpecIdle_Click();
    EXPECT_EQ(maskColour(0, -7), Green);
    // The burst part of the mask covers samples 149 to 234, with limits at 2.5 and -2.5; outside
    // it the upper limit is -7.
    EXPECT_EQ(maskColour(149, 2.5), Green);
    EXPECT_EQ(maskColour(234, -7), Green);
    EXPECT_EQ(maskColour(149, -2.5), Green);
    EXPECT_NE(holderText(QStringLiteral("Pilot & Mac")), nullptr);

    // -5 would pass inside the burst but exceeds the -7 that holds at sample 50. The whole upper
    // line turns red, its burst part included, while the lower stays green.
    record().IdlePowerTime[50] = -5;
    redraw();
    EXPECT_EQ(maskColour(0, -7), Red);
    EXPECT_EQ(maskColour(149, 2.5), Red);
    EXPECT_EQ(maskColour(149, -2.5), Green);

    record().IdlePowerTime[50] = -45;
    // Inside the burst -3 is too low, below -2.5. It also lies above -7, so testing it against the
    // outer limit would wrongly redden the upper line.
    record().IdlePowerTime[180] = -3;
    redraw();
    EXPECT_EQ(maskColour(0, -7), Green);
    EXPECT_EQ(maskColour(149, -2.5), Red);
    // -75.25 less -58.6, both from the fixture's power list, gives -16.65.
    EXPECT_EQ(textAt(holder(), 440, 300), QStringLiteral("-16.65")) << "idle data less idle pilot and MAC";
}

TEST_F(EvdoRfView, WithoutAnIdleSlotTheLowerLineIsRedAndNothingIsMeasured)
{
    show(evdoRecord());
    // Marks the idle slot as absent before the command draws the view.
    record().DataPowerIdle = -199;
    core_.menuEvDORFSpecIdle_Click();
    EXPECT_NE(findText(sub(), QStringLiteral("No Idle Slot")), nullptr);
    EXPECT_EQ(linesOf(sub(), Yellow), 0);
    // With no samples to test, the lower line is red and the upper one green.
    EXPECT_EQ(maskColour(149, -2.5), Red);
    EXPECT_EQ(maskColour(0, -7), Green);
    EXPECT_EQ(textAt(holder(), 440, 300), QStringLiteral("N/A"));
}

TEST_F(EvdoRfView, AZoomKeepsItsWidthOverTheFixedLevels)
{
    show(evdoRecord());
    core_.menuEvDORFSpecActive_Click();
    state().Zoom_Mode = true;
    state().Zoom_X1 = 50;
    state().Zoom_X2 = 150;
    // These two levels are expected to be overwritten: the view keeps the zoom's X range but puts
    // back its fixed range of -90 to 10.
    state().Zoom_Y1 = -60;
    state().Zoom_Y2 = -30;
    redraw();
    EXPECT_EQ(top().scaleLeft(), 50);
    EXPECT_EQ(top().scaleWidth(), 100);
    EXPECT_EQ(top().scaleTop(), 10);
    // Negative because the levels fall from the top of the box: 10 - 100 = -90 at the bottom.
    EXPECT_EQ(top().scaleHeight(), -100);
    EXPECT_EQ(state().Zoom_X1, 50);
    EXPECT_EQ(state().Zoom_X2, 150);
    EXPECT_EQ(state().Zoom_Y1, -90);
    EXPECT_EQ(state().Zoom_Y2, 10);
    const Primitive* label = findText(top(), QStringLiteral("+10 dB"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, ui::rgb(255, 255, 255));
    // The label follows the left edge of the zoomed range; at 0 it would lie outside the box.
    EXPECT_EQ(label->from.x(), 50);
    const std::vector<Primitive> backgrounds = ofColour(top(), Primitive::Kind::FilledBox, Black);
    ASSERT_EQ(backgrounds.size(), 2u);
    for (const Primitive& p : backgrounds)
        EXPECT_LT(p.to.y(), p.from.y()) << "a label's background runs down the box like its text";
}

TEST_F(EvdoRfView, ASinglePointStopsTheViewWithoutThePanel)
{
    show(evdoRecord());
    core_.menuEvDORFSpecActive_Click();
    // Shrinks the slot until the graphs cannot be drawn. Turning the panel on afterwards must not
    // bring up the summary either, because the view ends before it.
    core_.ResizeSlot(0, 1);
    showParams(true);
    EXPECT_NE(holderText(QStringLiteral("Freq Error (Hz)")), nullptr) << "the cells stay";
    EXPECT_EQ(holderText(QStringLiteral("Span  2.500MHz")), nullptr);
    EXPECT_TRUE(top().primitives().empty());
    EXPECT_TRUE(sub().primitives().empty());
    EXPECT_EQ(findText(panel(), QStringLiteral("EvDO Measurement Summary")), nullptr);
    EXPECT_TRUE(holder().autoRedraw()) << "the persistent image stays on";
}

} // namespace evdorfviewtest
