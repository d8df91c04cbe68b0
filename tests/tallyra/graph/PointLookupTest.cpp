/*
 * Checks the lookup between a trace's x values and its point numbers, in both directions.
 * storeWith fills one slot of a GraphTraceStore with x values and a point count, and the lookups
 * then read that slot. The parameterised cases fix which point an x gives on even, uneven, falling
 * and single-point traces. The other tests cover slots, points and point counts outside the store,
 * which must give 0 or an index within it.
 */
#include <GraphTraceStore.h>
#include <PointLookup.h>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct LookupCase
{
    std::vector<double> xs;
    double x;
    qint16 point;
};

// Reads the last x, so every case needs at least one value.
void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.xs.size() << " points up to " << c.xs.back() << ", x " << c.x;
}

// Fills just the given slot and its point count. The slot must exist and xs must not hold more
// values than the store has points, because neither is checked here.
std::unique_ptr<GraphTraceStore> storeWith(const std::vector<double>& xs, int slot = 0)
{
    auto store = std::make_unique<GraphTraceStore>();
    store->Local_Trace_Header[slot].NumPoints = static_cast<qint16>(xs.size());
    for (std::size_t p = 0; p < xs.size(); ++p)
        store->Local_Trace_Freq[slot][p] = xs[p];
    return store;
}

class PointLookupByX : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(PointLookupByX, FindsThePointFromTheEvenEstimateAndItsUpperNeighbour)
{
    const LookupCase& c = GetParam();
    const auto store = storeWith(c.xs);
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 0, c.x), c.point);
}

const std::vector<double> Tens {100, 110, 120, 130, 140};
const std::vector<double> Eleven {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> Wide {0, 1, 2, 3, 40};
// In the uneven traces an estimate spread evenly from first to last x misses the nearest point.
// For x 6.5 here it is 6.5 / 10 * 3 = 1.95, so point 2, but the upper neighbour at 10 is nearer
// than the 2 there, which gives 3.
const std::vector<double> LastFar {0, 1, 2, 10};
const std::vector<double> FirstFar {0, 9, 10, 11};
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Halves go to the even point: 125 on Tens is 2.5 steps and gives 2, while 135 is 3.5 and gives 4.
// The lower neighbour is not tried: 8 on FirstFar gives point 2 at 10, though point 1 at 9 is
// nearer. Values beyond the ends give the end points and NaN gives 0. On the falling trace 35
// gives the last point and 10 the first.
INSTANTIATE_TEST_SUITE_P(PointLookup, PointLookupByX,
    ::testing::Values(LookupCase {Tens, 126, 3}, LookupCase {Tens, 140, 4}, LookupCase {Tens, 150, 4},
        LookupCase {Tens, 90, 0}, LookupCase {Tens, NaN, 0}, LookupCase {Tens, 125, 2},
        LookupCase {Tens, 135, 4}, LookupCase {Wide, 14, 2}, LookupCase {Eleven, 12, 10},
        LookupCase {Eleven, -3, 0}, LookupCase {Eleven, 0, 0}, LookupCase {Eleven, 2.4, 2},
        LookupCase {Eleven, 2.6, 3}, LookupCase {Eleven, 2.5, 2}, LookupCase {Eleven, 3.5, 4},
        LookupCase {LastFar, 2.2, 2}, LookupCase {LastFar, 6.5, 3}, LookupCase {FirstFar, 8, 2},
        LookupCase {{5}, 7, 0}, LookupCase {{5}, 3, 0}, LookupCase {{40, 30, 20}, 35, 2},
        LookupCase {{40, 30, 20}, 10, 0}));

TEST(PointLookup, GivesTheXOfAPointInsideTheTraceOnly)
{
    const auto store = storeWith(Tens);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 0, 4), 140.0);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 0, 0), 100.0);
    // A point or slot out of range answers 0.0, which is also a possible x, so a caller cannot
    // tell an error from the value alone.
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 0, -1), 0.0);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 0, 5), 0.0);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 10, 1), 0.0);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, -1, 1), 0.0);
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 10, 126), 0);
}

TEST(PointLookup, BadPointCountsGiveAnIndexInsideTheStore)
{
    auto store = storeWith(Tens, 3);
    store->Local_Trace_Header[3].NumPoints = 0;
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 3, 126), 0);
    store->Local_Trace_Header[3].NumPoints = -5;
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 3, 126), 0);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 3, 0), 0.0);

    // A header claiming 600 points is read on the 550 points the store holds.
    for (int p = 0; p < TracePoints; ++p)
        store->Local_Trace_Freq[3][p] = p;
    store->Local_Trace_Header[3].NumPoints = 600;
    // With the count held to 550 points, an x beyond the end gives 549 and not 599.
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 3, 1000), TracePoints - 1);
    EXPECT_EQ(PointLookup::GetArrayPointGivenPEGraphFreq(*store, 3, 300.2), 300);
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 3, 549), 549.0);
    // Point 580 lies within the claimed 600 but beyond the 550 stored, so it counts as outside.
    EXPECT_EQ(PointLookup::GetFreqGivenArrayPoint(*store, 3, 580), 0.0);
}

} // namespace
