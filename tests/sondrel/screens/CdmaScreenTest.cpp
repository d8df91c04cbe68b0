/*
 * Draws the CDMA screen from built records and checks the primitives left in its two boxes: the
 * graph with the code bars, and the holder around it with the settings and readouts. show()
 * decodes and draws in one step, so options such as the marker values or the trace name are set
 * before it, while later changes to the state need RedrawTrace(). Bytes patched into the record
 * choose the view, the options and the trigger state. Colours and coordinates identify the parts,
 * since the primitives carry no names.
 */
#include "CellularFixtures.h"
#include "Color.h"
#include "ScreenPrimitives.h"

#include <QLocale>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace screenprimitives;
using cellularfixtures::cdmaRecord;

constexpr qint32 PilotRed = ui::rgb(255, 0, 0);
constexpr qint32 TrafficYellow = Yellow;
constexpr qint32 NoiseGrey = ui::rgb(216, 216, 216);

class CdmaScreen : public CellularScreenTest
{
protected:
    CdmaScreen() { QLocale::setDefault(QLocale::c()); }

    void show(const RecordBytes& record) { ASSERT_TRUE(core_.DisplayTraceB(record.bytes())); }

    PictureBoxModel& holder() { return boxes().CDMAHolder; }
    PictureBoxModel& graph() { return boxes().CDMABox; }

    // A bar is centred on its position, so its left edge lies half a bar's width before it. The
    // width follows from the trace's count, which must not be zero: call this after show().
    double halfBar() { return graph().scaleWidth() / state().Trace_Slots[0].Count / 2.0; }

    // The colour the bar at a position is filled with; -1 when there is none.
    qint32 barColour(int position)
    {
        // Bars stand on the graph's floor of -50, and the left edge is a computed fraction, hence
        // the tolerance on x but not on y.
        for (const Primitive& p : ofKind(graph(), Primitive::Kind::FilledBox)) {
            if (std::abs(p.from.x() - (position - halfBar())) < 1e-6 && p.from.y() == -50)
                return p.color;
        }
        return -1;
    }

    bool hasSeparator(int position)
    {
        // A separator is a vertical black line on the bar's left edge; testing that both ends
        // share one x leaves out horizontal black lines.
        for (const Primitive& p : ofColour(graph(), Primitive::Kind::Line, Black)) {
            if (std::abs(p.from.x() - (position - halfBar())) < 1e-6 && p.from.x() == p.to.x())
                return true;
        }
        return false;
    }

    const Primitive* holderText(const char* text) { return findText(holder(), QString::fromUtf8(text)); }
};

TEST_F(CdmaScreen, BarsTakeTheColourAndSeparatorOfTheCodeTheyShow)
{
    // Bit reversal is on here and mirrors the seven bits of a code: 3 is 0000011 and becomes
    // 1100000, which is 96, and 32 becomes 2. Code 0 mirrors to itself, so the pilot does not
    // move.
    show(cdmaRecord());
    ASSERT_TRUE(state().CDMA_Bit_Reverse);
    EXPECT_EQ(barColour(0), PilotRed) << "the pilot stays first";
    EXPECT_EQ(barColour(3), TrafficYellow) << "position 3 shows code 96";
    EXPECT_TRUE(hasSeparator(3));
    EXPECT_EQ(barColour(2), Blue) << "the sync channel, code 32, moves to position 2";
    EXPECT_EQ(barColour(96), NoiseGrey) << "position 96 shows code 3";
    EXPECT_FALSE(hasSeparator(96));

    // The click turns the reversal off, so each position shows the code of the same number and the
    // colours at 3 and 96 change places.
    core_.menuCDMABitReverse_Click();
    EXPECT_EQ(barColour(3), NoiseGrey);
    EXPECT_FALSE(hasSeparator(3));
    EXPECT_EQ(barColour(96), TrafficYellow);
    EXPECT_TRUE(hasSeparator(96));
    EXPECT_EQ(barColour(32), ui::rgb(0, 0, 255));
}

TEST_F(CdmaScreen, ATraceOfAnotherCountIsNeverReordered)
{
    // Mirroring seven bits needs 128 codes. With 100 the flag may be on, but position 3 stays
    // grey; reordered, it would show code 96 in yellow.
    show(cdmaRecord("3.20", 100));
    core_.menuCDMABitReverse_Click();
    ASSERT_TRUE(state().CDMA_Bit_Reverse);
    ASSERT_EQ(state().Trace_Slots[0].Count, 100);
    EXPECT_EQ(barColour(3), NoiseGrey);
    EXPECT_EQ(barColour(8), TrafficYellow);
    EXPECT_EQ(barColour(1), ui::rgb(0, 255, 0)) << "code 1, the paging channel";
}

