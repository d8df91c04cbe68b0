/*
 * Finds a place for each part of a Smith chart by trial: the constructor arranges everything at
 * one text size, checks whether it fits, and tries again with smaller texts, a smaller circle or
 * fewer rows. Each trial overwrites the same members, so the accessors give the arrangement made
 * last. The legend, footer and note texts are worked out from those members on each call. The
 * pixel mappings rest on the plot square and the view, and everything drawn on the reflection
 * plane goes through them.
 */
#include "SmithChartLayout.h"

#include "ChartColor.h"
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

// Blank rows between filled ones keep their place and those after the last filled one go: "A", "",
// "B", "" gives three rows.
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

// The factor is held to 0.8 to 2.0 before it is applied: a text of 12 pixels gives 18 at 1.5 and
// 24 at 5. The floor is applied last, so a small factor can't go below it.
QFont legendFontOf(const SmithChartModel& model, const QFont& text, int floor)
{
    QFont font = text;
    font.setPixelSize(std::max(floor,
        static_cast<int>(std::lround(font.pixelSize() * std::clamp(model.FontSizeLegendCntl, 0.8, 2.0)))));
    return font;
}

// Measures all the model's lines, even when fewer are shown, so the width doesn't jump as lines
// are left out. With a widest line of 50.3 and a pad of 8 it is 51 + 1 + 16 + 8 = 76. It is 0 when
// no line has text.
double legendWidth(const SmithChartModel& model, const QFont& font, double pad)
{
    const QFontMetricsF metrics(font);
    double width = 0.0;
    for (const SmithLegendAnnotation& line : model.LegendAnnotations)
        width = std::max(width, metrics.horizontalAdvance(line.Text));
    // A pixel more than the widest line, so that none is shortened by rounding.
    return width > 0.0 ? std::ceil(width) + 1.0 + LegendSymbolWidth + pad : 0.0;
}

} // namespace smithlayout

std::optional<QPointF> reflectionOf(double r, double x)
{
    // The squared length of z + 1, from multiplying numerator and denominator by its conjugate.
    // For r = 0, x = 1 it is 2 and the result is (0, 1), the top of the unit circle. At r = -1, x
    // = 0 it is zero and the point has no place.
    const double denominator = (r + 1.0) * (r + 1.0) + x * x;
    if (!std::isfinite(denominator) || denominator == 0.0)
        return std::nullopt;
    const QPointF gamma((r * r + x * x - 1.0) / denominator, 2.0 * x / denominator);
    // A denominator just above zero can still make the quotient overflow.
    if (!std::isfinite(gamma.x()) || !std::isfinite(gamma.y()))
        return std::nullopt;
    return gamma;
}

