/*
 * Checks the E1 and T1 tester screens: the error histogram, the peak-to-peak voltage view, the VF
 * view and the parameter panel. A test edits the plot state inside show, where kind 96 gives a T1
 * screen and 112 an E1 screen, then reads back the captions, shapes and visibility of the boxes.
 * DisplayType picks the view, while the sync texts set the lamps and decide whether the VF
 * readings appear. The panel tests sit in a fixture of their own that switches the panel on first.
 */
#include "MeterFixtures.h"
#include "PlotCore.h"
#include "ScreenPrimitives.h"

#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using sondrel::PlotState;

constexpr qint32 LampRed = ui::rgb(255, 0, 0);
constexpr qint32 LampGreen = ui::rgb(0, 255, 0);

class E1T1Screen : public MeterScreenTest
{
protected:
    const PictureBoxModel& holder() { return boxes().E1T1Holder; }

    bool drawn(const char* text) { return findText(holder(), QLatin1String(text)) != nullptr; }

    // The fill colours of the lamps, left to right.
    std::vector<qint32> lamps()
    {
        // Circles without a fill are left out, so the list holds one colour per lamp.
        std::vector<qint32> colours;
        for (const Primitive& p : ofKind(holder(), Primitive::Kind::Circle)) {
            if (p.filled)
                colours.push_back(p.fillColor);
        }
        return colours;
    }
};

TEST_F(E1T1Screen, TitleAndViewChoice)
{
    // The title keeps just the file name of this path, behind a T1 or E1 prefix that follows the
    // kind shown.
    core_.setTraceName(QStringLiteral("/a/b/run4.ET1"));
    show(96, [](PlotState& s) { s.E1T1_Record.DisplayType = QStringLiteral("Histogram"); });
    EXPECT_TRUE(drawn("T1-run4.ET1"));
    EXPECT_TRUE(boxes().E1T1Box.visible());

    struct
    {
        const char* type;
        bool vpp;
        bool vf;
    } const views[] = {{"Vpp", true, false}, {"Unknown(03h)", false, true}, {"Unknown(0Ah)", false, false},
        {"", false, false}, {"VF Testor", false, true}};
    // The histogram is the fallback: an empty type and the unknown code 0Ah both end there, while
    // the unknown code 03h opens the VF view. Running all cases in one control also checks that
    // the previous view's labels are hidden again.
    for (const auto& view : views) {
        show(112, [&](PlotState& s) { s.E1T1_Record.DisplayType = QLatin1String(view.type); });
        EXPECT_EQ(boxes().VppLabel.visible(), view.vpp) << view.type;
        EXPECT_EQ(boxes().VFFreqLabel.visible(), view.vf) << view.type;
        EXPECT_EQ(boxes().E1T1Box.visible(), !view.vpp && !view.vf) << view.type;
        EXPECT_TRUE(drawn("E1-run4.ET1")) << view.type;
    }
}

TEST_F(E1T1Screen, DecadeBarsAndErrorMarks)
{
    show(112, [](PlotState& s) {
        // 24 is 16 + 8, two flags, and so two marks in the errors box.
        s.E1T1_Record.Histogram[4].ErrorFlags = 24;
        s.Trace_Slots[0].Y[4] = 5000.0f;
    });
    const std::vector<Primitive> bars = ofColour(boxes().E1T1Box, Primitive::Kind::FilledBox, Yellow);
    ASSERT_EQ(bars.size(), 100u);
    // The scale gives each decade one unit and is linear inside it, not logarithmic. 5000 lies in
    // the decade from 1000, which starts at 4, and (5000 - 1000) / 9000 adds 0.444.
    EXPECT_NEAR(bars[4].to.y(), 4.444, 0.001);
    EXPECT_EQ(bars[4].from.x(), 4.5) << "entry 5 is centred on 5, half a unit each side";
    EXPECT_EQ(bars[4].to.x(), 5.5);
    EXPECT_EQ(bars[0].to.y(), 0.0);

    std::vector<double> rows;
    for (const Primitive& p : ofColour(boxes().ErrorsBox, Primitive::Kind::FilledBox, Yellow))
        rows.push_back(p.from.y());
    EXPECT_EQ(rows, (std::vector<double> {3, 2})) << "carrier loss and frame loss";
    EXPECT_FALSE(ofColour(boxes().E1T1Box, Primitive::Kind::Line, ui::rgb(200, 200, 200)).empty()) << "grid";
}

