/*
 * Checks the window weighting that is applied in place to a trace of decibel values. One table
 * compares the weighted points of each window type with worked values and expects no message. The
 * other passes point counts that do not fit the array and expects a refusal, one error box and
 * untouched data.
 */
#include "KorvMath.h"
#include "MessageBox.h"
#include "UiService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct WindowCase
{
    std::string name;
    qint16 windowType;
    std::vector<double> input;
    std::vector<double> expected;
};

class KorvMathDtfWindow : public testing::TestWithParam<WindowCase>
{
};

// Values below -60 are raised to -60 even by the rectangular window, while values above zero pass
// unchanged; an unknown type behaves as rectangular.
TEST_P(KorvMathDtfWindow, WeightsEveryPointInDecibels)
{
    const WindowCase& c = GetParam();
    ui::ScriptedUi user;
    // The call overwrites its array, and the row is const, so it works on a copy.
    std::vector<double> data = c.input;
    EXPECT_TRUE(KorvMath::ApplyDtfWindow(static_cast<qint16>(data.size()), data, c.windowType));
    ASSERT_EQ(data.size(), c.expected.size());
    // In the nominal row the point at i = 2 rises from -20 to about -14.70, a weight of roughly
    // 1.84.
    for (std::size_t i = 0; i < data.size(); ++i)
        EXPECT_NEAR(data[i], c.expected[i], 1e-9) << "point " << i;
    EXPECT_TRUE(user.messages().isEmpty());
}

// Four points of -20 dB: the weights at i = 0..3 are (a0 - a1 + a2 - a3) / a0, 1 - a2/a0
// (cos t = 0), (a0 + a1 + a2 + a3) / a0 = 1 / a0 and again 1 - a2/a0; each adds 20 log10(w).
INSTANTIATE_TEST_SUITE_P(Types, KorvMathDtfWindow,
    testing::Values(WindowCase {"RectangularKeepsValuesAboveTheFloor", KorvMath::DTF_WINDOW_RECTANGULAR,
                        {-10, -60, -80, 0, 3}, {-10, -60, -60, 0, 3}},
        WindowCase {"UnknownTypeIsRectangular", 7, {-10, -75}, {-10, -60}},
        WindowCase {"NominalSideLobe", KorvMath::DTF_WINDOW_NOMINAL_SIDE_LOBE, {-20, -20, -20, -20},
            {-35.91728071304688, -20, -14.703671334611638, -20}},
        WindowCase {"LowSideLobe", KorvMath::DTF_WINDOW_LOW_SIDE_LOBE, {-20, -20, -20, -20},
            {-58.72760728756597, -21.80010754358248, -12.531528888136247, -21.800107543587686}},
        WindowCase {"MinimumSideLobeFloorsTheEdge", KorvMath::DTF_WINDOW_MIN_SIDE_LOBE, {-20, -20, -20, -20},
            {-60, -24.347851105401155, -11.095838194840976, -24.34785110540865}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// The count is kept apart from the array size so that the two can disagree.
struct RefusedCase
{
    std::string name;
    qint16 n;
    std::size_t arraySize;
};

class KorvMathDtfWindowRefusal : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(KorvMathDtfWindowRefusal, ShowsTheErrorOnceAndLeavesTheData)
{
    const RefusedCase& c = GetParam();
    ui::ScriptedUi user;
    // -80 lies below the -60 floor, so even a pass that only applied the floor before refusing
    // would show up as a change.
    std::vector<double> data(c.arraySize, -80);
    EXPECT_FALSE(KorvMath::ApplyDtfWindow(c.n, data, KorvMath::DTF_WINDOW_NOMINAL_SIDE_LOBE));
    EXPECT_EQ(data, std::vector<double>(c.arraySize, -80));
    // Stops here on an empty list, since front() below needs an element.
    ASSERT_EQ(user.messages().size(), 1);
    const ui::ShownMessage& shown = user.messages().front();
    EXPECT_EQ(shown.text, QStringLiteral("Error applying DTF-Windowing factors#"));
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_EQ(shown.buttons, ui::vbOKOnly);
    EXPECT_EQ(shown.icon, ui::vbNoIcon);
}

INSTANTIATE_TEST_SUITE_P(BadInput, KorvMathDtfWindowRefusal,
    testing::Values(RefusedCase {"NoPoints", 0, 4}, RefusedCase {"NegativeCount", -3, 4},
        RefusedCase {"ArrayShorterThanCount", 5, 3}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

} // namespace
