/*
 * Checks the drawing primitives that the plot helpers record in a picture box, then the numbers
 * from the axis scaling and slot extent functions. A test calls a helper on a box of a PlotCore,
 * reads back the box's recorded primitives in drawing order and compares kinds, corners and
 * colours. Expected text positions are computed from the box's own font metrics, so they hold for
 * whatever font is installed. The print position, font and colour live in the box and carry over
 * from one call to the next, so the order of calls within a test matters.
 */
#include "ChartMod.h"
#include "Numbers.h"
#include "PlotCore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>

using picturebox::FontChoice;
using picturebox::PictureBoxModel;
using picturebox::Primitive;
using sondrel::PlotCore;

namespace {

// A flat control of 550 x 480 pixels: one pixel per unit everywhere, display scale 1.
struct DrawHelpers : testing::Test
{
    // The size is set before a test draws, because the expected table edges and text positions
    // depend on it.
    DrawHelpers() { core.setPixelSize(QSize(550, 480)); }

    // Goes through the integer rounding function and back to double, so expected corners can be
    // compared exactly with the recorded ones.
    double rounded(double value) const { return double(text::roundHalfEven(value)); }
    double width(const PictureBoxModel& box, const QString& text, double points) const
    {
        return box.textWidth(text, FontChoice(box.font().name(), points));
    }
    double height(const PictureBoxModel& box, const QString& text, double points) const
    {
        return box.textHeight(text, FontChoice(box.font().name(), points));
    }

    // Must stay declared before the two references below: they are bound to boxes inside core, and
    // members are initialised in declaration order.
    PlotCore core;
    PictureBoxModel& holder = core.boxes().VNAHolder;
    PictureBoxModel& panel = core.boxes().ParamBox;
};

TEST_F(DrawHelpers, DrawTextSizesItsBackgroundByTheFontBeforeTheCallAndFramesBeyondTheText)
{
    // The size 8 set here differs from the 12 passed to DrawText on purpose: the background is
    // measured with the old font and the frame with the new one, so equal sizes would hide which
    // one was used.
    holder.setFontSize(8);
    core.DrawText(holder, QStringLiteral("Hi"), 10, 20, 12, true, 0xFF, 0);
    const auto& drawn = holder.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, Primitive::Kind::FilledBox);
    EXPECT_EQ(drawn[0].color, 0);
    EXPECT_EQ(drawn[0].from, QPointF(10, 20));
    EXPECT_EQ(drawn[0].to,
        QPointF(10 + rounded(width(holder, QStringLiteral("Hi"), 8)),
            20 + rounded(height(holder, QStringLiteral("Hi"), 8))));
    EXPECT_EQ(drawn[1].kind, Primitive::Kind::Text);
    EXPECT_EQ(drawn[1].from, QPointF(10, 20));
    EXPECT_EQ(drawn[1].color, 0xFF);
    EXPECT_DOUBLE_EQ(drawn[1].font.size(), 12);
    EXPECT_EQ(drawn[2].kind, Primitive::Kind::Box);
    EXPECT_EQ(drawn[2].color, 0);
    // The frame starts one space to the left of x, but its right end is x plus the width of the
    // text with a space on both sides. The frame therefore reaches about two spaces past the text
    // on the right and one on the left.
    EXPECT_EQ(drawn[2].from, QPointF(10 - rounded(width(holder, QStringLiteral(" "), 12)), 20));
    EXPECT_EQ(drawn[2].to,
        QPointF(10 + rounded(width(holder, QStringLiteral(" Hi "), 12)),
            20 + rounded(height(holder, QStringLiteral("Hi"), 12))));
    // The frame's corner is the last place drawn; the colour and size stay set.
    EXPECT_EQ(QPointF(holder.currentX(), holder.currentY()), drawn[2].to);
    EXPECT_EQ(holder.foreColor(), 0xFF);
    EXPECT_DOUBLE_EQ(holder.fontSize(), 12);
}

