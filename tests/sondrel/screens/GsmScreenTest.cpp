/*
 * Checks the GSM screen through the primitives it leaves in two picture boxes: the graph, which
 * holds the trace and burst mask, and the holder around it, which carries the captions and
 * readouts. A record is shown with chosen bytes patched, and the tests then look up lines by
 * colour and texts by content and position. The view commands and the automatic Y scale work on
 * the same core, so the steps within a test build on one another.
 */
#include "CellularFixtures.h"
#include "ChartMod.h"
#include "Color.h"
#include "ScreenPrimitives.h"

#include <QLocale>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using namespace screenprimitives;
using cellularfixtures::gsmRecord;

constexpr qint32 MaskBlue = ui::rgb(160, 200, 255);

using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

// A segment with its ends in order, so that one given end first compares equal.
Segment segment(double x1, double y1, double x2, double y2)
{
    // minmax returns references to the two temporary pairs. Converting to Segment copies them
    // before the statement ends, so keeping the result in an auto variable would leave it
    // dangling. The order is by x and then y: (30,-2)-(30,-90) becomes (30,-90)-(30,-2).
    return std::minmax(std::make_pair(x1, y1), std::make_pair(x2, y2));
}

class GsmScreen : public CellularScreenTest
{
protected:
    // Readouts such as "-10.50" are matched as text, so the decimal point must not depend on the
    // machine's locale.
    GsmScreen() { QLocale::setDefault(QLocale::c()); }

    void show(const RecordBytes& record) { ASSERT_TRUE(core_.DisplayTraceB(record.bytes())); }
    PictureBoxModel& holder() { return boxes().GSMHolder; }
    PictureBoxModel& graph() { return boxes().GSMBox; }
    const Primitive* holderText(const char* text) { return findText(holder(), QString::fromUtf8(text)); }
};

TEST_F(GsmScreen, OnlyTheSlotViewDrawsTheBurstMask)
{
    show(gsmRecord());
    ASSERT_EQ(state().GSM_View, 2);
    std::set<Segment> drawn;
    for (const Primitive& line : ofColour(graph(), Primitive::Kind::Line, MaskBlue))
        drawn.insert(segment(line.from.x(), line.from.y(), line.to.x(), line.to.y()));
    // The first three segments are the lower limit: uprights at x 30 and 370 joined at -2. The
    // other seventeen are the upper limit, stepped and mirrored about x 200, so 10 pairs with 390,
    // 16 with 384, 24 with 376 and 30 with 370. A changed step needs its mirror changed too.
    const std::set<Segment> expected {segment(30, -90, 30, -2), segment(370, -90, 370, -2),
        segment(30, -2, 370, -2), segment(0, -72, 10, -72), segment(10, -72, 10, -32),
        segment(10, -32, 16, -32), segment(16, -32, 16, -8), segment(16, -8, 24, -8), segment(24, -8, 24, 5),
        segment(24, 5, 30, 5), segment(30, 5, 30, 2), segment(30, 2, 370, 2), segment(370, 2, 370, 5),
        segment(370, 5, 376, 5), segment(376, 5, 376, -8), segment(376, -8, 384, -8),
        segment(384, -8, 384, -32), segment(384, -32, 390, -32), segment(390, -32, 390, -72),
        segment(390, -72, 400, -72)};
    // The set merges repeated segments, so the count is checked separately to catch a line drawn
    // twice.
    EXPECT_EQ(ofColour(graph(), Primitive::Kind::Line, MaskBlue).size(), 20u);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(ofColour(graph(), Primitive::Kind::Line, ui::rgb(255, 255, 0)).size(), 400u);
    EXPECT_EQ(holderText("Span 500 kHz"), nullptr);

    core_.menuGSMFrame_Click();
    // A redraw in another view must clear the mask, not just stop adding to it.
    EXPECT_TRUE(ofColour(graph(), Primitive::Kind::Line, MaskBlue).empty());
    EXPECT_EQ(holderText("Span 500 kHz"), nullptr);
    core_.menuGSMSpec_Click();
    EXPECT_TRUE(ofColour(graph(), Primitive::Kind::Line, MaskBlue).empty());
    const Primitive* centre = holderText("Center 947.400MHz");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->from, QPointF(80, 340));
    const Primitive* span = holderText("Span 500 kHz");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->from, QPointF(400, 340));
}

