#include "ChartLayout.h"

#include "AnnotationPlaces.h"
#include "ChartModel.h"
#include "ChartProperties.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {
namespace {

// A legend row's line sample and the gap after it, at the normal text size.
constexpr double LegendSampleWidth = 24.0;
constexpr double LegendSampleGap = 6.0;
// A pixel of rounding that a size at exactly half the area may lose.
constexpr double HalfTolerance = 0.5;
const QString LeftOutMark = QStringLiteral(" \u2026");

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

// The widest text the right margin shows, in its font.
double widestMarginText(const ChartModel& model, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    for (const QVariant& entry : model.entries(HorzLineAnnotationText)) {
        if (isMarginText(entry.toString()))
            widest = std::max(widest, metrics.horizontalAdvance(shownMarginText(entry.toString())));
    }
    return widest;
}

bool anyElided(const QList<RowText>& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [](const RowText& text) { return text.elided(); });
}

void dropTrailingEmptyRows(QStringList& rows)
{
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
}

} // namespace

ChartLayout::ChartLayout(const ChartModel& model, const QRectF& area, const LayoutRules& rules)
    : axes_(axesOf(model))
    , area_(area)
    , rules_(rules)
    , noteShare_(std::clamp(model.integer(AnnotationTextSize), 50, 200))
    , allLegendRows_(rowsOf(model, LegendAnnotationText))
    , allSettingRows_(rowsOf(model, SettingLine))
{
    Texts texts {model.text(MainTitle), model.text(SubTitle), model.text(XAxisLabel), model.text(YAxisLabel),
        model.text(RightMarginReserve)};
    // The fewest legend columns that hold the whole chart at a text size, with the setting rows
    // in the blocks given and the plot keeping the share given; the texts inside the plot with it,
    // or, where none of the arrangements holds them, without them.
    const auto fitsWith = [&](int pixels, int settingColumns, double share, bool withPlotTexts) {
        plotShare_ = share;
        for (int columns = 1;; ++columns) {
            arrange(model, texts, pixels, columns, settingColumns);
            if (wholeFits(model, withPlotTexts))
                return true;
            if (columns >= allLegendRows_.size() || columns >= legendColumnsAcross())
                return false;
        }
    };
    // The largest text size that holds the whole chart with the plot at half; at the floor, the
    // setting rows in blocks side by side, then, where the surface allows it, a smaller plot.
    const int pixels = fittingTextSize(
        rules.textFloor, [&](int textPixels) { return fitsWith(textPixels, 1, HalfPlotShare, true); });
    if (fitsWith(pixels, 1, HalfPlotShare, true))
        return;
    const int blocksAcross = settingColumnsAcross();
    QList<double> shares {HalfPlotShare};
    if (rules.leastPlotShare < HalfPlotShare)
        shares.append(rules.leastPlotShare);
    const auto fitsInBlocks = [&](bool withPlotTexts) {
        for (const double share : shares) {
            for (int blocks = share < HalfPlotShare ? 1 : 2; blocks <= blocksAcross; ++blocks) {
                if (fitsWith(pixels, blocks, share, withPlotTexts))
                    return true;
            }
        }
        return false;
    };
    if (fitsInBlocks(true))
        return;
    // The rows fit, the texts inside the plot not whole: they take what room the plot has.
    if (fitsWith(pixels, 1, HalfPlotShare, false) || fitsInBlocks(false)) {
        plotTextsFit(model);
        return;
    }

    // Too small for the whole chart even at the floor: rows go from the last until the plot
    // keeps its least share, then the titles.
    plotShare_ = rules.leastPlotShare;
    const int columns = legendColumnsAcross();
    // The setting rows in the blocks that leave the plot the most height.
    int settingColumns = 1;
    double lowestTop = -std::numeric_limits<double>::infinity();
    for (int blocks = 1; blocks <= blocksAcross; ++blocks) {
        arrange(model, texts, pixels, columns, blocks);
        if (settingLinesTop_ > lowestTop) {
            lowestTop = settingLinesTop_;
            settingColumns = blocks;
        }
    }
    arrange(model, texts, pixels, columns, settingColumns);
    const QStringList settingAll = allSettingRows_;
    const QStringList legendAll = allLegendRows_;
    QStringList settingRows = settingAll;
    QStringList legendRows = legendAll;
    // The last title shown tells that rows were left out: it stays.
    const auto lastTitleMarked = [&texts, this] {
        return rowsLeftOut_
            && int(!texts.title.isEmpty()) + int(!texts.subtitle.isEmpty()) + int(!texts.xLabel.isEmpty())
            == 1;
    };
    while (!keepsShareOfHeight()) {
        if (!settingRows.isEmpty())
            settingRows.removeLast();
        else if (!legendRows.isEmpty())
            legendRows.removeLast();
        else if (lastTitleMarked())
            break;
        else if (!texts.subtitle.isEmpty())
            texts.subtitle.clear();
        else if (!texts.xLabel.isEmpty())
            texts.xLabel.clear();
        else if (!texts.title.isEmpty())
            texts.title.clear();
        else
            break;
        dropTrailingEmptyRows(settingRows);
        dropTrailingEmptyRows(legendRows);
        rowsLeftOut_ = settingRows.size() < settingAll.size() || legendRows.size() < legendAll.size();
        allSettingRows_ = settingRows;
        allLegendRows_ = legendRows;
        // The last row shown tells that more is there: with no row left, the text above them.
        if (rowsLeftOut_ && !settingRows.isEmpty())
            allSettingRows_.last() += LeftOutMark;
        else if (rowsLeftOut_ && !legendRows.isEmpty())
            allLegendRows_.last() += LeftOutMark;
        else if (rowsLeftOut_)
            texts.leftOutMark = true;
        arrange(model, texts, pixels, columns, settingColumns);
    }
    plotTextsFit(model);
}

