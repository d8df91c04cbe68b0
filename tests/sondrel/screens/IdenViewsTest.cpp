/*
 * Checks what each iDEN view draws, both alone and as a tile: grid columns, traces, ratio cells,
 * readouts and constellation dots. The tests show a view alone first, and most then set
 * DemodStatus to 0 and redraw, which turns the same record into the tiles. Alone, a view draws in
 * idenbox; as tiles, the views go to idenbox, idenbox1, idenbox2 and idenbox3. Labels and cells
 * are looked up on the holder, in its own coordinates.
 */
#include "IdenScreenTest.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

class IdenViews : public IdenScreenTest
{
protected:
    // The ratio cells' texts and places on the holder, in drawing order, at the cells' height.
    // The tiles' cells stand right of the label of every span.
    std::vector<std::pair<QString, QPointF>> cellsAt(double y, qint32 colour, double rightOf = 0) const
    {
        std::vector<std::pair<QString, QPointF>> cells;
        for (const Primitive& p : holder.primitives()) {
            // The Y must match exactly, and a text that starts right at rightOf is left out.
            if (p.kind == Primitive::Kind::Text && p.from.y() == y && p.color == colour
                && p.from.x() > rightOf)
                cells.emplace_back(p.text, p.from);
        }
        return cells;
    }
};

// A span in kHz with the grid columns it must give, in the X units of the trace, and the number of
// ratio cells in the tile.
struct AcprGridCase
{
    qint16 span;
    std::vector<double> lines;
    int tileCells;
};

class IdenViewsAcprGrid : public IdenViews, public testing::WithParamInterface<AcprGridCase>
{
};

TEST_P(IdenViewsAcprGrid, TheColumnsFollowTheSpanInBothPresentations)
{
    const AcprGridCase& c = GetParam();
    show(0, idenfixtures::SingleView);
    record.ACPRFrequencySpan = c.span;
    redraw();
    EXPECT_EQ(verticalGrid(boxes.idenbox), c.lines);
    EXPECT_EQ(horizontalGrid(boxes.idenbox).size(), 11u);
    EXPECT_EQ(traceOf(boxes.idenbox).size(), 400u) << "the trace whatever the span";

    record.DemodStatus = 0;
    redraw();
    EXPECT_EQ(verticalGrid(boxes.idenbox1), c.lines);
    // Black cells right of 300 only, which leaves out the span labels printed on the same row.
    EXPECT_EQ(int(cellsAt(185, 0, 300).size()), c.tileCells) << testsupport::joined(texts(holder));
    EXPECT_EQ(text(holder, QStringLiteral("ACPR (dB)")) != nullptr, c.tileCells > 0);
}

// The first line lies left of the trace's start, and the gaps between the others hold the cells:
// 100 has lines at 50, 150, 250 and 350, so three cells; 50 has 100 and 300, so one. The spans 0
// and 150 have no layout and give neither lines nor cells.
INSTANTIATE_TEST_SUITE_P(Spans, IdenViewsAcprGrid,
    testing::Values(AcprGridCase {200, {-25, 25, 75, 125, 175, 225, 275, 325, 375}, 7},
        AcprGridCase {100, {-55, 50, 150, 250, 350}, 3}, AcprGridCase {50, {-100, 100, 300}, 1},
        AcprGridCase {0, {}, 0}, AcprGridCase {150, {}, 0}));

TEST_F(IdenViews, ASpanOfAHundredShowsTheThreeMiddleRatiosUnderTheirColumns)
{
    show(0, idenfixtures::SingleView, 100);
    EXPECT_EQ(cellsAt(345, Blue),
        (std::vector<std::pair<QString, QPointF>> {{QStringLiteral("-48.0"), QPointF(175, 345)},
            {QStringLiteral("0.0"), QPointF(300, 345)}, {QStringLiteral("-47.2"), QPointF(405, 345)}}));
    // Each cell starts between two of these lines: 175 between 135 and 248, 300 between 248 and
    // 360, 405 between 360 and 472.
    for (double x : {135, 248, 360, 472})
        EXPECT_TRUE(hasLine(holder, QPointF(x, 335), QPointF(x, 380))) << x;

    // Alone the cells are blue at Y 345; in the tile the same three ratios are black at Y 185.
    record.DemodStatus = 0;
    redraw();
    EXPECT_EQ(cellsAt(185, 0, 300),
        (std::vector<std::pair<QString, QPointF>> {{QStringLiteral("-48.0"), QPointF(350, 185)},
            {QStringLiteral("0.0"), QPointF(400, 185)}, {QStringLiteral("-47.2"), QPointF(460, 185)}}));
}