SmithChartLayout::SmithChartLayout(const SmithChartModel& model, const QRectF& area, const LayoutRules& rules)
    : area_(area)
    , rules_(rules)
    , view_(model.zoomWindow().value_or(smithlayout::FullView))
    , footerRows_(smithlayout::footerRowsOf(model))
    , title_(model.MainTitle)
    , subtitle_(model.SubTitle)
{
    // With annotations off no legend line is laid out, so the circle gets that room.
    const qsizetype allLines
        = model.ShowAnnotations ? static_cast<qsizetype>(model.LegendAnnotations.size()) : 0;
    // The trial leaves its result in the members, which wholeFits then reads.
    const auto fitsAt = [&](int pixels) {
        arrange(model, pixels, allLines);
        return wholeFits();
    };
    const int pixels = fittingTextSize(rules.textFloor, fitsAt);
    // Arranged once more for the size chosen, since the members hold whichever size was tried
    // last.
    if (fitsAt(pixels))
        return;
    // At the floor the circle gives up space down to the rules' least share.
    plotShare_ = rules.leastPlotShare;
    if (fitsAt(pixels))
        return;
    // Too small at the floor: footer rows go from the last while the circle has less than its
    // least share, then the subtitle and the title; then legend lines while they do not fit
    // beside it. The last one shown ends in "…".
    const QString mark = QStringLiteral(" \u2026");
    const qsizetype allRows = footerRows_.size();
    // The half pixel allows for rounding in the sums that lead to the plot's width.
    const auto circleKept = [this] { return plot_.width() >= leastSide() - 0.5; };
    // The last title shown tells that rows were left out: it stays.
    const auto lastTitleMarked = [this, allRows] {
        // True once a row is gone and exactly one title is left, which then has to carry the mark.
        // A chart that had no footer rows may lose both titles.
        return footerRows_.size() < allRows && int(!title_.isEmpty()) + int(!subtitle_.isEmpty()) == 1;
    };
    // Each pass takes away one row or title, so the loop ends even when the circle never reaches
    // its least side.
    while (!circleKept() && (!footerRows_.isEmpty() || !subtitle_.isEmpty() || !title_.isEmpty())) {
        if (footerRows_.isEmpty() && lastTitleMarked())
            break;
        if (!footerRows_.isEmpty())
            footerRows_.removeLast();
        else if (!subtitle_.isEmpty())
            subtitle_.clear();
        else
            title_.clear();
        arrange(model, pixels, allLines);
    }
    if (footerRows_.size() < allRows) {
        QString& last = !footerRows_.isEmpty() ? footerRows_.last()
            : !subtitle_.isEmpty()             ? subtitle_
                                               : title_;
        if (!last.isEmpty())
            last += mark;
        // The mark makes the last row longer and may wrap it onto a further line, so all heights
        // are worked out again.
        arrange(model, pixels, allLines);
    }
    qsizetype lines = allLines;
    // Leaving out lines makes the legend lower; at zero lines it is gone and the loop stops.
    while (lines > 0 && legend_.bottom() > footerTop_)
        arrange(model, pixels, --lines);
    // Added after the last arrange, because arrange refills this list from the model.
    if (lines > 0 && lines < allLines)
        legendTextsFull_.last() += mark;
}

// Places everything for one text size: titles down from the top, footer up from the bottom, circle
// and legend in the band between. The fonts come first, as the pad and the row heights are
// measured from them. It also reads title_, subtitle_, footerRows_ and plotShare_, so after a
// change to one of these it must run again.
void SmithChartLayout::arrange(const SmithChartModel& model, int textPixels, qsizetype legendLines)
{
    fonts_ = ChartFonts::atTextSize(textPixels);
    legendFont_ = smithlayout::legendFontOf(model, fonts_.text, rules_.textFloor);
    const double pad = this->pad();
    double top = area_.top() + pad;
    titleTop_ = top;
    // An empty title takes no height, so the subtitle moves up into its place.
    if (!title_.isEmpty())
        top += QFontMetricsF(fonts_.title).lineSpacing();
    subtitleTop_ = top;
    if (!subtitle_.isEmpty())
        top += QFontMetricsF(fonts_.subtitle).lineSpacing();
    titlesBottom_ = top;
    top += pad;

    // Wrapped before footerTop_ is set, because the number of lines after wrapping gives the
    // footer's height.
    footerLines_ = wrappedRows(footerRows_, area_.width() - 2.0 * pad, fonts_.text);
    footerTop_ = area_.bottom() - pad - footerLines_.size() * rowHeight();
    const double bottom = footerTop_ - pad;

    legendRows_ = static_cast<int>(legendLines);
    legendTextsFull_.clear();
    for (int row = 0; row < legendRows_; ++row)
        legendTextsFull_.append(model.LegendAnnotations[static_cast<std::size_t>(row)].Text);
    const double legendWidth = legendRows_ > 0 ? smithlayout::legendWidth(model, legendFont_, pad) : 0.0;
    const double legendHeight = legendRows_ * legendRowHeight();
    const double inner = area_.width() - 2.0 * pad;

    // The view is square in the reflection plane, so the chart stays a circle. The circle keeps
    // at least half the area's smaller side: a legend beside it that would leave less goes under
    // it, or, where there is no room under it either, is narrowed and its lines shortened.
    const double height = bottom - top;
    // A band lower than the least side can't hold such a circle, so its height is then all that is
    // asked for.
    const double least = std::min(leastSide(), height);
    const double legendHeightUnder = legendHeight > 0.0 ? legendHeight + pad : 0.0;
    // With inner = 284, height = 400, least = 150, a legend 160 wide and 60 high and a pad of 8:
    // beside it the circle would get 124, under it min(284, 400 - 68) = 284, so the legend goes
    // under.
    const bool under = legendRows_ > 0 && std::min(inner - legendWidth, height) < least
        && std::min(inner, height - legendHeightUnder) >= least;
    // Where the legend must stay beside the circle, it gets at most what the least side leaves;
    // legendTexts then shortens the lines.
    const double besideWidth = std::max(0.0, std::min(legendWidth, inner - least));
    // At least 1, because pixelToReflection divides by the plot's width and height.
    const double side = std::max(
        1.0, under ? std::min(inner, height - legendHeightUnder) : std::min(inner - besideWidth, height));
    if (under) {
        const double left = area_.left() + pad + std::max(0.0, (inner - side) / 2.0);
        // Half of the height left over goes above the circle, so circle and legend stand centred
        // as one block.
        const double free = bottom - top - side - legendHeight - pad;
        plot_ = QRectF(left, top + std::max(0.0, free / 2.0), side, side);
        legend_ = QRectF(area_.left() + pad, plot_.bottom() + pad, inner, legendHeight);
    } else {
        const double right = area_.right() - pad - besideWidth;
        const double left = area_.left() + pad + std::max(0.0, (right - area_.left() - pad - side) / 2.0);
        plot_ = QRectF(left, top + std::max(0.0, (bottom - top - side) / 2.0), side, side);
        // Centred beside the circle, and between the titles and the footer.
        const double legendTop
            = std::clamp(plot_.center().y() - legendHeight / 2.0, top, std::max(top, bottom - legendHeight));
        // The legend's width already holds one pad for the gap. Where the circle reaches up to the
        // legend's share, that pad is taken off again here so the legend ends inside the area's
        // padding.
        legend_ = QRectF(plot_.right() + pad, legendTop,
            std::max(0.0, std::min(besideWidth, area_.right() - pad - plot_.right() - pad)), legendHeight);
    }
}