void ChartLayout::arrange(
    const ChartModel& model, const Texts& texts, int textPixels, int legendColumns, int settingColumns)
{
    fonts_ = ChartFonts::atTextSize(textPixels);
    noteFont_ = fonts_.text;
    noteFont_.setPixelSize(std::max(rules_.textFloor, textPixels * noteShare_ / 100));
    legendColumns_ = std::max(1, legendColumns);
    settingColumns_ = std::max(1, settingColumns);
    settingRows_ = allSettingRows_;
    legendRows_ = allLegendRows_;
    const double space = pad();
    const QFontMetricsF titleMetrics(fonts_.title);
    const QFontMetricsF subtitleMetrics(fonts_.subtitle);
    const QFontMetricsF axisMetrics(fonts_.axis);

    // A title or label wider than the area would be cut at both ends.
    const double across = area_.width() - 2.0 * space;
    const auto fitting = [across](const QString& text, const QFontMetricsF& metrics) {
        return metrics.horizontalAdvance(text) <= across ? text : QString();
    };
    QString title = fitting(texts.title, titleMetrics);
    QString subtitle = fitting(texts.subtitle, subtitleMetrics);
    QString xLabel = fitting(texts.xLabel, axisMetrics);
    if (texts.leftOutMark) {
        const auto mark = [&fitting](QString& text, const QFontMetricsF& metrics) {
            text = fitting(text + LeftOutMark, metrics);
        };
        if (!xLabel.isEmpty())
            mark(xLabel, axisMetrics);
        else if (!subtitle.isEmpty())
            mark(subtitle, subtitleMetrics);
        else if (!title.isEmpty())
            mark(title, titleMetrics);
    }

    double top = area_.top() + space;
    titleTop_ = top;
    if (!title.isEmpty())
        top += titleMetrics.lineSpacing();
    title_ = {title, QRectF(area_.left(), titleTop_, area_.width(), top - titleTop_)};
    subtitleTop_ = top;
    if (!subtitle.isEmpty())
        top += subtitleMetrics.lineSpacing();
    subtitle_ = {subtitle, QRectF(area_.left(), subtitleTop_, area_.width(), top - subtitleTop_)};
    top += space;

    const qsizetype legendLines = (legendRows_.size() + legendColumns_ - 1) / legendColumns_;
    double bottom = area_.bottom() - space;
    settingLines_ = wrappedRows(settingRows_, settingColumnWidth(), fonts_.text);
    settingLinesTop_ = bottom - settingLinesPerColumn() * rowHeight();
    legendTop_ = settingLinesTop_ - legendLines * rowHeight();
    xLabelTop_ = legendTop_;
    if (!xLabel.isEmpty())
        xLabelTop_ -= axisMetrics.lineSpacing();
    bottom = xLabelTop_ - axisMetrics.lineSpacing() - tickLabelGap();

    double labelWidth = 0.0;
    for (const double value : axes_.y.majorTicks())
        labelWidth = std::max(labelWidth, axisMetrics.horizontalAdvance(axes_.y.label(value)));
    double left = area_.left() + space + labelWidth + TickLength + 2.0;
    if (!texts.yLabel.isEmpty())
        left += axisMetrics.lineSpacing();

    double lastXLabel = 0.0;
    for (const double value : axes_.x.majorTicks())
        lastXLabel = std::max(lastXLabel, axisMetrics.horizontalAdvance(axes_.x.label(value)));
    double right = area_.right() - std::max(2.0 * space, lastXLabel / 2.0 + space);
    if (!texts.reserve.isEmpty()) {
        // The reserve keeps its width while the plot keeps half the area's; narrower, it keeps
        // what the margin's texts need, and the plot takes the rest, down to its share.
        const double wanted = QFontMetricsF(fonts_.margin).horizontalAdvance(texts.reserve);
        const double besideHalf = right - space - left - area_.width() * HalfPlotShare;
        const double spare = right - space - left - area_.width() * plotShare_;
        const double needed = widestMarginText(model, fonts_.margin);
        const double reserve
            = spare >= needed ? std::min(wanted, std::max(besideHalf, needed)) : std::max(0.0, spare);
        right -= reserve + space;
    }

    // A very small area still gets a plot of one pixel, so the conversions stay defined.
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1.0), std::max(bottom, top + 1.0)));

    // The x label stands centred under the plot, moved inside the area where the plot is narrower.
    xLabel_ = {};
    if (!xLabel.isEmpty()) {
        const double width = axisMetrics.horizontalAdvance(xLabel);
        const double labelLeft = std::clamp(plot_.center().x() - width / 2.0, area_.left() + space,
            std::max(area_.left() + space, area_.right() - space - width));
        xLabel_ = {xLabel, QRectF(labelLeft, xLabelTop_, width, axisMetrics.lineSpacing())};
    }
    // The y label is written upward along the plot, when the plot is tall enough to hold it.
    yLabel_ = {};
    const double yLabelLength = axisMetrics.horizontalAdvance(texts.yLabel);
    if (!texts.yLabel.isEmpty() && yLabelLength <= plot_.height()) {
        yLabel_ = {texts.yLabel,
            QRectF(area_.left() + space, plot_.center().y() - yLabelLength / 2.0, axisMetrics.lineSpacing(),
                yLabelLength)};
    }
}

