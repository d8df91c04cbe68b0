/*
 * Feeds axis scaling with spans that ordinary arithmetic handles badly: infinite, NaN, zero,
 * reversed, huge or tiny. Each span reaches the model as manual limits, as a zoom window or as
 * trace values, and axesOf then turns the model into an x and a y scale. The scales must be
 * finite, give a bounded number of ticks with labels, and be computed within a millisecond, which
 * also catches tick loops that run far too long.
 */
#include "ChartScale.h"

#include "ChartModel.h"
#include "ChartProperties.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace chart;

namespace {

// Ends of an axis that a trace's values or a window's limits can give.
struct UnusableSpan
{
    // Becomes part of the test name, so it may hold only letters and digits.
    const char* name;
    double from;
    double to;
};

// Where the axis gets its ends from. The order matters, because caseName uses the numeric value as
// an index into its list of names.
enum class Source
{
    ManualLimits,
    ZoomWindow,
    TraceValues,
};

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

class ScalesWithNonFiniteSpans : public testing::TestWithParam<std::tuple<UnusableSpan, Source>>
{
protected:
    // Builds one subset of two points. The points hold the span's ends whatever the source is, and
    // for TraceValues they are all that is set, so the scale modes keep their defaults.
    ChartModel modelOf(const UnusableSpan& span, Source source) const
    {
        ChartModel model;
        model.put(SubsetCount, 1);
        model.put(PointsPerSubset, 2);
        if (source == Source::ManualLimits) {
            model.put(XScaleMode, 3);
            model.put(XAxisMinimum, span.from);
            model.put(XAxisMaximum, span.to);
            model.put(YScaleMode, 3);
            model.put(ManualMinY, span.from);
            model.put(ManualMaxY, span.to);
        } else if (source == Source::ZoomWindow) {
            model.put(Zoomed, true);
            model.put(ZoomMinX, span.from);
            model.put(ZoomMaxX, span.to);
            model.put(ZoomMinY, span.from);
            model.put(ZoomMaxY, span.to);
        }
        const double values[] = {span.from, span.to};
        for (int point = 0; point < 2; ++point) {
            model.put(XValue, 0, point, values[point]);
            model.put(YValue, 0, point, values[point]);
        }
        return model;
    }
};

// The conditions under which a scale can be drawn. The major step must be above zero for ticks to
// advance, and the cap of 1001 minor ticks keeps an extreme span from producing an endless list.
void expectUsable(const AxisScale& scale)
{
    EXPECT_TRUE(std::isfinite(scale.from) && std::isfinite(scale.to)) << scale.from << " to " << scale.to;
    EXPECT_TRUE(std::isfinite(scale.major) && scale.major > 0) << scale.major;
    EXPECT_LE(scale.minorTicks().size(), 1001);
    for (double tick : scale.majorTicks())
        EXPECT_FALSE(scale.label(tick).isEmpty());
}

// Joins span and source into a unique name, for example "Zero" and ZoomWindow into "ZeroZoomed".
std::string caseName(const testing::TestParamInfo<std::tuple<UnusableSpan, Source>>& info)
{
    const char* const sources[] = {"Manual", "Zoomed", "Data"};
    return std::string(std::get<0>(info.param).name) + sources[int(std::get<1>(info.param))];
}

// The quickest of a few runs, so that a run the machine interrupted does not count.
template<typename Run> std::chrono::steady_clock::duration quickest(Run run)
{
    // Starts at the largest duration, so the first run always replaces it.
    auto best = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto started = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::steady_clock::now() - started);
    }
    return best;
}

TEST_P(ScalesWithNonFiniteSpans, AxesTicksAndLabelsComeBackAtOnce)
{
    const auto& [span, source] = GetParam();
    const ChartModel model = modelOf(span, source);
    // Declared outside the timed lambda so that the scales of the last run can be checked
    // afterwards.
    ChartAxes axes;
    const auto took = quickest([&] {
        axes = axesOf(model);
        for (const AxisScale* scale : {&axes.x, &axes.y}) {
            for (double tick : scale->majorTicks())
                static_cast<void>(scale->label(tick));
            static_cast<void>(scale->minorTicks());
        }
        // Passes the raw difference, which may be NaN, negative or zero, or overflow to infinity
        // as for the largest doubles. The spacing must be above zero even then.
        static_cast<void>(niceSpacing(span.to - span.from));
    });
    EXPECT_LT(took, std::chrono::milliseconds(1));
    expectUsable(axes.x);
    expectUsable(axes.y);
    EXPECT_GT(niceSpacing(span.to - span.from), 0.0);
}

// Twelve spans with three sources give 36 cases. The difference of 6E38 between the 3E38 ends
// exceeds the range of a float but not of a double. Near 1E10 neighbouring doubles are about
// 1.9E-6 apart, so the span of 1E-5 has room for only about five distinct steps.
INSTANTIATE_TEST_SUITE_P(Spans, ScalesWithNonFiniteSpans,
    testing::Combine(testing::Values(UnusableSpan {"UpToInfinity", 0, Infinity},
                         UnusableSpan {"FromMinusInfinity", -Infinity, 0},
                         UnusableSpan {"BothInfinities", -Infinity, Infinity},
                         UnusableSpan {"NaNBottom", NotANumber, 1}, UnusableSpan {"NaNTop", 0, NotANumber},
                         UnusableSpan {"Zero", 0, 0}, UnusableSpan {"PlusMinus3E38", -3E38, 3E38},
                         UnusableSpan {"Reversed3E38", 3E38, -3E38}, UnusableSpan {"ZeroTo3E38", 0, 3E38},
                         UnusableSpan {"PlusMinusLargestDouble", -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::max()},
                         UnusableSpan {"ZeroToDenormal", 0, std::numeric_limits<double>::denorm_min()},
                         UnusableSpan {"TinySpanFarFromZero", 1E10, 1E10 + 1E-5}),
        testing::Values(Source::ManualLimits, Source::ZoomWindow, Source::TraceValues)),
    caseName);

} // namespace
