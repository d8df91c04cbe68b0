/*
 * Fills a channel scanner record, shows it as kind 57 and checks the bars, labels, zoom range and
 * parameter panel that come out. Channel numbers rise and levels fall by one per entry, so a label
 * or bar height tells which entry it came from. Several tests show scans one after another in the
 * same control, which also proves that a new scan replaces what the last one left behind.
 */
#include "MeterFixtures.h"
#include "PlotCore.h"
#include "ScreenPrimitives.h"

#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using sondrel::PlotState;

class ChannelScanner : public MeterScreenTest
{
protected:
    // A scan of the given channels: channel 100 + k at level -20 - k dBm.
    void showScan(qint16 channels, const std::function<void(sondrel::CS_Record&)>& edit = {})
    {
        // All entries are filled, not just the displayed ones, so a count that is too large still
        // meets known values. The edit runs last and can therefore override any default, including
        // the channel count.
        show(57, [&](PlotState& s) {
            sondrel::CS_Record& r = s.CS_Record;
            r.RefLevel = -10.0f;
            r.ScaleDivision = 10.0f;
            r.ChannelsDisplayed = channels;
            for (int k = 0; k < sondrel::ChannelScanEntries; ++k) {
                r.Channels[k] = float(100 + k);
                r.Levels[k] = -20.0f - float(k);
            }
            if (edit)
                edit(r);
        });
    }

    std::vector<Primitive> bars() { return ofColour(boxes().CSBox, Primitive::Kind::FilledBox, Red); }

    const Primitive* textAt(double x, double y)
    {
        for (const Primitive& p : ofKind(boxes().CSHolder, Primitive::Kind::Text)) {
            if (p.from == QPointF(x, y))
                return &p;
        }
        return nullptr;
    }
};

TEST_F(ChannelScanner, TheRangeFollowsReferenceAndScaleAndIsLeftInTheZoom)
{
    struct
    {
        float division;
        // For 5 and 10 dB the bottom lies ten divisions and 1 dB below the reference: -30 - 50 - 1
        // = -81 and -30 - 100 - 1 = -131. A division of 12 does not follow this and ends at -180.
        // The 10 dB case must stay last, because the scale text is checked after the loop.
        float bottom;
    } const cases[] = {{5, -81}, {12, -180}, {10, -131}};
    for (const auto& c : cases) {
        showScan(20, [&](sondrel::CS_Record& r) {
            r.RefLevel = -30.0f;
            r.ScaleDivision = c.division;
        });
        EXPECT_EQ(state().Zoom_Y1, c.bottom) << c.division;
        EXPECT_EQ(state().Zoom_Y2, -30.0f);
        EXPECT_EQ(state().Y_Scale_Max, 20.0f);
        EXPECT_EQ(state().Y_Scale_Min, -100.0f);
        // Channels stand a third of a unit apart, so 20 of them span 19 / 3.
        EXPECT_FLOAT_EQ(state().CS_Record.XMax, 19.0f / 3.0f);
        EXPECT_EQ(state().Zoom_X2, state().CS_Record.XMax);
    }
    EXPECT_NE(findText(boxes().CSHolder, QStringLiteral("Ref Lvl=-30.00dBm")), nullptr);
    EXPECT_NE(findText(boxes().CSHolder, QStringLiteral("Scale=10 dB/Div")), nullptr);
}

TEST_F(ChannelScanner, ElevenChannelsAlternateBetweenTwoRows)
{
    showScan(11);
    // Beyond ten channels the labels take two rows: entry 10 sits at height 400 and entry 9 at
    // 380, with the levels 65 lower. Entry 10 is channel 110 at -20 - 10 = -30 dBm. Ten channels
    // still fit in one row, 52 apart.
    for (QPointF place : {QPointF(285, 400), QPointF(285, 465), QPointF(250, 380), QPointF(250, 445)})
        EXPECT_NE(textAt(place.x(), place.y()), nullptr) << place.x() << "," << place.y();
    EXPECT_EQ(textAt(285, 400)->text, u"110");
    EXPECT_EQ(textAt(285, 465)->text, u"-30.");
    EXPECT_EQ(textAt(250, 380)->text, u"109");

    showScan(10);
    EXPECT_EQ(textAt(10 + 52 * 9, 390)->text, u"109");
    EXPECT_EQ(textAt(25 + 52 * 9, 455)->text, u"-29.");
}