bool ChartLayout::keepsShareOfHeight() const
{
    return plot_.height() >= area_.height() * plotShare_ - HalfTolerance;
}

bool ChartLayout::plotTextsFit(const ChartModel& model)
{
    if (plotTextsWhole(model, *this))
        return true;
    // At the floor the notes give up their own larger size, down to the floor, before any text
    // inside the plot goes; none holding them, they stay at the floor.
    if (textPixels() > rules_.textFloor)
        return false;
    for (int pixels = noteFont_.pixelSize() - 1; pixels >= rules_.textFloor; --pixels) {
        noteFont_.setPixelSize(pixels);
        if (plotTextsWhole(model, *this))
            return true;
    }
    return false;
}

bool ChartLayout::wholeFits(const ChartModel& model, bool withPlotTexts)
{
    if (!keepsShareOfHeight() || plot_.width() < area_.width() * plotShare_ - HalfTolerance)
        return false;
    const auto shown = [&model](int property, const PlacedTitle& placed) {
        return model.text(property).isEmpty() || !placed.text.isEmpty();
    };
    if (!shown(MainTitle, title_) || !shown(SubTitle, subtitle_) || !shown(XAxisLabel, xLabel_)
        || !shown(YAxisLabel, yLabel_))
        return false;
    if (anyElided(settingTexts()) || anyElided(legendTexts()))
        return false;
    const QList<PlacedNote> margin = marginTexts(model, *this);
    if (std::any_of(margin.cbegin(), margin.cend(), [](const PlacedNote& row) { return row.text.elided(); }))
        return false;
    return !withPlotTexts || plotTextsFit(model);
}