TEST_F(CdmaScreen, AnInvalidMeasurementShowsOnlyItsTwoRedTexts)
{
    showParams(true);
    // The word at 91 holds the error and the byte at 93 the completion status. An error suppresses
    // the bars, the holder's texts and the parameter panel, although the panel was switched on.
    show(cdmaRecord().u16(91, 1));
    const std::vector<Primitive> written = ofKind(graph(), Primitive::Kind::Text);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].text, u"Level Under");
    EXPECT_EQ(written[1].text, u"Measurement Status: Complete/Valid");
    for (const Primitive& text : written) {
        EXPECT_EQ(text.color, Red);
        // The graph is 100 units wide in this state, and each text is centred by its own measured
        // width, rounded to a whole unit.
        EXPECT_EQ(text.from.x(), std::round((100 - graph().textWidth(text.text, text.font)) / 2));
    }
    EXPECT_EQ(written[0].from.y(), 40);
    EXPECT_EQ(written[1].from.y(), 50);
    EXPECT_EQ(ofKind(graph(), Primitive::Kind::Box).size(), 1u) << "the first text is framed";
    EXPECT_TRUE(holder().primitives().empty());
    EXPECT_FALSE(boxes().ParamBox.visible());

    show(cdmaRecord().u8(93, 255));
    EXPECT_EQ(ofKind(graph(), Primitive::Kind::Text)[1].text, u"Measurement Status: In Progress/Invalid");
}

TEST_F(CdmaScreen, TheSetUpColumnNamesTheTraceAndItsSettings)
{
    // Set before show(), which draws the title: the folder is dropped, the extension stays.
    state().Trace_Name = QStringLiteral("C:\\traces\\trace1.CDMA");
    show(cdmaRecord().u8(286, 1));
    const Primitive* title = holderText("CDMA-trace1.CDMA");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->from.y(), 4);
    // The title is centred over the 440 units from x 100 to x 540.
    EXPECT_EQ(title->from.x(), std::round(100 + (440 - holder().textWidth(title->text, title->font)) / 2));
    const struct
    {
        const char* text;
        double x;
        double y;
    } placed[]
        = {{"Std=US Cellular", 100, 20}, {"Channel=384", 400, 20}, {"881.520MHz", 2, 40}, {"5 dB/Div", 2, 60},
            {"Cable", 12, 216}, {"4", 12, 276}, {"GPS Auto", 12, 308}, {"Trig Rise Edge", 2, 328}};
    for (const auto& p : placed) {
        const Primitive* text = holderText(p.text);
        ASSERT_NE(text, nullptr) << p.text;
        EXPECT_EQ(text->from, QPointF(p.x, p.y)) << p.text;
        EXPECT_EQ(text->color, Black) << p.text;
    }

    // Drawing writes back to the state here: an empty status becomes "0" during the redraw, and
    // the offset is still shown.
    state().CDMA_Record.RefLevelOffsetCalStatus.clear();
    core_.RedrawTrace();
    EXPECT_EQ(state().CDMA_Record.RefLevelOffsetCalStatus, u"0");
    EXPECT_NE(holderText("1.5 dB"), nullptr);
}

TEST_F(CdmaScreen, TheRfViewReadsOutTheChannelAndHasNoPpmWithoutACentre)
{
    // Byte 81 selects the view. The centre frequency at 59 is the divisor of the ppm value, so a
    // zero there has to give dashes instead of a number.
    show(cdmaRecord().u8(81, 4).u32(59, 0));
    ASSERT_EQ(state().CDMA_View, 4);
    EXPECT_NE(holderText("Ch Power (dBm)"), nullptr);
    const Primitive* ppm = holderText("---");
    ASSERT_NE(ppm, nullptr);
    EXPECT_EQ(ppm->from, QPointF(190, 440));
    EXPECT_EQ(ppm->color, Blue);
    const Primitive* channel = holderText("-0.50");
    ASSERT_NE(channel, nullptr) << "-2.0 dBm and an offset of 1.5 dB";
    EXPECT_EQ(channel->from, QPointF(6, 380));
    EXPECT_EQ(ofColour(graph(), Primitive::Kind::Line, TrafficYellow).size(), 383u);
    EXPECT_TRUE(ofKind(graph(), Primitive::Kind::FilledBox).empty());
    EXPECT_TRUE(ofColour(graph(), Primitive::Kind::Line, ui::rgb(255, 185, 185)).empty())
        << "no marker lines";
    // The marker texts are refreshed on drawing even in this view, which draws no marker lines.
    EXPECT_EQ(state().CDMA_Markers.Text[0], u"-10.90 dB,96,IS95 TRAFFIC") << "still refreshed";
}

