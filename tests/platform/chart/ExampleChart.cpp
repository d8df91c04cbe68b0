/*
 * Computes a fixed set of traces and writes them to a chart together with titles, axes, limit and
 * marker lines, margin texts and setting lines. The two value functions are pure, so tests can
 * call them again to learn where a point must be drawn.
 */
#include "ExampleChart.h"

#include "ChartControl.h"
#include "ChartProperties.h"

#include <QString>

#include <cmath>

namespace example {

using namespace chart;

// Spreads the points evenly over the x axis, from 800 at point 0 to 1000 at the last one. The
// factor 200.0 keeps the division in floating point.
double x(int point)
{
    return 800.0 + point * 200.0 / (Points - 1);
}

// Each trace swings by 1.5 around its own level, and levels are 4.6 apart, so the bands never
// overlap. Subset 0 stays between -4.5 and -1.5, and subset 9 lies around -44.4, still inside the
// axis of -50 to 0.
double y(int subset, int point)
{
    return -3.0 - 4.6 * subset + 1.5 * std::sin(point / 40.0 + subset);
}

void fill(ChartControl& chart)
{
    // Red is in the lowest byte: 0x0000FF is drawn red and 0xFF0000 blue.
    const int colors[Subsets] = {
        0x008000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x000000, 0xFFFF00, 0x0040C0, 0x404080, 0x404000, 0x400040};
    chart.put(MainTitle, QStringLiteral("Return Loss"));
    chart.put(SubTitle, QStringLiteral("Antenna feed"));
    chart.put(XAxisLabel, QStringLiteral("Frequency (MHz)"));
    chart.put(YAxisLabel, QStringLiteral("dB"));
    chart.put(SubsetCount, Subsets);
    chart.put(PointsPerSubset, Points);
    chart.put(XScaleMode, 3);
    chart.put(XAxisMinimum, 800.0);
    chart.put(XAxisMaximum, 1000.0);
    chart.put(YScaleMode, 3);
    chart.put(ManualMinY, -50.0);
    chart.put(ManualMaxY, 0.0);
    for (int subset = 0; subset < Subsets; ++subset) {
        chart.put(SubsetColor, subset, colors[subset]);
        chart.put(SubsetLineType, subset, LineNormal);
        for (int point = 0; point < Points; ++point) {
            // Both ends of the range are empty points. They keep their x value and get the
            // empty-point marker as y.
            const bool empty = subset == EmptySubset && point >= EmptyFrom && point <= EmptyTo;
            chart.put(XValue, subset, point, x(point));
            chart.put(YValue, subset, point, empty ? DefaultEmptyPointValue : y(subset, point));
        }
    }
    chart.put(ShowHorzLineAnnotations, true);
    chart.put(HorzLineAnnotation, 0, LimitValue);
    chart.put(HorzLineAnnotationColor, 0, 0x0000FF);
    chart.put(HorzLineAnnotationType, 0, LineThin);
    chart.put(HorzLineAnnotationText, 0, QStringLiteral("Limit : -5.3"));
    chart.put(RightMarginReserve, QStringLiteral("reserve space AAAAA"));
    const QString marginTexts[] = {QStringLiteral("|LRef Level    "), QStringLiteral("|L10 dB/div    "),
        QStringLiteral("|LOffset 0 dB  ")};
    // Index 0 belongs to the limit line, so the margin texts take 1 to 3.
    for (int line = 0; line < 3; ++line) {
        chart.put(HorzLineAnnotation, line + 1, MarginTextY[line]);
        chart.put(HorzLineAnnotationType, line + 1, LineTextOnly);
        chart.put(HorzLineAnnotationText, line + 1, marginTexts[line]);
    }
    chart.put(ShowVertLineAnnotations, true);
    chart.put(VertLineAnnotation, MarkerLine, MarkerX);
    chart.put(VertLineAnnotationColor, MarkerLine, 0xFF0000);
    chart.put(VertLineAnnotationType, MarkerLine, LineDashDot);
    chart.put(VertLineAnnotationText, MarkerLine, QStringLiteral("M4"));
    // A bar separates columns, so a leading or trailing one leaves the outer column empty.
    const QString settingLines[] = {
        QStringLiteral("Model: Demo|Serial #: 00001234|Date: 02/03/2024"),
        QStringLiteral("CAL: ON(COAX)|Resolution: 550|Smoothing: 0"),
        QStringLiteral("Start: 800 MHz|Stop: 1000 MHz|"),
        QStringLiteral("Operator: Field crew"),
        QStringLiteral("|Ambient 21 C|Bias Tee: Off"),
    };
    for (int line = 0; line < 5; ++line)
        chart.put(SettingLine, line, settingLines[line]);
    chart.put(PEactions, ActionRebuild);
}

} // namespace example