TEST_F(IdenViews, TheSubcarrierAndPowerTimeColumnsStandBetweenTheirOuterLines)
{
    show(1, idenfixtures::SingleView);
    // Lines every 90 units from -67; the first lies outside the axis, which starts at 0.
    EXPECT_EQ(verticalGrid(boxes.idenbox), (std::vector<double> {-67, 23, 113, 203, 293, 383}));
    const std::vector<Primitive> trace = traceOf(boxes.idenbox);
    // 401 levels, at X 0 to 400, joined by 400 segments.
    ASSERT_EQ(trace.size(), 400u);
    EXPECT_EQ(trace.front().from, QPointF(0, record.SpectrumPower[0]));
    EXPECT_EQ(trace.back().to, QPointF(400, record.SpectrumPower[400]));

    show(3, idenfixtures::SingleView);
    // Lines every 60 units from -37. The seven from 23 to 383 match the seven time labels, so 60
    // units stand for 15 ms; the outer two, -37 and 443, lie beyond the trace.
    EXPECT_EQ(verticalGrid(boxes.idenbox), (std::vector<double> {-37, 23, 83, 143, 203, 263, 323, 383, 443}));
    EXPECT_EQ(horizontalGrid(boxes.idenbox).size(), 11u);
    // A strip one unit high picks out the row of time labels at Y 336.
    EXPECT_EQ(textsIn(holder, QRectF(100, 336, 401, 1)),
        (QStringList {"0(ms)", "15", "30", "45", "60", "75", "90"}));

    record.DemodStatus = 0;
    redraw();
    EXPECT_EQ(
        verticalGrid(boxes.idenbox2), (std::vector<double> {-37, 23, 83, 143, 203, 263, 323, 383, 443}));
    EXPECT_EQ(textsIn(holder, QRectF(50, 446, 196, 1)),
        (QStringList {"0(ms)", "15", "30", "45", "60", "75", "90"}));
}

struct ReadoutCase
{
    qint16 onOff;
    float sqe;
    qint16 duty;
    const char* onOffText;
    const char* sqeText;
    const char* dutyText;
};

class IdenViewsPowerTimeReadouts : public IdenViews, public testing::WithParamInterface<ReadoutCase>
{
};

TEST_P(IdenViewsPowerTimeReadouts, ReadoutsOfTheSlots)
{
    const ReadoutCase& c = GetParam();
    show(3, idenfixtures::SingleView);
    record.OnOffRatio = c.onOff;
    record.DemodSQE = c.sqe;
    record.AverageDutyCycle = c.duty;
    redraw();
    // The lambda returns nothing, so a failed assertion ends this one lookup and the other
    // readouts are still checked. The texts within a case differ from each other, so the first
    // match is the right one.
    const auto at = [&](const char* shown, QPointF place) {
        const Primitive* p = text(holder, QLatin1String(shown));
        ASSERT_NE(p, nullptr) << shown << ": " << testsupport::joined(texts(holder));
        EXPECT_EQ(p->from, place) << shown;
        EXPECT_EQ(p->color, Blue) << shown;
    };
    at(c.onOffText, QPointF(500, 444));
    at(c.sqeText, QPointF(472, 424));
    at(c.dutyText, QPointF(490, 464));
    // The cases leave these three fields alone, so the fixture's values must show every time.
    at("-21.5", QPointF(91, 424));
    at("-18.2", QPointF(162, 444));
    at("-37", QPointF(105, 464));
}

// Unlike the panel, this view prints a ratio of 12 as 12.0 and gives N/A only for 0. The SQE drops
// a leading zero (.25) but keeps one decimal (12.0), and a negative duty cycle is printed as it
// is, over 12.
INSTANTIATE_TEST_SUITE_P(Values, IdenViewsPowerTimeReadouts,
    testing::Values(ReadoutCase {0, 0.25f, -3, "N/A", ".25", "-3/12"},
        ReadoutCase {12, 0.5f, 6, "12.0", ".5", "6/12"}, ReadoutCase {7, 12.0f, 12, "7.0", "12.0", "12/12"}));

