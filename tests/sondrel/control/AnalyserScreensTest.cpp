/*
 * Checks what the plot core draws for its two kinds of screen without opening a window. A fixture
 * fills the record, the scale limits and slot 0, showKind sets the mode and redraws, and the tests
 * then read the recorded primitives and scales of the holder box, which carries the surrounding
 * texts, and of the graph box inside it. State has to be set before showKind, because the checks
 * look at the result of that redraw.
 */
#include "ChartMod.h"
#include "PlotCore.h"

#include <QElapsedTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using picturebox::DrawStyle;
using picturebox::PictureBoxModel;
using picturebox::Primitive;
using sondrel::PlotCore;

namespace {

// Returns the first primitive whose text matches exactly, leading spaces included, or null. The
// pointer leads into the box's own list, so look the text up again after a redraw.
const Primitive* findText(const PictureBoxModel& box, const QString& text)
{
    for (const Primitive& p : box.primitives()) {
        if (p.kind == Primitive::Kind::Text && p.text == text)
            return &p;
    }
    return nullptr;
}

std::vector<Primitive> linesOf(const PictureBoxModel& box, DrawStyle style)
{
    std::vector<Primitive> lines;
    for (const Primitive& p : box.primitives()) {
        if (p.kind == Primitive::Kind::Line && p.drawStyle == style)
            lines.push_back(p);
    }
    return lines;
}

// A line whose two ends coincide doesn't count as horizontal.
bool isHorizontal(const Primitive& line)
{
    return line.from.y() == line.to.y() && line.from.x() != line.to.x();
}

// A core of the designed size with one trace in slot 0, evenly spread over the frequencies.
struct AnalyserScreen : testing::Test
{
    AnalyserScreen() { core.setPixelSize(QSize(550, 480)); }

    void fillSlot(int slot, int points, float startMHz, float stopMHz, float level)
    {
        // The slot is resized first so that the loop's indexes exist.
        core.ResizeSlot(slot, points);
        sondrel::TraceSlot& s = core.state().Trace_Slots[slot];
        for (int i = 0; i < points; ++i) {
            // With 401 points from 850 to 960 the step is 110 / 400 = 0.275 MHz. A single point
            // takes the start, which avoids dividing by zero.
            s.X[i] = points > 1 ? startMHz + (stopMHz - startMHz) / float(points - 1) * float(i) : startMHz;
            // The level climbs in ones and falls back after every seventh point, so a full trace
            // covers level to level + 6.
            s.Y[i] = level + float(i % 7);
        }
    }

    void showKind(qint16 kind)
    {
        core.state().Trace_Mode = kind;
        core.RedrawTrace();
    }

    // The left edge that centres a text over the graph box in the font it was drawn with.
    static double centredX(const PictureBoxModel& holder, const PictureBoxModel& graph, const Primitive& text)
    {
        // A graph 542 wide with its left edge at 4 would put a text 100 wide at 4 + 221 = 225.
        return std::round(
            graph.place().left() + (graph.place().width() - holder.textWidth(text.text, text.font)) / 2);
    }