// The constructor lowers plotShare_ from half to the rules' least share, which loosens the tests
// built on this without changing them.
double SmithChartLayout::leastSide() const
{
    return std::min(area_.width(), area_.height()) * plotShare_;
}

// A shortened text counts as not fitting, so smaller sizes are tried before any text loses
// letters.
bool SmithChartLayout::wholeFits() const
{
    if (plot_.width() < leastSide() - 0.5 || legend_.top() < subtitleTop_ || legend_.bottom() > footerTop_)
        return false;
    const auto elided = [](const QList<RowText>& texts) {
        return std::any_of(texts.cbegin(), texts.cend(), [](const RowText& text) { return text.elided(); });
    };
    return !elided(legendTexts()) && !elided(footerTexts());
}

// Grows with the text: at twice the normal text size it is 16.
double SmithChartLayout::pad() const
{
    return smithlayout::Pad * fonts_.text.pixelSize() / NormalTextPixels;
}

// A legend font smaller than the text still gets a full text row.
double SmithChartLayout::legendRowHeight() const
{
    return std::max(rowHeight(), QFontMetricsF(legendFont_).lineSpacing());
}

// Places the texts in the model's order: one placed earlier keeps its place and later ones make
// way. A note with no text, no finite place or a point too far off the plot is skipped.
QList<PlacedNote> SmithChartLayout::noteTexts(const SmithChartModel& model) const
{
    QFont font = fonts_.text;
    // A percentage: 150 makes a 12 pixel text 18, and 300 counts as 200.
    const double size = std::clamp<int>(model.GraphAnnotationTextSize, 50, 200) / 100.0;
    font.setPixelSize(std::max(rules_.textFloor, static_cast<int>(font.pixelSize() * size)));
    const QFontMetricsF metrics(font);
    constexpr double LabelGap = 3.0;
    // A legend beside the circle limits the texts; one under it doesn't, and they may run to the
    // area's padding.
    const double rightEnd = legendRows_ > 0 && legend_.left() > plot_.right() ? legend_.left() - LabelGap
                                                                              : area_.right() - pad();
    QList<PlacedNote> placed;
    for (const SmithGraphAnnotation& note : model.GraphAnnotations) {
        const auto pixel = impedanceToPixel(note.X, note.Y);
        if (note.Text.isEmpty() || !pixel
            || !plot_.adjusted(-SymbolSize, -SymbolSize, SymbolSize, SymbolSize).contains(*pixel))
            continue;
        // The text's baseline at the symbol's top, right of it.
        QRectF rect(pixel->x() + SymbolSize / 2.0 + LabelGap,
            pixel->y() - SymbolSize / 2.0 - metrics.ascent(), metrics.horizontalAdvance(note.Text),
            metrics.height());
        // One that meets another goes under it, or beside it where the circle's square ends.
        const double top = rect.top();
        const auto firstMet = [&placed](const QRectF& box) {
            const auto met = std::find_if(placed.cbegin(), placed.cend(),
                [&box](const PlacedNote& other) { return other.text.rect.intersects(box); });
            return met == placed.cend() ? std::optional<QRectF>() : std::optional<QRectF>(met->text.rect);
        };
        // Each pass moves the box below the one it met or, past the plot's bottom, back to its
        // first height and further right. It never returns to a place it left, so the loop ends.
        // Boxes that only touch don't count as meeting.
        while (const std::optional<QRectF> met = firstMet(rect)) {
            rect.moveTop(met->bottom());
            if (rect.bottom() > plot_.bottom())
                rect.moveTopLeft(QPointF(met->right() + LabelGap, top));
        }
        // In an area too small to hold it, one with no free place left of the legend, or
        // between the titles and the footer, goes.
        if (rect.right() > rightEnd || rect.top() < titlesBottom_ || rect.bottom() > footerTop_)
            continue;
        placed.append({{rect, note.Text, note.Text, Qt::AlignLeft}, colorFromBgr(note.Color), font});
    }
    return placed;
}