TEST_F(CdmaScreen, WithoutTheOverTheAirOptionTheCodeViewShowsThePnOffset)
{
    show(cdmaRecord().u8(72, 2));
    const Primitive* label = holderText("PN Offset (x64 chip)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->from, QPointF(372, 424));
    EXPECT_EQ(label->color, Black);
    const Primitive* offset = holderText("120");
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->from, QPointF(372, 454));
    EXPECT_NEAR(offset->font.size(), 16 * core_.GetDisplayScale(), 0.5);
    EXPECT_NE(holderText("Pilot Power (dBm)"), nullptr);
    // The readout adds the 1.5 dB reference offset to the pilot power: -9.0 + 1.5 = -7.50.
    EXPECT_NE(holderText("-7.50"), nullptr) << "the pilot with the offset";
}

TEST_F(CdmaScreen, WithTheOptionAndNoPanelTheCodeViewShowsThePilotScan)
{
    // The parameter panel is left off in this test, so the holder itself takes the pilot-scan
    // table.
    show(cdmaRecord().u8(90, 4));
    EXPECT_EQ(texts(holder()).count(QStringLiteral("N/A")), 3) << "no PN numbers untriggered";
    EXPECT_NE(holderText("-4.00"), nullptr);
    EXPECT_NE(holderText("-15.00"), nullptr);
    const std::vector<Primitive> bars = ofColour(holder(), Primitive::Kind::FilledBox, Red);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].from, QPointF(420, 424));
    EXPECT_DOUBLE_EQ(bars[0].to.x(), 490) << "the strongest reaches 490";
    // The 70 units from 420 to 490 cover the 26 dB from the floor of -30 to the strongest, -4. The
    // third entry, -15, is 11 dB weaker and ends about 29.6 units short, near 460.4.
    EXPECT_NEAR(bars[2].to.x(), 490 + 70.0 / 26 * -11, 1e-9);
    EXPECT_EQ(bars[2].to.y(), 474);

    show(cdmaRecord());
    EXPECT_NE(holderText("49"), nullptr) << "triggered: the PN offsets";
}

// The three levels are in dB relative to the pilot. barEnds holds the expected right edges from
// top to bottom and is empty when no bar is drawn; values holds the texts to look for.
struct LevelsCase
{
    double sync;
    double page;
    double quickPage;
    std::vector<double> barEnds;
    std::vector<const char*> values;
};

class CdmaScreenLevels : public CdmaScreen, public testing::WithParamInterface<LevelsCase>
{
};

TEST_P(CdmaScreenLevels, RelativeLevelsScaleToTheStrongestAndStopAtTheFloor)
{
    const LevelsCase c = GetParam();
    RecordBytes record = cdmaRecord().u8(81, 3);
    using cellularfixtures::codePowerCode;
    // Code powers are four bytes each from byte 304. The pilot, code 0, is put at -5 and the sync
    // (32), page (1) and quick page (80) codes relative to it, so the readouts should return the
    // case's own numbers.
    record.u32(304, codePowerCode(-5)).u32(304 + 4 * 32, codePowerCode(-5 + c.sync));
    record.u32(304 + 4 * 1, codePowerCode(-5 + c.page)).u32(304 + 4 * 80, codePowerCode(-5 + c.quickPage));
    show(record);
    const std::vector<Primitive> bars = ofColour(holder(), Primitive::Kind::FilledBox, Red);
    ASSERT_EQ(bars.size(), c.barEnds.size());
    for (std::size_t n = 0; n < bars.size(); ++n) {
        EXPECT_EQ(bars[n].from, QPointF(430, 364 + 18 * n));
        EXPECT_NEAR(bars[n].to.x(), c.barEnds[n], 1e-9);
    }
    for (std::size_t n = 0; n < c.values.size(); ++n) {
        const Primitive* value = holderText(c.values[n]);
        ASSERT_NE(value, nullptr) << c.values[n];
        EXPECT_EQ(value->from.x(), 500);
    }
    for (const char* name : {"Sync", "Page", "Q Page"})
        EXPECT_EQ(holderText(name)->from.x(), 382);
    EXPECT_EQ(texts(holder()).count(QStringLiteral("\u0394")), 3);
}

