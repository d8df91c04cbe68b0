/*
 * Checks the frequency computed for one point of a sweep, together with the step, which the call
 * takes by reference and may replace. The result also depends on the instrument family in public
 * header 0, which each case sets before the call.
 */
#include "KorvMath.h"
#include "TraceStore.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// stepAfter is what the caller's step must hold after the call: a zero or negative step becomes
// 0.1, others stay.
struct PointCase
{
    std::string name;
    qint16 family;
    double start;
    double stop;
    double step;
    qint16 n;
    qint16 index;
    double expected;
    double stepAfter;
};

class KorvMathSweepPoints : public testing::TestWithParam<PointCase>
{
protected:
    // The family lives in a global header, so it is put back for the tests that follow.
    void TearDown() override { Public_Trace_Header[0].InstrumentFamily = 0; }
};

// The plain position is start + index (stop - start) / (n - 1): 1000 to 1100 in 101 points puts
// index 37 at 1037. With families 17 and 23 and a step of 0.1, that on-grid point is expected one
// step higher, at 1037.1. A one-point sweep must give its start although n - 1 is zero.
TEST_P(KorvMathSweepPoints, SnapsThePointToTheStepGrid)
{
    const PointCase& c = GetParam();
    Public_Trace_Header[0].InstrumentFamily = c.family;
    // A local copy, because the row is const and the call writes to its step argument.
    double step = c.step;
    EXPECT_NEAR(KorvMath::SnapPointFrequency(c.start, c.stop, step, c.n, c.index), c.expected, 1e-9);
    EXPECT_EQ(step, c.stepAfter);
}

// 100..101 in 4 points at a 0.25 step: points 1 and 2 (100.333, 100.667) lie off the grid, under
// and over half a step; both stay where the sweep put them.
INSTANTIATE_TEST_SUITE_P(Sweeps, KorvMathSweepPoints,
    testing::Values(PointCase {"BelowHalfStepStays", 0, 100, 101, 0.25, 4, 1, 100 + 1.0 / 3, 0.25},
        PointCase {"AboveHalfStepStays", 0, 100, 101, 0.25, 4, 2, 100 + 2.0 / 3, 0.25},
        PointCase {"LastPointIsStop", 0, 100, 101, 0.25, 4, 3, 101, 0.25},
        PointCase {"OnGridStays", 0, 1000, 1100, 1, 101, 37, 1037, 1},
        PointCase {"ZeroStepBecomesTenth", 0, 1000, 1100, 0, 101, 37, 1037, 0.1},
        PointCase {"NegativeStepBecomesTenth", 0, 1000, 1100, -5, 101, 37, 1037, 0.1},
        PointCase {"FineStepAbove2147MHz", 0, 2400, 2500, 0.0001, 11, 5, 2450, 0.0001},
        PointCase {"FineStepOffGridAbove2147MHz", 0, 3000, 3000.00026, 0.0001, 2, 1, 3000.00026, 0.0001},
        PointCase {"StepFinerThanResolutionStays", 0, 100, 101, 1e-7, 3, 1, 100.5, 1e-7},
        PointCase {"OnePointSweepIsStart", 0, 100, 200, 1, 1, 0, 100, 1},
        PointCase {"GridFamilyTenthStepMovesUp", 17, 1000, 1100, 0.1, 101, 37, 1037.1, 0.1},
        PointCase {"GridFamilyZeroStepMovesUp", 23, 1000, 1100, 0, 101, 37, 1037.1, 0.1},
        PointCase {"GridFamilyOffGridStays", 23, 1000, 1000.15, 0.1, 2, 1, 1000.15, 0.1},
        PointCase {"GridFamilyOtherStepStays", 16, 1000, 1100, 0.2, 101, 37, 1037, 0.2},
        PointCase {"OtherFamilyTenthStepStays", 19, 1000, 1100, 0.1, 101, 37, 1037, 0.1}),
    [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

} // namespace