TEST_F(ChannelScanner, BarsStandAThirdApartWhateverTheSlotHeld)
{
    ASSERT_TRUE(core_.DisplayTraceB(meterfixtures::kindRecord(112)));
    // Proves that the slot holds foreign X values beforehand; without them the spacing check could
    // pass on leftovers.
    ASSERT_EQ(state().Trace_Slots[0].X[0], 1.0f) << "the E1 histogram's places";
    showScan(70);
    const std::vector<Primitive> drawn = bars();
    ASSERT_EQ(drawn.size(), 70u);
    const double spacing = drawn[1].from.x() - drawn[0].from.x();
    EXPECT_NEAR(spacing, 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(drawn[69].from.x() - drawn[0].from.x(), 69.0 / 3.0, 1e-4);
    EXPECT_EQ(drawn[5].to.y(), -25.0);
}

TEST_F(ChannelScanner, ChannelCountsOutsideTheRecordAreClamped)
{
    showScan(0);
    // No channels means no bars, but the zoom still gets a width of 1 and the headings and panel
    // are drawn.
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(state().Zoom_X1, 0.0f);
    EXPECT_EQ(state().Zoom_X2, 1.0f);
    EXPECT_NE(findText(boxes().CSHolder, QStringLiteral("Power (dBm)")), nullptr);
    EXPECT_NE(findText(boxes().ParamBox, QStringLiteral("Channel Scanner")), nullptr);

    showScan(200);
    EXPECT_EQ(bars().size(), 79u);
    EXPECT_EQ(state().Trace_Slots[0].Count, 79);

    showScan(1);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_NEAR(bars()[0].to.x() - bars()[0].from.x(), 2 * 0.42 + 0.7, 1e-3)
        << "one bar over the whole width";
}

TEST_F(ChannelScanner, FrequencyLabelsAndThePanel)
{
    showScan(12, [](sondrel::CS_Record& r) {
        r.DisplayChanFreq = 1;
        r.StartFrequency = 1930.2f;
        r.ChannelFreqStep = 0.2f;
        r.ExternalRefFreq = 5.0f;
        r.GPSLatitude = -1;
        r.GPSLongitude = 12345;
        r.GPSAltitude = 88;
    });
    EXPECT_EQ(textAt(25, 400)->text, u"1930.2");
    EXPECT_EQ(textAt(45, 380)->text, u"1930.4");
    EXPECT_NE(findText(boxes().CSHolder, QStringLiteral("Frequency MHz")), nullptr);
    EXPECT_EQ(valueOf(206, 160), u"5 MHz");
    EXPECT_EQ(valueOf(281, 160), u"Frequency");
    EXPECT_EQ(valueOf(333, 160), u"N/A");
    EXPECT_EQ(valueOf(359, 160), u"12345");
    EXPECT_EQ(valueOf(385, 160), u"88");
    EXPECT_TRUE(boxes().ParamBox.visible()) << "drawn whatever ShowParams says";

    // The third label repeats 2997.0 although two steps of 2 from 2995 would make 2999. The
    // external reference is not set here and reads OFF, so the 5 MHz of the scan before does not
    // carry over.
    showScan(3, [](sondrel::CS_Record& r) {
        r.DisplayChanFreq = 1;
        r.StartFrequency = 2995.0f;
        r.ChannelFreqStep = 2.0f;
    });
    EXPECT_EQ(textAt(25, 390)->text, u"2995.0");
    EXPECT_EQ(textAt(77, 390)->text, u"2997.0");
    EXPECT_EQ(textAt(129, 390)->text, u"2997.0");
    EXPECT_EQ(valueOf(206, 160), u" OFF");
}

} // namespace