TEST_F(DrawHelpers, DrawTextWithoutColoursKeepsTheBoxColourAndDrawsNoBackground)
{
    holder.setForeColor(0x123456);
    // A colour of -1 means none given: the text takes the box's current colour and no filled box
    // comes first, which leaves a single primitive.
    core.DrawText(holder, QStringLiteral("Hi"), 10, 20, 12, false, -1, -1);
    ASSERT_EQ(holder.primitives().size(), 1u);
    EXPECT_EQ(holder.primitives()[0].color, 0x123456);
    // Unlike the background and frame corners, the print position after the text is not rounded.
    EXPECT_DOUBLE_EQ(holder.currentX(), 10 + width(holder, QStringLiteral("Hi"), 12));
}

TEST_F(DrawHelpers, PrintParamTextAlignsOnXAndEndsTheLine)
{
    // The fifth argument sets what x stands for: -1 ends the text at x, 1 centres it there and 0
    // starts it there.
    core.PrintParamText(QStringLiteral("Right"), 300, 40, 10, -1, 0, 0xFF);
    core.PrintParamText(QStringLiteral("Centre"), 300, 60, 10, 1, 0, -1);
    core.PrintParamText(QStringLiteral("Left"), 300, 80, 10, 0, 0, -1);
    const auto& drawn = panel.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_DOUBLE_EQ(drawn[0].from.x() + panel.textWidth(QStringLiteral("Right")), 300);
    EXPECT_DOUBLE_EQ(drawn[1].from.x() + panel.textWidth(QStringLiteral("Centre")) / 2, 300);
    EXPECT_DOUBLE_EQ(drawn[2].from.x(), 300);
    // The second call passed -1 as its colour, so it still prints in the 0xFF that the first call
    // left in the box.
    EXPECT_EQ(drawn[1].color, 0xFF);
    EXPECT_DOUBLE_EQ(drawn[2].from.y(), 80);
    // Printing ends the line: x returns to 0 and y moves down by one text height, ready for a
    // following line.
    EXPECT_DOUBLE_EQ(panel.currentX(), 0);
    EXPECT_DOUBLE_EQ(panel.currentY(), 80 + panel.textHeight(QStringLiteral("Left")));
}

TEST_F(DrawHelpers, PrintParamTextShrinksAWideTextAndKeepsItCentredInItsRow)
{
    const QString text = QStringLiteral("A rather long parameter");
    const double w = rounded(width(panel, text, 10));
    const double h = rounded(height(panel, text, 10));
    core.PrintParamText(text, 10, 100, 10, 0, 50, -1);
    // The size shrinks by the ratio of limit to width, less one point. With w = 100 and a starting
    // size of 9.75 that is 50 / 100 * 9.75 - 1 = 3.875.
    FontChoice expected(panel.font().name(), 50.0 / w * FontChoice(QString(), 10).size() - 1);
    const Primitive& drawn = panel.primitives().back();
    EXPECT_EQ(drawn.font.pixelSize(), expected.pixelSize());
    // The text moves down by half the height it lost. With w = 100 and h = 16 the scaled height is
    // 8, so y becomes 100 + (16 - 8) / 2 = 104. The extra point taken off the size does not enter
    // this shift.
    EXPECT_DOUBLE_EQ(drawn.from.y(), 100 + (h - 50 * h / w) / 2);

    // As wide as the limit or no limit: the size stays.
    const double exact = rounded(width(panel, QStringLiteral("Fits"), 10));
    core.PrintParamText(QStringLiteral("Fits"), 10, 200, 10, 0, qint32(exact), -1);
    EXPECT_DOUBLE_EQ(panel.primitives().back().font.size(), FontChoice(QString(), 10).size());
    core.PrintParamText(text, 10, 300, 10, 0, 0, -1);
    EXPECT_DOUBLE_EQ(panel.primitives().back().from.y(), 300);
}

// The part of a Primitive that matters for tables; fonts, radii and fill flags are left out of the
// comparison.
struct Drawn
{
    Primitive::Kind kind;
    QPointF from;
    QPointF to;
    qint32 color;
};