TEST_F(GsmScreen, TheSixReadoutsAndTheOffset)
{
    state().Trace_Name = QStringLiteral("/home/field/gsm1.GSM");
    show(gsmRecord());
    EXPECT_NE(holderText("GSM-gsm1.GSM"), nullptr);
    EXPECT_NE(holderText("Std=GSM 900"), nullptr);
    EXPECT_NE(holderText("Channel=62"), nullptr);
    // The offset is stored 270 too high: 272.5 shows as 2.5 dB. The patched record below stores
    // 270000 thousandths, which is 270 and shows as 0.0 dB.
    const Primitive* offset = holderText("2.5 dB");
    ASSERT_NE(offset, nullptr) << "272.5 stored";
    EXPECT_EQ(offset->from, QPointF(8, 260));
    const struct
    {
        const char* text;
        double x;
        double y;
    } values[] = {{"-10.50", 6, 380}, {"-10.20", 6, 440}, {"45", 190, 380}, {"0.05", 190, 440},
        {"245.0", 372, 380}, {"5", 372, 440}};
    for (const auto& v : values) {
        const Primitive* value = holderText(v.text);
        ASSERT_NE(value, nullptr) << v.text;
        EXPECT_EQ(value->from, QPointF(v.x, v.y)) << v.text;
        EXPECT_EQ(value->color, Blue) << v.text;
        EXPECT_NEAR(value->font.size(), 30 * core_.GetDisplayScale(), 0.5) << v.text;
    }
    EXPECT_EQ(holder().foreColor(), 0);

    show(gsmRecord().u32(71, 270000).u32(135, 0).u16(139, 0xFFFF));
    EXPECT_NE(holderText("0.0 dB"), nullptr);
    // The two patched readings, 0 at byte 135 and 0xFFFF at byte 139, count as missing, so exactly
    // two readouts turn to dashes.
    EXPECT_EQ(texts(holder()).count(QStringLiteral("---")), 2);
    // With byte 114 set to 1 the word Cable takes the place of the offset, although the record
    // still stores 272.5.
    show(gsmRecord().u8(114, 1));
    EXPECT_NE(holderText("Cable"), nullptr);
    EXPECT_EQ(holderText("2.5 dB"), nullptr);
}

TEST_F(GsmScreen, TheScreenHidesThePanel)
{
    // The panel is switched on first, so that the check proves the GSM screen hides it and not
    // that it was off all along.
    showParams(true);
    ASSERT_TRUE(boxes().ParamBox.visible());
    show(gsmRecord());
    EXPECT_FALSE(boxes().ParamBox.visible());
    EXPECT_FALSE(holder().autoRedraw());
}

TEST_F(GsmScreen, TheYAxisIsFixedOrTheDatasRangeRoundedOutward)
{
    show(gsmRecord());
    EXPECT_DOUBLE_EQ(graph().scaleTop(), 10);
    // The height is negative because values grow upwards: 10 plus -100 gives -90 at the bottom
    // edge.
    EXPECT_DOUBLE_EQ(graph().scaleTop() + graph().scaleHeight(), -90);
    // The axis is half a percent wider than the 400 units of data, so it spans 402.
    EXPECT_NEAR(graph().scaleWidth(), 400 * 1.005, 1e-9);

    state().Auto_Scale_Y = true;
    core_.RedrawTrace();
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool valid = false;
    core_.GetSlotExtents(xMin, xMax, yMin, yMax, valid);
    ASSERT_TRUE(valid);
    float top = yMax;
    float bottom = yMin;
    float step = 0;
    // NiceScale changes bottom, top and step in place, so it works on copies and the raw yMin and
    // yMax remain for the checks below.
    ChartMod::NiceScale(bottom, top, step, true);
    EXPECT_DOUBLE_EQ(graph().scaleTop(), top);
    EXPECT_DOUBLE_EQ(graph().scaleTop() + graph().scaleHeight(), bottom);
    // These two checks do not lean on NiceScale's own result: the rounded range must still contain
    // the data.
    EXPECT_GE(top, yMax);
    EXPECT_LE(bottom, yMin);
}

} // namespace