    PlotCore core;
    // These references are bound from the core, so they must stay declared after it.
    sondrel::PlotState& state = core.state();
    PictureBoxModel& vnaHolder = core.boxes().VNAHolder;
    PictureBoxModel& vnaBox = core.boxes().VNABox;
    PictureBoxModel& spaHolder = core.boxes().SPAHolder;
    PictureBoxModel& spaBox = core.boxes().SPABox;
};

struct AnalyserScreensVna : AnalyserScreen
{
    AnalyserScreensVna()
    {
        state.Trace_Name = QStringLiteral("T1");
        state.Record_Header.DataPoints = 401;
        state.VNA_Record.StartFrequency = 850;
        state.VNA_Record.StopFrequency = 960;
        state.VNA_Record.ScaleTop = 0;
        // The record holds the bottom as a positive number, while the plotted range below uses
        // -50. The labels come from the former and the scale from the latter.
        state.VNA_Record.ScaleBottom = 50;
        state.VNA_Record.AveCableLoss = 1.234f;
        state.VNA_Record.SignalStandard = QStringLiteral("GSM 900");
        state.Y_Scale_Max = 0;
        state.Y_Scale_Min = -50;
        fillSlot(0, 401, 850, 960, -30);
    }
};

TEST_F(AnalyserScreensVna, TitleSettingsAndFrequenciesStandWhereTheInstrumentPutsThem)
{
    showKind(0);
    // The text is two question marks, a hyphen and T1. The escape keeps the first three characters
    // from being read as a trigraph in older C++ modes.
    const Primitive* title = findText(vnaHolder, QStringLiteral("?\?-T1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->from, QPointF(centredX(vnaHolder, vnaBox, *title), 4));
    const Primitive* points = findText(vnaHolder, QStringLiteral("401 Points"));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->from, QPointF(centredX(vnaHolder, vnaBox, *points), 24));
    const Primitive* axis = findText(vnaHolder, QStringLiteral("Freq (MHz)"));
    ASSERT_NE(axis, nullptr);
    // The axis caption starts where the points text starts; it isn't centred by its own width.
    EXPECT_EQ(axis->from, QPointF(points->from.x(), 422));
    const Primitive* stop = findText(vnaHolder, QStringLiteral("960.0"));
    ASSERT_NE(stop, nullptr);
    // This text is aligned by its right edge, which falls at 4 + 542 - 6 = 540 whatever the font's
    // widths are.
    EXPECT_EQ(
        stop->from.x(), std::round(4 + 542 - vnaHolder.textWidth(QStringLiteral("960.0"), stop->font) - 6));

    const struct
    {
        const char* text;
        double x;
        double y;
    } placed[] = {{"Cal Off", 2, 24}, {"850.0", 2, 422}, {"F1=850.0MHz", 2, 442}, {"F2=960.0MHz", 2, 460},
        {"Average Cable Loss = 1.23 dB", 275, 442}, {"Std=GSM 900", 275, 460}};
    for (const auto& p : placed) {
        const Primitive* text = findText(vnaHolder, QLatin1String(p.text));
        ASSERT_NE(text, nullptr) << p.text;
        EXPECT_EQ(text->from, QPointF(p.x, p.y)) << p.text;
    }
    EXPECT_FALSE(core.boxes().ParamBox.visible());
    EXPECT_FALSE(vnaHolder.autoRedraw());
}

TEST_F(AnalyserScreensVna, AFixedRangeRunsFromMinusTheBottomToTheTopUnderTheRecordsLabels)
{
    showKind(0);
    EXPECT_DOUBLE_EQ(vnaBox.scaleTop(), 0);
    // The height is negative because levels grow upwards: 0 + (-50) gives the bottom.
    EXPECT_DOUBLE_EQ(vnaBox.scaleTop() + vnaBox.scaleHeight(), -50);
    EXPECT_DOUBLE_EQ(vnaBox.scaleLeft(), 850);
    // The scale runs half a percent past the last frequency, so 110 MHz becomes 110.55.
    EXPECT_NEAR(vnaBox.scaleWidth(), 110 * 1.005, 1e-3);
    const Primitive* top = findText(vnaBox, QStringLiteral("0.00 dB"));
    const Primitive* bottom = findText(vnaBox, QStringLiteral("50.00 dB"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->from, QPointF(4, 4));
    EXPECT_EQ(bottom->from.x(), 4);
    EXPECT_GT(bottom->from.y(), 300); // near the foot of the box, in its pixels
    EXPECT_EQ(top->color, 0xFFFFFF);
    // Ten divisions each way, over the curve.
    const std::vector<Primitive> grid = linesOf(vnaBox, DrawStyle::Dot);
    // Ten divisions need eleven lines, as both edges are drawn.
    EXPECT_EQ(std::count_if(grid.begin(), grid.end(), isHorizontal), 11);
    EXPECT_EQ(grid.front().color, state.Rubber_Band_Color);
}

TEST_F(AnalyserScreensVna, OverlaysTakeTheirSlotsColourAndASinglePointDrawsNoCurve)
{
    fillSlot(3, 1, 900, 900, -10);
    showKind(0);
    // The 401 points of slot 0 give 400 segments, and the single point in slot 3 adds none.
    EXPECT_EQ(linesOf(vnaBox, DrawStyle::Solid).size(), 400u);

    fillSlot(3, 3, 860, 950, -10);
    showKind(0);
    const std::vector<Primitive> curves = linesOf(vnaBox, DrawStyle::Solid);
    // Three points in slot 3 add two segments, so indexes 0 to 399 belong to slot 0 and 400 and
    // 401 to slot 3.
    ASSERT_EQ(curves.size(), 402u);
    EXPECT_EQ(curves[0].color, state.Trace_Colors[0]);
    EXPECT_EQ(curves[400].color, state.Trace_Colors[3]);
    // The last of the three points has i = 2, hence the level -10 + 2 = -8.
    EXPECT_EQ(curves[401].to, QPointF(950, -10 + 2));
}

TEST_F(AnalyserScreensVna, EqualFrequenciesLeaveTheGraphEmpty)
{
    // All five points share one frequency, so the graph has no width to scale to.
    fillSlot(0, 5, 900, 900, -20);
    // Shown beforehand so that the check at the end can tell whether the redraw left it alone.
    core.boxes().ParamBox.setVisible(true);
    showKind(1);
    EXPECT_NE(findText(vnaHolder, QStringLiteral("?\?-T1")), nullptr);
    const std::vector<Primitive> holderLines = linesOf(vnaHolder, DrawStyle::Solid);
    ASSERT_EQ(holderLines.size(), 1u);
    EXPECT_EQ(holderLines[0].from, QPointF(0, 440));
    EXPECT_EQ(holderLines[0].to, QPointF(600, 440));
    for (const Primitive& p : vnaBox.primitives())
        EXPECT_EQ(p.kind, Primitive::Kind::Text);
    EXPECT_TRUE(core.boxes().ParamBox.visible());
    EXPECT_TRUE(vnaBox.autoRedraw());
}

struct AnalyserScreensSpa : AnalyserScreen
{
    AnalyserScreensSpa()
    {
        state.Trace_Name = QStringLiteral("Sweep");
        sondrel::SpaRecord& r = state.SPA_Record;
        r.StartFrequency = 890;
        r.StopFrequency = 910;
        r.RefLevel = -20;
        r.ScaleDiv = 10;
        r.RBWSetting = 300000;
        r.VBWSetting = 10000;
        r.Attenuation = 5;
        r.ChannelSelection = -1;
        r.SignalStandard = QStringLiteral("GSM 900");
        // Ten divisions of 10 below the reference level of -20 end at -120, so these limits agree
        // with the record.
        state.Y_Scale_Max = -20;
        state.Y_Scale_Min = -120;
        fillSlot(0, 401, 890, 910, -90);
    }
};

TEST_F(AnalyserScreensSpa, SettingsTextsFrameTheGraph)
{
    showKind(48);
    const Primitive* title = findText(spaHolder, QStringLiteral("SPA-Sweep"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->from, QPointF(centredX(spaHolder, spaBox, *title), 4));
    const struct
    {
        const char* text;
        double x;
        double y;
    } placed[] = {{"Ref Lvl -20.0 dBm", 2, 24}, {"RBW 300 kHz", 200, 24}, {"VBW 10 kHz", 400, 24},
        {"10 dB/Div", 2, 80}, {"Atten", 2, 100}, {" 5 dB", 2, 116}, {"Recall", 2, 136}, {"Pos Peak", 2, 236},
        {"Swp Time", 2, 404}, {" Recall", 2, 420}, {"Start 890.000MHz", 80, 422},
        {"Stop 910.000MHz", 380, 422}, {"Start=890.000000MHz", 2, 442}, {"Stop=910.000000MHz", 2, 460},
        {"Std=GSM 900", 275, 442}, {"Channel=N/A", 275, 460}};
    // The recorded settings are in hertz and appear as kilohertz: 300000 becomes 300. "Recall" and
    // " Recall" are two texts told apart by the leading space alone.
    for (const auto& p : placed) {
        const Primitive* text = findText(spaHolder, QLatin1String(p.text));
        ASSERT_NE(text, nullptr) << p.text;
        EXPECT_EQ(text->from, QPointF(p.x, p.y)) << p.text;
    }
}

TEST_F(AnalyserScreensSpa, ATitleWiderThanTheBoxStillCentresByItsOwnWidth)
{
    // With 120 wide letters the text outgrows the graph, so half the difference is negative and
    // the left edge lands left of the graph.
    state.Trace_Name = QString(120, u'W');
    showKind(48);
    const Primitive* title = findText(spaHolder, QStringLiteral("SPA-") + state.Trace_Name);
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->from.x(), spaBox.place().left());
    EXPECT_EQ(title->from.x(), centredX(spaHolder, spaBox, *title));
}

TEST_F(AnalyserScreensSpa, AutomaticScalingRoundsTheLevelsOutwards)
{
    state.Auto_Scale_Y = true;
    fillSlot(0, 401, 890, 910, -93.5f); // levels -93.5 .. -87.5
    showKind(48);
    float low = -93.5f;
    float high = -87.5f;
    float step = 0;
    // NiceScale changes low and high in place, so from here on they hold the expected limits. The
    // two last checks make sure that it really moved both outwards.
    ChartMod::NiceScale(low, high, step, true);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop(), high);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop() + spaBox.scaleHeight(), low);
    EXPECT_LT(low, -93.5f);
    EXPECT_GT(high, -87.5f);
}

struct BandwidthCase
{
    qint32 hz;
    const char* text;
};

// Built on the plain screen without the filled trace, since only a text in the holder is checked.
class AnalyserScreensRbw : public AnalyserScreen, public testing::WithParamInterface<BandwidthCase>
{
};

// The number is padded with a zero to two digits, so 3000 Hz reads 03, while longer numbers keep
// all their digits.
TEST_P(AnalyserScreensRbw, ShowsKilohertzWithAtLeastTwoDigits)
{
    state.SPA_Record.RBWSetting = GetParam().hz;
    showKind(48);
    EXPECT_NE(findText(spaHolder, QLatin1String(GetParam().text)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rbw, AnalyserScreensRbw,
    testing::Values(BandwidthCase {3000, "RBW 03 kHz"}, BandwidthCase {1000000, "RBW 1000 kHz"},
        BandwidthCase {300000, "RBW 300 kHz"}));

TEST_F(AnalyserScreensSpa, AFixedRangeShowsTenDivisionsBelowTheReference)
{
    showKind(48);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop(), -20);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop() + spaBox.scaleHeight(), -120);
    std::vector<double> levels;
    for (const Primitive& line : linesOf(spaBox, DrawStyle::Dot)) {
        if (isHorizontal(line))
            levels.push_back(line.from.y());
    }
    ASSERT_EQ(levels.size(), 11u);
    // The lines are expected in drawing order from the bottom up: index 0 at -120, index 10 at
    // -20.
    for (int i = 0; i < 11; ++i)
        EXPECT_DOUBLE_EQ(levels[i], -120 + 10 * i);
}

TEST_F(AnalyserScreensSpa, ANarrowZoomIsWidenedEachSide)
{
    state.Zoom_Mode = true;
    state.Zoom_X1 = 900.0f;
    state.Zoom_X2 = 900.02f;
    state.Zoom_Y1 = -100;
    state.Zoom_Y2 = -40;
    showKind(48);
    // The zoom is only 0.02 MHz wide and gains 0.05 on each side: it starts at 899.95 and spans
    // 0.12, before the half percent is added.
    EXPECT_FLOAT_EQ(float(spaBox.scaleLeft()), 900.0f - 0.05f);
    EXPECT_NEAR(spaBox.scaleWidth(), 0.12 * 1.005, 1e-3);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop(), -40);
    // The frequency texts still show the record's span.
    EXPECT_NE(findText(spaHolder, QStringLiteral("Start 890.000MHz")), nullptr);
}