TEST_F(IdenViews, TheConstellationIsColouredBySymbolKindAroundTheOffsetGrid)
{
    show(2, idenfixtures::SingleView);
    const std::vector<Primitive> dots = dotsOf(boxes.idenbox);
    ASSERT_EQ(dots.size(), 240u);
    for (int k = 0; k < 240; ++k) {
        // The array holds pairs, X at 2k and Y at 2k + 1, and each dot is drawn 10 units further
        // along both axes.
        const QPointF expected(
            record.DemodConstellation[2 * k] + 10.0, record.DemodConstellation[2 * k + 1] + 10.0);
        ASSERT_EQ(dots[k].from, expected) << k;
    }
    // The numbers halved here are array indices: 244 is the X of dot 122.
    EXPECT_EQ(dots[244 / 2].color, Blue) << "sync";
    EXPECT_EQ(dots[258 / 2].color, Red) << "pilot";
    EXPECT_EQ(dots[266 / 2].color, Yellow) << "traffic";
    EXPECT_EQ(dots[250 / 2].color, Yellow) << "no pilot between 234 and 258";
    // Where a symbol could count as both kinds, sync wins.
    EXPECT_EQ(dots[122 / 2].color, Blue) << "sync, not pilot";
    EXPECT_EQ(dots[370 / 2].color, Red);
    int sync = 0;
    int pilot = 0;
    for (const Primitive& dot : dots) {
        sync += dot.color == Blue ? 1 : 0;
        pilot += dot.color == Red ? 1 : 0;
    }
    EXPECT_EQ(sync, 12);
    // With the 12 sync dots this leaves 200 of the 240 for traffic.
    EXPECT_EQ(pilot, 28);
    // Lines every 2000 units, shifted by 50; the first, -5950, lies outside the axis of -5000 to
    // 5000.
    const std::vector<double> lines {-5950, -3950, -1950, 50, 2050, 4050};
    EXPECT_EQ(verticalGrid(boxes.idenbox), lines);
    EXPECT_EQ(horizontalGrid(boxes.idenbox), lines);
    EXPECT_DOUBLE_EQ(boxes.idenbox.scaleTop(), -5000) << "the quadrature axis grows downward";
    EXPECT_DOUBLE_EQ(boxes.idenbox.scaleHeight(), 10000);

    record.DemodStatus = 0;
    redraw();
    EXPECT_EQ(dotsOf(boxes.idenbox3).size(), 240u);
    EXPECT_EQ(verticalGrid(boxes.idenbox3), lines);
}

TEST_F(IdenViews, TheDemodulationReadoutsAndLegend)
{
    show(2, idenfixtures::SingleView);
    const struct
    {
        // The match is exact: SubCh1 EVM: has no trailing blank here, while the panel's label has
        // one.
        const char* shown;
        double x;
        double y;
    } placed[] = {{"= Pilot", 30, 345}, {"= Sync", 30, 365}, {"= Traffic", 30, 385}, {"Ch Pwr(dBm):", 6, 424},
        {"SubCh1 EVM:", 190, 444}, {"Phase Noise(deg):", 6, 464}, {"-21.5", 91, 424}, {"25.0", 292, 424},
        {"4.1", 480, 424}, {"-37.0", 91, 444}, {"2", 292, 444}, {"4", 480, 444}, {"3", 129, 464}};
    for (const auto& p : placed) {
        const Primitive* shown = text(holder, QLatin1String(p.shown));
        ASSERT_NE(shown, nullptr) << p.shown;
        EXPECT_EQ(shown->from, QPointF(p.x, p.y)) << p.shown;
    }
}

TEST_F(IdenViews, ValuesThatAreNotFiniteDrawNoSegmentOrDot)
{
    show(1, idenfixtures::FullDemodulation);
    record.SpectrumPower[10] = std::numeric_limits<float>::quiet_NaN();
    record.DemodConstellation[7] = std::numeric_limits<float>::infinity();
    redraw();
    // Point 10 ends one segment and starts the next, so a single NaN costs two of the 400.
    EXPECT_EQ(traceOf(boxes.idenbox).size(), 398u);
    // Index 7 is the Y of dot 3; one bad coordinate drops the whole dot.
    EXPECT_EQ(dotsOf(boxes.idenbox3).size(), 239u);
}

} // namespace