// In the first case -10 is the strongest and reaches 490; the 20 dB down to the floor of -30 fill
// 60 units, 3 per dB, so -20 ends at 460 and -40, held at -30, has no length at 430. In the second
// case all three lie below the floor: each reads -30.0, and without a span there are no bars.
INSTANTIATE_TEST_SUITE_P(Levels, CdmaScreenLevels,
    testing::Values(LevelsCase {-10, -20, -40, {490, 460, 430}, {"-10.0", "-20.0", "-30.0"}},
        LevelsCase {-31, -35, -44, {}, {"-30.0"}}));

TEST_F(CdmaScreen, AnOverlayPastTheCodesStillGetsTheGridAndTheMarkers)
{
    show(cdmaRecord());
    // The slot is resized before its points are written, so that indexes up to 199 exist. The
    // positions wrap at 128 to stay on the axis.
    core_.ResizeSlot(1, 200);
    for (int i = 0; i < 200; ++i) {
        state().Trace_Slots[1].X[i] = float(i % 128);
        state().Trace_Slots[1].Y[i] = -20;
    }
    core_.RedrawTrace();
    EXPECT_EQ(ofColour(graph(), Primitive::Kind::Line, ui::rgb(200, 200, 200)).size(), 11u);
    const std::vector<Primitive> markers = ofKind(graph(), Primitive::Kind::Line);
    int dashed = 0;
    for (const Primitive& line : markers)
        dashed += line.drawStyle == picturebox::DrawStyle::Dash;
    EXPECT_EQ(dashed, 2);
    // The axis still ends at the last code, 127, and does not stretch to the overlay's 200 points.
    EXPECT_FLOAT_EQ(state().Zoom_X2, 127);
    EXPECT_FLOAT_EQ(state().Zoom_Y1, -50);
}

TEST_F(CdmaScreen, MarkerValuesReplaceTheReadouts)
{
    // Set before show(), because the holder picks between readouts and marker values while it
    // draws.
    state().Marker_Values_On = true;
    show(cdmaRecord());
    std::vector<Primitive> thick;
    for (const Primitive& line : ofKind(holder(), Primitive::Kind::Line)) {
        // The divider above the marker values is the one line of width 2 in the holder, which sets
        // it apart from the other lines.
        if (line.drawWidth == 2)
            thick.push_back(line);
    }
    ASSERT_EQ(thick.size(), 1u);
    EXPECT_EQ(thick[0].from, QPointF(0, 360));
    EXPECT_EQ(thick[0].to, QPointF(600, 360));
    EXPECT_NE(holderText("M1: -10.90 dB,96,IS95 TRAFFIC"), nullptr);
    EXPECT_NE(holderText("M2: -13.90 dB,32,SYNC"), nullptr);
    for (int n = 3; n <= 6; ++n)
        EXPECT_NE(findText(holder(), QStringLiteral("M%1: Off").arg(n)), nullptr);
    EXPECT_EQ(holderText("Rho"), nullptr);
}

TEST_F(CdmaScreen, ALevelThatIsNotANumberDrawsNoBar)
{
    show(cdmaRecord());
    // The slot's index is the position on the screen, not the code: with bit reversal on, the gap
    // appears at position 5. The neighbouring bar and the grid must still be drawn.
    state().Trace_Slots[0].Y[5] = std::nanf("");
    core_.RedrawTrace();
    EXPECT_EQ(barColour(5), -1);
    EXPECT_NE(barColour(6), -1);
    EXPECT_EQ(ofColour(graph(), Primitive::Kind::Line, ui::rgb(200, 200, 200)).size(), 11u);
}

class ScreenTextsOnTheRfView : public CdmaScreen
{
protected:
    // The default locale belongs to the whole process, so it is put back for tests that run later,
    // even when an assertion ends this one early.
    ~ScreenTextsOnTheRfView() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ScreenTextsOnTheRfView, NumbersTakeTheUsersDecimalSeparator)
{
    // The base constructor has already chosen the C locale, so the German one is set here, before
    // show() formats the texts. With a centre of 900 MHz, 0,25 ppm is an error of about 225 Hz.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    show(cdmaRecord().u8(81, 4).u32(59, 900000000));
    const Primitive* ppm = holderText("0,25");
    ASSERT_NE(ppm, nullptr);
    EXPECT_EQ(ppm->from, QPointF(190, 440));
    EXPECT_NE(holderText("-0,50"), nullptr);
}

} // namespace