TEST_F(AnalyserScreensSpa, AFlatTraceOnAFixedRangeOfNoHeightIsDrawnOverTwoUnits)
{
    fillSlot(0, 3, 890, 910, -50);
    // Replaces the rising levels that fillSlot wrote, -50, -49 and -48, with a truly flat trace.
    state.Trace_Slots[0].Y = {-50, -50, -50};
    state.Y_Scale_Max = -50;
    state.Y_Scale_Min = -50;
    showKind(48);
    // Equal limits would give a scale of no height, so one unit is added on each side of -50.
    EXPECT_DOUBLE_EQ(spaBox.scaleTop(), -49);
    EXPECT_DOUBLE_EQ(spaBox.scaleTop() + spaBox.scaleHeight(), -51);
    EXPECT_EQ(linesOf(spaBox, DrawStyle::Solid).size(), 2u);
}

TEST_F(AnalyserScreensSpa, ASpanTooNarrowForItsSinglesDrawsABoundedGrid)
{
    // Near 4000 neighbouring floats lie about 0.00024 apart, so a tenth of this span, 0.0001,
    // added to 4000 rounds back to 4000. A grid stepped that way would not advance.
    fillSlot(0, 401, 4000.000f, 4000.001f, -90);
    QElapsedTimer timer;
    timer.start();
    showKind(48);
    EXPECT_LT(timer.elapsed(), 5000);
    const std::vector<Primitive> grid = linesOf(spaBox, DrawStyle::Dot);
    const auto vertical
        = std::count_if(grid.begin(), grid.end(), [](const Primitive& l) { return !isHorizontal(l); });
    EXPECT_GE(vertical, 1);
    EXPECT_LE(vertical, 11);
}

TEST_F(AnalyserScreensSpa, OneOrNoPointsDrawOnlyTheTexts)
{
    // One point has no segment to draw and zero points leave the slot empty; the holder keeps its
    // texts and its one solid line in both cases.
    for (int points : {0, 1}) {
        fillSlot(0, points, 900, 900, -50);
        showKind(48);
        EXPECT_NE(findText(spaHolder, QStringLiteral("Channel=N/A")), nullptr);
        EXPECT_TRUE(spaBox.primitives().empty()) << points;
        EXPECT_EQ(linesOf(spaHolder, DrawStyle::Solid).size(), 1u) << points;
    }
}

} // namespace