TEST_F(E1T1Screen, TimesBandsAndAnEmptySlot)
{
    show(96, [](PlotState& s) {
        s.E1T1_Record.LoopCode = 2;
        s.E1T1_Record.LoopType = 1;
        // A rate of blanks counts as no rate, so the whole BER line must be missing rather than
        // drawn without a number.
        s.E1T1_Record.BitErrorRate = QString(8, u' ');
        s.E1T1_Record.ElapsedTime = QStringLiteral("00:01:00:00");
    });
    EXPECT_TRUE(drawn("Loop Code = User 1 Data Link"));
    EXPECT_TRUE(drawn("Time Elapsed: 00:01:00:00"));
    for (const QString& t : texts(holder()))
        EXPECT_FALSE(t.startsWith(u"BER = ")) << t.toStdString();

    showParams(true);
    show(112, [](PlotState& s) {
        s.E1T1_Record.Impedance = QStringLiteral("120 Ohm");
        s.E1T1_Record.BitErrorRate = QStringLiteral("1.0E-07 ");
        // An empty slot removes the bars, grid and markers but keeps the texts around them. The
        // panel stays hidden too, although showParams has just asked for it.
        s.Trace_Slots[0].Count = 0;
    });
    EXPECT_TRUE(drawn("Impedence = 120 Ohm"));
    EXPECT_TRUE(drawn("BER = 1.0E-07 "));
    EXPECT_FALSE(drawn("Loop Code = CSU In Band"));
    EXPECT_TRUE(drawn("Carrier:"));
    EXPECT_TRUE(ofKind(boxes().E1T1Box, Primitive::Kind::FilledBox).empty());
    EXPECT_TRUE(ofKind(boxes().E1T1Box, Primitive::Kind::Line).empty()) << "no grid, no markers";
    EXPECT_FALSE(boxes().ParamBox.visible());
}

TEST_F(E1T1Screen, LampsLightUnlessOutOfSync)
{
    show(112, [](PlotState& s) {
        s.E1T1_Record.CarrierStatus = QStringLiteral("In Sync");
        s.E1T1_Record.FrameSyncStatus = QStringLiteral("Out-of-Sync");
        s.E1T1_Record.PatternSyncStatus = QString();
    });
    // The lamps stand for carrier, frame and pattern sync in that order. A null status lights
    // green like "In Sync"; the text "Out-of-Sync" is what turns a lamp red.
    EXPECT_EQ(lamps(), (std::vector<qint32> {LampGreen, LampRed, LampGreen}));
}

TEST_F(E1T1Screen, TheVoltageViewInBothUnits)
{
    show(96, [](PlotState& s) {
        s.E1T1_Record.DisplayType = QStringLiteral("Vpp");
        s.E1T1_Record.VppScaling = 1;
        s.E1T1_Record.VppValue = -18.4f;
    });
    EXPECT_EQ(boxes().VppLabel.caption(), u"-18.40 dB");
    EXPECT_EQ(texts(holder()).count(QStringLiteral("dBdsx")), 2) << "heading and unit";
    const std::vector<Primitive> bar = ofColour(boxes().VppBar, Primitive::Kind::FilledBox, Red);
    ASSERT_EQ(bar.size(), 1u);
    // The dB bar grows from -35 at the left, so a negative level still has a bar with a positive
    // length.
    EXPECT_EQ(bar[0].from.x(), -35.0);

    // Scaling 0 turns the same view to volts, with another heading, unit and caption.
    show(96, [](PlotState& s) {
        s.E1T1_Record.DisplayType = QStringLiteral("Vpp");
        s.E1T1_Record.VppScaling = 0;
        s.E1T1_Record.VppValue = 2.7f;
    });
    EXPECT_EQ(boxes().VppLabel.caption(), u"2.70 VPP");
    EXPECT_TRUE(drawn("Peak to Peak Voltage"));
    EXPECT_TRUE(drawn("Vpp"));
    EXPECT_EQ(boxes().VppBar.place().width(), 264);
}

