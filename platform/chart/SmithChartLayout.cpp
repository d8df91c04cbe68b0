#include "SmithChartLayout.h"

#include "ChartLayout.h"
#include "SmithChartModel.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace chart {
namespace smithlayout {

constexpr double Pad = 8.0;
constexpr double LegendSymbolWidth = 16.0;
// The whole chart: the unit circle with a small rim.
const QRectF FullView(-1.04, -1.04, 2.08, 2.08);

QStringList footerRowsOf(const SmithChartModel& model)
{
    int last = -1;
    for (int i = 0; i < SmithFooterLines; ++i) {
        if (!model.MultiBottomTitles[static_cast<std::size_t>(i)].isEmpty())
            last = i;
    }
    QStringList rows;
    for (int i = 0; i <= last; ++i)
        rows.append(model.MultiBottomTitles[static_cast<std::size_t>(i)]);
    return rows;
}

double legendWidth(const SmithChartModel& model)
{
    const QFontMetricsF metrics(ChartFonts::standard().text);
    double width = 0.0;
    for (const SmithLegendAnnotation& line : model.LegendAnnotations)
        width = std::max(width, metrics.horizontalAdvance(line.Text));
    return width > 0.0 ? width + LegendSymbolWidth + Pad : 0.0;
}

} // namespace smithlayout

std::optional<QPointF> reflectionOf(double r, double x)
{
    const double denominator = (r + 1.0) * (r + 1.0) + x * x;
    if (!std::isfinite(denominator) || denominator == 0.0)
        return std::nullopt;
    const QPointF gamma((r * r + x * x - 1.0) / denominator, 2.0 * x / denominator);
    if (!std::isfinite(gamma.x()) || !std::isfinite(gamma.y()))
        return std::nullopt;
    return gamma;
}

SmithChartLayout::SmithChartLayout(const SmithChartModel& model, const QRectF& area)
    : area_(area)
    , view_(model.zoomWindow().value_or(smithlayout::FullView))
    , footerRows_(smithlayout::footerRowsOf(model))
{
    using smithlayout::Pad;
    const ChartFonts& fonts = ChartFonts::standard();
    double top = area.top() + Pad;
    titleTop_ = top;
    if (!model.MainTitle.isEmpty())
        top += QFontMetricsF(fonts.title).lineSpacing();
    subtitleTop_ = top;
    if (!model.SubTitle.isEmpty())
        top += QFontMetricsF(fonts.subtitle).lineSpacing();
    top += Pad;

    footerTop_ = area.bottom() - Pad - footerRows_.size() * rowHeight();
    const double bottom = footerTop_ - Pad;

    legendRows_ = model.ShowAnnotations ? static_cast<int>(model.LegendAnnotations.size()) : 0;
    const double legendWidth = legendRows_ > 0 ? smithlayout::legendWidth(model) : 0.0;
    const double right = area.right() - Pad - legendWidth;

    // The view is square in the reflection plane, so the chart stays a circle.
    const double side = std::max(1.0, std::min(right - (area.left() + Pad), bottom - top));
    const double left = area.left() + Pad + std::max(0.0, (right - area.left() - Pad - side) / 2.0);
    plot_ = QRectF(left, top + std::max(0.0, (bottom - top - side) / 2.0), side, side);
    legend_ = QRectF(plot_.right() + Pad, plot_.center().y() - legendRows_ * rowHeight() / 2.0, legendWidth,
        legendRows_ * rowHeight());
}

double SmithChartLayout::rowHeight() const
{
    return QFontMetricsF(ChartFonts::standard().text).lineSpacing();
}

QPointF SmithChartLayout::reflectionToPixel(QPointF gamma) const
{
    const double side = std::max(view_.width(), view_.height());
    return QPointF(plot_.left() + (gamma.x() - view_.left()) / side * plot_.width(),
        plot_.bottom() - (gamma.y() - view_.top()) / side * plot_.height());
}

QPointF SmithChartLayout::pixelToReflection(QPointF pixel) const
{
    const double side = std::max(view_.width(), view_.height());
    return QPointF(view_.left() + (pixel.x() - plot_.left()) / plot_.width() * side,
        view_.top() + (plot_.bottom() - pixel.y()) / plot_.height() * side);
}

std::optional<QPointF> SmithChartLayout::impedanceToPixel(double r, double x) const
{
    const auto gamma = reflectionOf(r, x);
    if (!gamma)
        return std::nullopt;
    return reflectionToPixel(*gamma);
}

QRectF SmithChartLayout::chartCircle() const
{
    return QRectF(reflectionToPixel(QPointF(-1.0, 1.0)), reflectionToPixel(QPointF(1.0, -1.0)));
}

} // namespace chart