// The size check comes first because the loop indexes both vectors. A failed ASSERT leaves just
// this function, not the calling test, so callers should not rely on the sizes afterwards.
void expectDrawn(const std::vector<Primitive>& drawn, const std::vector<Drawn>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, expected[i].kind) << i;
        EXPECT_EQ(drawn[i].from, expected[i].from) << i;
        EXPECT_EQ(drawn[i].to, expected[i].to) << i;
        EXPECT_EQ(drawn[i].color, expected[i].color) << i;
    }
}

// Colours keep red in the lowest byte: 0xAC at the low end is the red value 172.
constexpr qint32 Cyan = 0xFFFFAC; // RGB(172, 255, 255)
constexpr qint32 Yellow = 0xC8FFFF; // RGB(255, 255, 200)
using K = Primitive::Kind;

TEST_F(DrawHelpers, DrawParamTableInTwoColumnsOnThePanelKeepsTheMarginOnBothSides)
{
    // Three rows of 20 from y = 100 end at 160, with row lines at 120 and 140. The single divider
    // at 90 splits the fill into two colours, and the dividers passed as 0 draw nothing.
    PlotCore::DrawParamTable(10, 100, 3, 20, 90, 0, 0, Cyan, Yellow, panel);
    expectDrawn(panel.primitives(),
        {{K::FilledBox, {10, 100}, {90, 160}, Cyan}, {K::Box, {10, 100}, {90, 160}, 0},
            {K::FilledBox, {90, 100}, {340, 160}, Yellow}, {K::Box, {90, 100}, {340, 160}, 0},
            {K::Line, {10, 120}, {340, 120}, 0}, {K::Line, {10, 140}, {340, 140}, 0},
            {K::Line, {90, 100}, {90, 160}, 0}});
}

TEST_F(DrawHelpers, DrawParamTableInStripesOnAHolderEndsTwentyUnitsBeforeItsWidth)
{
    // Here the colours alternate by row: 10 to 25 and 25 to 40. The right edge of 530 is the width
    // of 550 less 20. No separate row lines appear, as the stripes' own frames already separate
    // the rows.
    PlotCore::DrawParamTable(60, 10, 2, 15, 90, 240, 0, Cyan, Yellow, holder);
    expectDrawn(holder.primitives(),
        {{K::FilledBox, {60, 10}, {530, 25}, Cyan}, {K::Box, {60, 10}, {530, 25}, 0},
            {K::FilledBox, {60, 25}, {530, 40}, Yellow}, {K::Box, {60, 25}, {530, 40}, 0},
            {K::Line, {90, 10}, {90, 40}, 0}, {K::Line, {240, 10}, {240, 40}, 0}});
}

TEST_F(DrawHelpers, DrawParamTableOfOneRowDrawsTheHeadingAndDividersOneRowHigh)
{
    // This variant takes a fourth divider. The third one is 0 and is skipped without stopping the
    // one at 300 from being drawn.
    PlotCore::DrawParamTable2(10, 50, 1, 16, 100, 200, 0, 300, Cyan, Yellow, panel);
    expectDrawn(panel.primitives(),
        {{K::FilledBox, {10, 50}, {340, 66}, Cyan}, {K::Box, {10, 50}, {340, 66}, 0},
            {K::Line, {100, 50}, {100, 66}, 0}, {K::Line, {200, 50}, {200, 66}, 0},
            {K::Line, {300, 50}, {300, 66}, 0}});
}

TEST_F(DrawHelpers, DrawParamTableClampsCoordinatesBeyondSixteenBits)
{
    // Three rows of 2000 from y = 30000 would end at 36000, beyond the 16-bit maximum of 32767.
    PlotCore::DrawParamTable(10, 30000, 3, 2000, 90, 0, 0, Cyan, Yellow, panel);
    for (const Primitive& drawn : panel.primitives())
        EXPECT_LE(drawn.to.y(), 32767);
}