double ChartLayout::pad() const
{
    return Pad * textPixels() / NormalTextPixels;
}

double ChartLayout::legendSampleWidth() const
{
    return LegendSampleWidth * textPixels() / NormalTextPixels;
}

double ChartLayout::legendSampleGap() const
{
    return LegendSampleGap * textPixels() / NormalTextPixels;
}

QList<RowText> ChartLayout::settingTexts() const
{
    const double width = settingColumnWidth();
    const qsizetype perColumn = settingLinesPerColumn();
    QList<RowText> texts;
    for (int column = 0; column < settingColumns_; ++column) {
        texts += columnRowTexts(settingLines_.mid(column * perColumn, perColumn),
            QRectF(area_.left() + pad() + column * (width + settingColumnGap()), settingLinesTop_, width,
                rowHeight()),
            fonts_.text);
    }
    return texts;
}

double ChartLayout::settingColumnGap() const
{
    return 2.0 * pad();
}

double ChartLayout::settingColumnWidth() const
{
    const double across = area_.width() - 2.0 * pad() - (settingColumns_ - 1) * settingColumnGap();
    return std::max(0.0, across / settingColumns_);
}

qsizetype ChartLayout::settingLinesPerColumn() const
{
    return (settingLines_.size() + settingColumns_ - 1) / settingColumns_;
}

int ChartLayout::settingColumnsAcross() const
{
    // Columns no narrower than the widest text of a setting row, which would be shortened there.
    const double widest = std::ceil(widestColumnText(allSettingRows_, fonts_.text));
    const double across = area_.width() - 2.0 * pad() + settingColumnGap();
    const auto fitting = static_cast<qsizetype>(std::floor(across / (widest + settingColumnGap())));
    return static_cast<int>(
        std::clamp<qsizetype>(fitting, 1, std::max<qsizetype>(1, allSettingRows_.size())));
}

double ChartLayout::legendColumnWidth() const
{
    const QFontMetricsF metrics(fonts_.text);
    double widest = 0.0;
    for (const QString& row : allLegendRows_)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    // A pixel more than the widest, so that no column is shortened by rounding.
    return legendSampleWidth() + legendSampleGap() + std::ceil(widest) + 1.0 + 2.0 * pad();
}

double ChartLayout::legendLeft() const
{
    // Under the plot; from the area's padding where one column would be too narrow there.
    const double underPlot = plot_.left();
    return area_.right() + pad() - underPlot >= legendColumnWidth() ? underPlot : area_.left() + pad();
}

int ChartLayout::legendColumnsAcross() const
{
    const double room = area_.right() + pad() - legendLeft();
    return std::max(1, static_cast<int>(std::floor(room / legendColumnWidth())));
}

QList<RowText> ChartLayout::legendTexts() const
{
    const double columnWidth = legendColumnWidth();
    const double textOffset = legendSampleWidth() + legendSampleGap();
    QList<RowText> texts;
    for (int index = 0; index < legendRows_.size(); ++index) {
        const int column = index % legendColumns_;
        const int line = index / legendColumns_;
        const double left = legendLeft() + column * columnWidth + textOffset;
        // The last column reaches the area's padding; the others end before the next one.
        const double right = column == legendColumns_ - 1 ? area_.right() - pad()
                                                          : left - textOffset + columnWidth - 2.0 * pad();
        texts.append(fittedText(legendRows_.at(index),
            QRectF(left, legendTop_ + line * rowHeight(), std::max(0.0, right - left), rowHeight()),
            fonts_.text, Qt::AlignLeft));
    }
    return texts;
}

double ChartLayout::tickLabelGap() const
{
    // Below the tick, and below the lowest y label, which stands centred on the plot's bottom.
    return std::max(TickLength, QFontMetricsF(fonts_.axis).lineSpacing() / 2.0);
}

double ChartLayout::xTickLabelTop() const
{
    return plot_.bottom() + tickLabelGap();
}

double ChartLayout::rowHeight() const
{
    return QFontMetricsF(fonts_.text).lineSpacing();
}

double ChartLayout::rightMarginLeft() const
{
    return plot_.right() + pad();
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
