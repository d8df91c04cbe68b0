/*
 * Lays out a chart for every pairing of an axis span with a width and checks that its tick labels
 * keep apart. SetUp fills the model from the span, and the test adds the width when it makes the
 * layout. It also checks that x labels stand on grid lines and that a given step is used
 * unchanged.
 */
#include "AxisLabels.h"

#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace chart;

namespace {

// An axis as a trace window sets it: manual limits and, where the window gives one, its grid step.
struct SpanCase
{
    const char* name;
    double from;
    double to;
    double major; // 0: the chart chooses
};

const SpanCase Spans[] = {
    {"ReturnLossSweep", 1000, 2000, 100},
    {"SpectrumSpan", 100, 200, 10},
    {"NarrowSpan", 1850.2, 1910.5, 0},
    {"WideSpan", 25, 4000, 0},
    {"FineStep", 880, 960, 2},
    {"Distance", 0, 100, 10},
};

class AxisLabelsFit : public testing::TestWithParam<std::tuple<SpanCase, int>>
{
protected:
    void SetUp() override
    {
        const SpanCase& span = std::get<0>(GetParam());
        model.put(MainTitle, QStringLiteral("Return Loss"));
        model.put(XAxisLabel, QStringLiteral("Frequency (MHz)"));
        model.put(XScaleMode, 3);
        model.put(XAxisMinimum, span.from);
        model.put(XAxisMaximum, span.to);
        model.put(YScaleMode, 3);
        model.put(ManualMinY, -100.0);
        model.put(ManualMaxY, 0.0);
        // With a step of 0 the grid stays automatic. Otherwise the minor step is a fifth of the
        // major one, such as 20 for 100.
        if (span.major > 0) {
            model.put(XGridManual, true);
            model.put(XGridMajorSpacing, span.major);
            model.put(XGridMinorSpacing, span.major / 5);
        }
    }

    // Only neighbours in the list are compared, which relies on the labels coming in axis order.
    // An empty list fails, since it would otherwise pass unnoticed.
    static void expectApart(const QList<TickLabel>& labels)
    {
        ASSERT_FALSE(labels.isEmpty());
        for (qsizetype i = 1; i < labels.size(); ++i)
            EXPECT_FALSE(labels[i - 1].rect.intersects(labels[i].rect))
                << labels[i - 1].text.toStdString() << " meets " << labels[i].text.toStdString();
    }

    ChartModel model;
};

TEST_P(AxisLabelsFit, NoTwoTickLabelsMeetAndTheGridKeepsItsStep)
{
    const auto& [span, width] = GetParam();
    const ChartLayout layout(model, QRectF(0, 0, width, width * 0.75));
    const AxisScale& x = layout.axes().x;
    if (span.major > 0) {
        EXPECT_DOUBLE_EQ(x.major, span.major);
        // Both ends carry a line, hence the + 1: 1000 to 2000 by 100 gives 11, and 880 to 960 by 2
        // gives 41. Rounding absorbs a quotient that is slightly off a whole number.
        EXPECT_EQ(x.majorTicks().size(), std::lround((span.to - span.from) / span.major) + 1);
    }
    const QList<TickLabel> xLabels = xTickLabels(layout);
    expectApart(xLabels);
    expectApart(yTickLabels(layout));
    for (const TickLabel& label : xLabels)
        EXPECT_TRUE(x.majorTicks().contains(label.value)) << "a label stands only on a grid line";
    // Narrower or denser charts may leave labels out, so only these must have them all. The 11
    // lines of ReturnLossSweep still qualify; the 41 of FineStep do not.
    if (width >= 1000 && x.majorTicks().size() <= 11) {
        EXPECT_EQ(xLabels.size(), x.majorTicks().size()) << "a wide chart labels every grid line";
    }
}

// Six spans by eight widths make 48 tests, with names such as ReturnLossSweep_200.
INSTANTIATE_TEST_SUITE_P(Widths, AxisLabelsFit,
    testing::Combine(testing::ValuesIn(Spans), testing::Values(200, 300, 400, 600, 800, 1000, 1200, 1600)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
    });

} // namespace
