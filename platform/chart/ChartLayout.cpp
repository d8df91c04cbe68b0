#include "ChartLayout.h"

#include "ChartModel.h"
#include "ChartProperties.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

namespace chart {
namespace {

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QStringList rowsOf(const ChartModel& model, int property)
{
    const auto& entries = model.entries(property);
    int last = -1;
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
        if (!entry.value().toString().isEmpty())
            last = entry.key();
    }
    QStringList rows;
    for (int index = 0; index <= last; ++index)
        rows.append(entries.value(index).toString());
    return rows;
}

} // namespace

const ChartFonts& ChartFonts::standard()
{
    static const ChartFonts fonts = [] {
        const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        return ChartFonts {sized(base, 18, true), sized(base, 14), sized(base, 12), sized(base, 12),
            sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), 12)};
    }();
    return fonts;
}

ChartLayout::ChartLayout(const ChartModel& model, const QRectF& area)
    : axes_(axesOf(model))
    , area_(area)
    , legendRows_(rowsOf(model, LegendAnnotationText))
    , settingRows_(rowsOf(model, SettingLine))
{
    const ChartFonts& font = fonts();
    const QFontMetricsF titleMetrics(font.title);
    const QFontMetricsF subtitleMetrics(font.subtitle);
    const QFontMetricsF axisMetrics(font.axis);

    // A title or label wider than the area would be cut at both ends.
    const double across = area.width() - 2.0 * Pad;
    const auto fitting = [across](const QString& text, const QFontMetricsF& metrics) {
        return metrics.horizontalAdvance(text) <= across ? text : QString();
    };
    QString title = fitting(model.text(MainTitle), titleMetrics);
    QString subtitle = fitting(model.text(SubTitle), subtitleMetrics);
    QString xLabel = fitting(model.text(XAxisLabel), axisMetrics);
    const auto plotHeight = [&] {
        const double above = 2.0 * Pad + (title.isEmpty() ? 0.0 : titleMetrics.lineSpacing())
            + (subtitle.isEmpty() ? 0.0 : subtitleMetrics.lineSpacing());
        const double below = Pad + double(settingRows_.size() + legendRows_.size()) * rowHeight()
            + (xLabel.isEmpty() ? 0.0 : axisMetrics.lineSpacing()) + axisMetrics.lineSpacing()
            + tickLabelGap();
        return area.height() - above - below;
    };
    while (plotHeight() < MinPlotHeight) {
        if (!settingRows_.isEmpty())
            settingRows_.removeLast();
        else if (!legendRows_.isEmpty())
            legendRows_.removeLast();
        else if (!subtitle.isEmpty())
            subtitle.clear();
        else if (!xLabel.isEmpty())
            xLabel.clear();
        else if (!title.isEmpty())
            title.clear();
        else
            break;
    }

    double top = area.top() + Pad;
    titleTop_ = top;
    if (!title.isEmpty())
        top += titleMetrics.lineSpacing();
    title_ = {title, QRectF(area.left(), titleTop_, area.width(), top - titleTop_)};
    subtitleTop_ = top;
    if (!subtitle.isEmpty())
        top += subtitleMetrics.lineSpacing();
    subtitle_ = {subtitle, QRectF(area.left(), subtitleTop_, area.width(), top - subtitleTop_)};
    top += Pad;

    double bottom = area.bottom() - Pad;
    settingLinesTop_ = bottom - settingRows_.size() * rowHeight();
    legendTop_ = settingLinesTop_ - legendRows_.size() * rowHeight();
    xLabelTop_ = legendTop_;
    if (!xLabel.isEmpty())
        xLabelTop_ -= axisMetrics.lineSpacing();
    bottom = xLabelTop_ - axisMetrics.lineSpacing() - tickLabelGap();

    double labelWidth = 0.0;
    for (const double value : axes_.y.majorTicks())
        labelWidth = std::max(labelWidth, axisMetrics.horizontalAdvance(axes_.y.label(value)));
    double left = area.left() + Pad + labelWidth + TickLength + 2.0;
    if (!model.text(YAxisLabel).isEmpty())
        left += axisMetrics.lineSpacing();

    double lastXLabel = 0.0;
    for (const double value : axes_.x.majorTicks())
        lastXLabel = std::max(lastXLabel, axisMetrics.horizontalAdvance(axes_.x.label(value)));
    double right = area.right() - std::max(2.0 * Pad, lastXLabel / 2.0 + Pad);
    const QString reserve = model.text(RightMarginReserve);
    if (!reserve.isEmpty())
        right -= QFontMetricsF(font.margin).horizontalAdvance(reserve) + Pad;

    // A very small area still gets a plot of one pixel, so the conversions stay defined.
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1.0), std::max(bottom, top + 1.0)));

    // The x label stands centred under the plot, moved inside the area where the plot is narrower.
    if (!xLabel.isEmpty()) {
        const double width = axisMetrics.horizontalAdvance(xLabel);
        const double left = std::clamp(plot_.center().x() - width / 2.0, area.left() + Pad,
            std::max(area.left() + Pad, area.right() - Pad - width));
        xLabel_ = {xLabel, QRectF(left, xLabelTop_, width, axisMetrics.lineSpacing())};
    }
    // The y label is written upward along the plot, when the plot is tall enough to hold it.
    const QString yLabel = model.text(YAxisLabel);
    const double yLabelLength = axisMetrics.horizontalAdvance(yLabel);
    if (!yLabel.isEmpty() && yLabelLength <= plot_.height()) {
        yLabel_ = {yLabel,
            QRectF(area.left() + Pad, plot_.center().y() - yLabelLength / 2.0, axisMetrics.lineSpacing(),
                yLabelLength)};
    }
}