TEST_F(E1T1Screen, TheVfViewReadsOnlyInSync)
{
    const auto vf = [&](const char* sync, qint16 frequency, float level) {
        show(96, [&](PlotState& s) {
            s.E1T1_Record.DisplayType = QStringLiteral("VF Testor");
            s.E1T1_Record.FrameSyncStatus = QLatin1String(sync);
            s.E1T1_Record.DS0ReceiveFrequency = frequency;
            s.E1T1_Record.DS0ReceiveLevel = level;
            s.E1T1_Record.DS0AudioMonitorVolume = 50;
            s.E1T1_Record.DS0SendLevel = -13;
        });
    };
    vf("In Sync", 2804, -39.5f);
    EXPECT_EQ(boxes().VFFreqLabel.caption(), u"2804");
    EXPECT_EQ(boxes().VFPowerLabel.caption(), u"-39.5");
    EXPECT_TRUE(drawn("Volume = 50%"));
    EXPECT_TRUE(drawn("Tx Level (dBm) = -13"));
    // Readings under the limits become bounds: 99 is below 100 and -41 below -40. The empty sync
    // text does not block them.
    vf("", 99, -41.0f);
    EXPECT_EQ(boxes().VFFreqLabel.caption(), u"< 100");
    EXPECT_EQ(boxes().VFPowerLabel.caption(), u"< -40.0");
    // Out of sync, both captions read UNAVAILABLE even though 2804 and -10 are within range.
    vf("Out-of-Sync", 2804, -10.0f);
    EXPECT_EQ(boxes().VFFreqLabel.caption(), u"UNAVAILABLE");
    EXPECT_EQ(boxes().VFPowerLabel.caption(), u"UNAVAILABLE");
    // The frame lamp comes last in this view, whereas the histogram has it in the middle of three.
    EXPECT_EQ(lamps().back(), LampRed) << "the frame sync lamp";
}

class E1T1Panel : public MeterScreenTest
{
protected:
    E1T1Panel() { showParams(true); }

    void showElapsed(const char* elapsed)
    {
        // The time is padded to 11 characters, so the empty case arrives as a field of blanks. The
        // 84 errored and 4 unavailable seconds are what the panel takes off the elapsed time.
        show(112, [&](PlotState& s) {
            s.E1T1_Record.ElapsedTime = QString::fromLatin1(elapsed).leftJustified(11);
            s.E1T1_Record.ErroredSeconds = 84;
            s.E1T1_Record.UnavailableSeconds = 4;
        });
    }
};

TEST_F(E1T1Panel, ErrorFreeAndAvailableSeconds)
{
    // The time reads days:hours:minutes:seconds. 01:02:03:04 is 86400 + 7200 + 180 + 4 = 93784 s,
    // less 84 gives 93700 error-free and less 4 gives 93780 available seconds. Blanks give 0
    // instead of a negative number, and a text without a usable time gives dashes. In the last
    // case the unreadable day is ignored and the hour counts as 3600 s.
    struct
    {
        const char* elapsed;
        const char* efs;
        const char* as;
    } const cases[] = {{"01:02:03:04", "93700", "93780"}, {"", "0", "0"}, {"xx:yy", "---", "---"},
        {"00:01:00:00", "3516", "3596"}, {"xx 01:00:00", "3516", "3596"}};
    for (const auto& c : cases) {
        showElapsed(c.elapsed);
        EXPECT_EQ(valueOf(132, 160), QLatin1String(c.efs)) << c.elapsed;
        EXPECT_EQ(valueOf(192, 160), QLatin1String(c.as)) << c.elapsed;
    }
}

TEST_F(E1T1Panel, TheE1CrcRowSplitsAndTheT1LoopCodeReads)
{
    show(112, [](PlotState& s) {
        s.E1T1_Record.CRCErrorCount = 40;
        s.E1T1_Record.EBitErrorCount = 7;
    });
    const PictureBoxModel& panel = boxes().ParamBox;
    bool divider = false;
    // On E1 the CRC row is shared with the E-bit errors: a line at 220 splits it and the CRC count
    // moves to the left of 188.
    for (const Primitive& p : ofKind(panel, Primitive::Kind::Line))
        divider = divider || (p.from == QPointF(220, 90) && p.to == QPointF(220, 110));
    EXPECT_TRUE(divider);
    const Primitive* crc = findText(panel, QStringLiteral("40"));
    ASSERT_NE(crc, nullptr);
    EXPECT_LT(crc->from.x(), 188);
    EXPECT_NE(findText(panel, QStringLiteral("Bits")), nullptr);
    EXPECT_EQ(valueOf(446, 160), u"N/A");

    // T1 has no E-bit count, so the row is whole again and 40 returns to the usual value column.
    // The loop code, N/A on E1, is now read from the record.
    show(96, [](PlotState& s) {
        s.E1T1_Record.LoopCode = 0;
        s.E1T1_Record.LoopType = 0;
        s.E1T1_Record.CRCErrorCount = 40;
    });
    EXPECT_EQ(valueOf(446, 160), u"CSU In Band");
    EXPECT_EQ(valueOf(92, 160), u"40");
    EXPECT_EQ(findText(boxes().ParamBox, QStringLiteral("Bits")), nullptr);
}

} // namespace