TEST_F(DrawHelpers, DrawStatusLampPlacesItselfFromThePrintPositionAndWritesItsCentreBack)
{
    core.DrawText(panel, QStringLiteral("Lock"), 20, 30, 10, false, -1, -1);
    const double afterX = panel.currentX();
    const double afterY = panel.currentY();
    const double w = rounded(panel.textWidth(QStringLiteral("H")));
    // Coordinates of -1 ask the lamp to place itself at the print position, which is why the text
    // is drawn first and its end position saved.
    qint16 x = -1;
    qint16 y = -1;
    PlotCore::DrawStatusLamp(panel, true, x, y);
    EXPECT_EQ(x, rounded(afterX + w));
    EXPECT_EQ(y, rounded(afterY + panel.textHeight(QStringLiteral("H")) / 2));
    const auto& drawn = panel.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].kind, K::Circle);
    EXPECT_EQ(drawn[1].from, QPointF(x, y));
    // The radius is cut down to a whole unit: a letter width of 7 gives 4.2 and so 4.
    EXPECT_DOUBLE_EQ(drawn[1].radius, std::floor(w * 0.6));
    EXPECT_TRUE(drawn[1].filled);
    EXPECT_EQ(drawn[1].fillColor, 0x00FF00);
    EXPECT_EQ(drawn[1].color, 0x00FF00);
    EXPECT_FALSE(drawn[2].filled);
    EXPECT_EQ(drawn[2].color, 0);

    qint16 fixedX = 100;
    qint16 fixedY = 200;
    PlotCore::DrawStatusLamp(panel, false, fixedX, fixedY);
    // Index 3 is the second lamp's filled circle: the text is 0, and the first lamp took 1 and 2
    // for its fill and its black outline.
    EXPECT_EQ(panel.primitives()[3].from, QPointF(100, 200));
    EXPECT_EQ(panel.primitives()[3].fillColor, 0x0000FF);
}

// One row of the table below: the span put in, then the ends and step expected back.
struct NiceCase
{
    float min;
    float max;
    float niceMin;
    float niceMax;
    float step;
};

class NiceScale : public testing::TestWithParam<NiceCase>
{
};

TEST_P(NiceScale, RoundsTheAxisAndChoosesTheStep)
{
    const NiceCase& c = GetParam();
    float min = c.min;
    float max = c.max;
    float step = 0;
    // The function overwrites its arguments, hence the local copies of the constant parameter.
    ChartMod::NiceScale(min, max, step, true);
    EXPECT_FLOAT_EQ(min, c.niceMin);
    EXPECT_FLOAT_EQ(max, c.niceMax);
    EXPECT_FLOAT_EQ(step, c.step);
}

// An end already on a multiple of ten may still move out, as 10 to 30 becomes 10 to 40, and the
// top need not be a multiple of the step, as with 110 and 20. An empty or reversed span falls back
// to -1 to 1 with step 2.
INSTANTIATE_TEST_SUITE_P(Spans, NiceScale,
    testing::Values(NiceCase {-20, 0, -30, 0, 5}, NiceCase {10, 30, 10, 40, 5},
        NiceCase {-90, 10, -100, 20, 10}, NiceCase {0, 3, 0, 3, 0.5}, NiceCase {-1, 1, -1, 1, 0.25},
        NiceCase {0, 1, 0, 1, 0.2}, NiceCase {0, 7.3f, 0, 8, 2}, NiceCase {-3, 47, -10, 50, 10},
        NiceCase {0, 0.5f, 0, 0.5f, 0.1f}, NiceCase {0, 10, 0, 10, 2}, NiceCase {0, 12, 0, 20, 2.5},
        NiceCase {0, 100, 0, 110, 20}, NiceCase {-100, 0, -110, 0, 20}, NiceCase {5, 5, -1, 1, 2},
        NiceCase {3, 1, -1, 1, 2}));

TEST(NiceScaleWithoutRescale, KeepsMinAndMaxAndGivesTheStep)
{
    float min = 0;
    float max = 7.3f;
    float step = 0;
    ChartMod::NiceScale(min, max, step, false);
    EXPECT_FLOAT_EQ(min, 0);
    EXPECT_FLOAT_EQ(max, 7.3f);
    EXPECT_FLOAT_EQ(step, 2);
}

// Levels a text trace may carry: the axis comes back at once, finite and rising.
struct UnusableSpan
{
    // Goes into the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    float min;
    float max;
};