QList<RowText> ChartLayout::settingTexts() const
{
    return columnRowTexts(settingRows_,
        QRectF(area_.left() + Pad, settingLinesTop_, area_.width() - 2.0 * Pad, rowHeight()), fonts().text);
}

QList<RowText> ChartLayout::legendTexts() const
{
    const double left = plot_.left() + LegendSampleWidth + LegendSampleGap;
    const double width = std::max(0.0, area_.right() - Pad - left);
    QList<RowText> texts;
    for (int row = 0; row < legendRows_.size(); ++row) {
        texts.append(fittedText(legendRows_.at(row),
            QRectF(left, legendTop_ + row * rowHeight(), width, rowHeight()), fonts().text, Qt::AlignLeft));
    }
    return texts;
}

double ChartLayout::tickLabelGap() const
{
    // Below the tick, and below the lowest y label, which stands centred on the plot's bottom.
    return std::max(TickLength, QFontMetricsF(fonts().axis).lineSpacing() / 2.0);
}

double ChartLayout::xTickLabelTop() const
{
    return plot_.bottom() + tickLabelGap();
}

double ChartLayout::rowHeight() const
{
    return QFontMetricsF(fonts().text).lineSpacing();
}

double ChartLayout::rightMarginLeft() const
{
    return plot_.right() + Pad;
}

double ChartLayout::xToPixel(double x) const
{
    return plot_.left() + (x - axes_.x.from) / (axes_.x.to - axes_.x.from) * plot_.width();
}

double ChartLayout::yToPixel(double y) const
{
    return plot_.bottom() - (y - axes_.y.from) / (axes_.y.to - axes_.y.from) * plot_.height();
}

double ChartLayout::pixelToX(double pixel) const
{
    return axes_.x.from + (pixel - plot_.left()) / plot_.width() * (axes_.x.to - axes_.x.from);
}

double ChartLayout::pixelToY(double pixel) const
{
    return axes_.y.from + (plot_.bottom() - pixel) / plot_.height() * (axes_.y.to - axes_.y.from);
}

} // namespace chart