QList<RowText> SmithChartLayout::legendTexts() const
{
    QList<RowText> texts;
    for (int row = 0; row < legendRows_; ++row) {
        // The first 16 pixels of a line are kept for its symbol. A legend narrower than that gives
        // a text width of zero, not a negative one.
        const QRectF line(legend_.left() + smithlayout::LegendSymbolWidth,
            legend_.top() + row * legendRowHeight(),
            std::max(0.0, legend_.width() - smithlayout::LegendSymbolWidth), legendRowHeight());
        texts.append(fittedText(legendTextsFull_.value(row), line, legendFont_, Qt::AlignLeft));
    }
    return texts;
}

QList<RowText> SmithChartLayout::footerTexts() const
{
    return columnRowTexts(footerLines_,
        QRectF(area_.left() + pad(), footerTop_, area_.width() - 2.0 * pad(), rowHeight()), fonts_.text);
}

double SmithChartLayout::rowHeight() const
{
    return QFontMetricsF(fonts_.text).lineSpacing();
}

// The imaginary axis points up and pixels count down, so view_.top(), the least imaginary part
// shown, lands on the plot's bottom. Both axes are divided by the view's longer side, so circles
// stay round; a zoom window that isn't square shows more of the plane along its shorter axis. In
// the full view, with a plot 208 wide, the real part 0 lies (0 + 1.04) / 2.08 * 208 = 104 from its
// left.
QPointF SmithChartLayout::reflectionToPixel(QPointF gamma) const
{
    const double side = std::max(view_.width(), view_.height());
    return QPointF(plot_.left() + (gamma.x() - view_.left()) / side * plot_.width(),
        plot_.bottom() - (gamma.y() - view_.top()) / side * plot_.height());
}

// The exact inverse of reflectionToPixel; a change to one must be made in both.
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

// Starts at imaginary 1, the upper corner in pixels, so the height comes out positive. When zoomed
// it can reach beyond the plot.
QRectF SmithChartLayout::chartCircle() const
{
    return QRectF(reflectionToPixel(QPointF(-1.0, 1.0)), reflectionToPixel(QPointF(1.0, -1.0)));
}

} // namespace chart
