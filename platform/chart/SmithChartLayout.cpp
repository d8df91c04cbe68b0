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

QFont legendFontOf(const SmithChartModel& model)
{
    QFont font = ChartFonts::standard().text;
    font.setPixelSize(std::max(
        1, static_cast<int>(std::lround(font.pixelSize() * std::clamp(model.FontSizeLegendCntl, 0.8, 2.0)))));
    return font;
}

double legendWidth(const SmithChartModel& model, const QFont& font)
{
    const QFontMetricsF metrics(font);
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
    , legendFont_(smithlayout::legendFontOf(model))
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
    for (const SmithLegendAnnotation& line : model.LegendAnnotations)
        legendTextsFull_.append(line.Text);
    const double legendWidth = legendRows_ > 0 ? smithlayout::legendWidth(model, legendFont_) : 0.0;
    const double legendHeight = legendRows_ * rowHeight();
    const double inner = area.width() - 2.0 * Pad;

    // The view is square in the reflection plane, so the chart stays a circle. The circle keeps
    // at least half the area's smaller side: a legend beside it that would leave less goes under
    // it, or, where there is no room under it either, is narrowed and its lines shortened.
    const double height = bottom - top;
    const double least = std::min(std::min(area.width(), area.height()) / 2.0, height);
    const double legendHeightUnder = legendHeight > 0.0 ? legendHeight + Pad : 0.0;
    const bool under = legendRows_ > 0 && std::min(inner - legendWidth, height) < least
        && std::min(inner, height - legendHeightUnder) >= least;
    const double besideWidth = std::max(0.0, std::min(legendWidth, inner - least));
    const double side = std::max(
        1.0, under ? std::min(inner, height - legendHeightUnder) : std::min(inner - besideWidth, height));
    if (under) {
        const double left = area.left() + Pad + std::max(0.0, (inner - side) / 2.0);
        const double free = bottom - top - side - legendHeight - Pad;
        plot_ = QRectF(left, top + std::max(0.0, free / 2.0), side, side);
        legend_ = QRectF(area.left() + Pad, plot_.bottom() + Pad, inner, legendHeight);
    } else {
        const double right = area.right() - Pad - besideWidth;
        const double left = area.left() + Pad + std::max(0.0, (right - area.left() - Pad - side) / 2.0);
        plot_ = QRectF(left, top + std::max(0.0, (bottom - top - side) / 2.0), side, side);
        legend_ = QRectF(plot_.right() + Pad, plot_.center().y() - legendHeight / 2.0,
            std::max(0.0, std::min(besideWidth, area.right() - Pad - plot_.right() - Pad)), legendHeight);
    }
}

QList<RowText> SmithChartLayout::legendTexts() const
{
    QList<RowText> texts;
    for (int row = 0; row < legendRows_; ++row) {
        const QRectF line(legend_.left() + smithlayout::LegendSymbolWidth, legend_.top() + row * rowHeight(),
            std::max(0.0, legend_.width() - smithlayout::LegendSymbolWidth), rowHeight());
        texts.append(fittedText(legendTextsFull_.value(row), line, legendFont_, Qt::AlignLeft));
    }
    return texts;
}

QList<RowText> SmithChartLayout::footerTexts() const
{
    using smithlayout::Pad;
    return columnRowTexts(footerRows_,
        QRectF(area_.left() + Pad, footerTop_, area_.width() - 2.0 * Pad, rowHeight()),
        ChartFonts::standard().text);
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