class ScalesWithNonFiniteSpans : public testing::TestWithParam<std::tuple<UnusableSpan, bool>>
{
};

TEST_P(ScalesWithNonFiniteSpans, NiceScaleReturnsAtOnceWithAFiniteAxis)
{
    const auto& [span, rescale] = GetParam();
    float min = 0;
    float max = 0;
    float step = 0;
    // The quickest of a few runs, so that a run the machine interrupted does not count.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Reset for every attempt, since a rescaling call overwrites both ends and the next run
        // would otherwise time an axis that is already usable.
        min = span.min;
        max = span.max;
        const auto started = std::chrono::steady_clock::now();
        ChartMod::NiceScale(min, max, step, rescale);
        quickest = std::min(quickest, std::chrono::steady_clock::now() - started);
    }
    EXPECT_LT(quickest, std::chrono::milliseconds(1));
    EXPECT_TRUE(std::isfinite(step) && step > 0) << step;
    // Without rescaling the ends stay as given, possibly infinite or NaN, so just the step can be
    // checked.
    if (rescale) {
        EXPECT_TRUE(std::isfinite(min) && std::isfinite(max) && min < max) << min << " to " << max;
    }
}

std::string spanName(const testing::TestParamInfo<std::tuple<UnusableSpan, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Rescaled" : "Kept");
}

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// Thirteen spans with and without rescaling make 26 tests. In PlusMinus3E38 both ends are finite
// but their difference, 6E38, overflows a float; a NaN end makes every ordered comparison false.
INSTANTIATE_TEST_SUITE_P(Spans, ScalesWithNonFiniteSpans,
    testing::Combine(
        testing::Values(UnusableSpan {"UpToInfinity", 0, Infinity},
            UnusableSpan {"FromMinusInfinity", -Infinity, 0},
            UnusableSpan {"BothInfinities", -Infinity, Infinity}, UnusableSpan {"NaNBottom", NotANumber, 1},
            UnusableSpan {"NaNTop", 0, NotANumber}, UnusableSpan {"Zero", 0, 0},
            UnusableSpan {"PlusMinus3E38", -3E38f, 3E38f}, UnusableSpan {"Reversed3E38", 3E38f, -3E38f},
            UnusableSpan {"ZeroTo3E38", 0, 3E38f}, UnusableSpan {"Minus3E38ToZero", -3E38f, 0},
            UnusableSpan {"ZeroToDenormal", 0, std::numeric_limits<float>::denorm_min()},
            UnusableSpan {"DenormalSpan", 1E-39f, 3E-39f},
            UnusableSpan {"SmallestNormalSpan", 0, std::numeric_limits<float>::min()}),
        testing::Bool()),
    spanName);

TEST_F(DrawHelpers, GetSlotExtentsIsInvalidOnAnEmptySlotAndOnEqualValues)
{
    float xMin = 1, xMax = 1, yMin = 1, yMax = 1;
    bool valid = true;
    core.GetSlotExtents(xMin, xMax, yMin, yMax, valid);
    EXPECT_TRUE(valid);
    EXPECT_FLOAT_EQ(xMin, 0);
    EXPECT_FLOAT_EQ(xMax, 21);

    core.ResizeSlot(0, 3);
    // All x values are equal, so the slot has no width and is reported invalid, yet the y extents
    // of 2 and 4 are still delivered.
    core.state().Trace_Slots[0].X = {5, 5, 5};
    core.state().Trace_Slots[0].Y = {2, 4, 3};
    core.GetSlotExtents(xMin, xMax, yMin, yMax, valid);
    EXPECT_FALSE(valid);
    EXPECT_FLOAT_EQ(yMin, 2);
    EXPECT_FLOAT_EQ(yMax, 4);

    // The vectors keep their three values: Count alone makes the slot empty, and the extents are
    // then set to 0.
    core.state().Trace_Slots[0].Count = 0;
    core.GetSlotExtents(xMin, xMax, yMin, yMax, valid);
    EXPECT_FALSE(valid);
    EXPECT_FLOAT_EQ(xMin, 0);
    EXPECT_FLOAT_EQ(yMax, 0);
}

} // namespace
