/*
 * Holds the data and settings of a Smith chart and hands them to the renderer when a picture is
 * asked for. Points lie in two flat arrays, one row per subset, and all access goes through the
 * same bounds check and index formula. Setters change data without any redraw; an action code
 * calls the repaint listener. Clipboard and SVG pictures share one drawing function, so they show
 * the same chart.
 */
#include "SmithChartModel.h"

#include "ChartPicture.h"
#include "SmithChartRenderer.h"

#include <array>

namespace chart {
namespace smithmodel {

// The chart's own colours of subsets 0 to 9 (0x00BBGGRR), used where none was put.
constexpr std::array<qint32, 10> OwnSubsetColors
    = {0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0x404040, 0x0080FF, 0xFF8000, 0x8000FF};

// The drawing keeps a reference, so it must not outlive the model.
ChartDrawing drawingOf(const SmithChartModel& model)
{
    return
        [&model](QPainter& painter, const QRectF& rect) { SmithChartRenderer(model).render(painter, rect); };
}

} // namespace smithmodel

SmithChartModel::SmithChartModel() = default;

// New cells take the null values held at the time of the call, so NullDataValueX and
// NullDataValueY belong before the sizing. With no points yet the arrays stay empty, and setPoints
// fills them later.
void SmithChartModel::setSubsets(int subsets)
{
    subsets = std::max(subsets, 0);
    if (subsets == subsets_)
        return;
    // Subsets are rows of the arrays: the points of the subsets that stay keep their place.
    xs_.resize(static_cast<std::size_t>(subsets) * static_cast<std::size_t>(points_), NullDataValueX);
    ys_.resize(xs_.size(), NullDataValueY);
    subsets_ = subsets;
}

// Another row length moves every row but the first, so the points are copied into new arrays.
// Going from 3 to 5 points, subset 1 starts at index 5 instead of 3.
void SmithChartModel::setPoints(int points)
{
    points = std::max(points, 0);
    if (points == points_)
        return;
    std::vector<float> xs(
        static_cast<std::size_t>(subsets_) * static_cast<std::size_t>(points), NullDataValueX);
    std::vector<float> ys(xs.size(), NullDataValueY);
    const int kept = std::min(points, points_);
    for (int s = 0; s < subsets_; ++s) {
        for (int p = 0; p < kept; ++p) {
            const std::size_t to = static_cast<std::size_t>(s) * static_cast<std::size_t>(points)
                + static_cast<std::size_t>(p);
            xs[to] = xs_[offset(s, p)];
            ys[to] = ys_[offset(s, p)];
        }
    }
    xs_ = std::move(xs);
    ys_ = std::move(ys);
    // Set last, because offset() must read the old arrays with the old row length during the copy.
    points_ = points;
}

// Doesn't check its arguments: callers ask holds() first or stay within the counts.
std::size_t SmithChartModel::offset(int subset, int point) const
{
    return static_cast<std::size_t>(subset) * static_cast<std::size_t>(points_)
        + static_cast<std::size_t>(point);
}

bool SmithChartModel::holds(int subset, int point) const
{
    return subset >= 0 && subset < subsets_ && point >= 0 && point < points_;
}

void SmithChartModel::setXData(int subset, int point, double value)
{
    if (holds(subset, point))
        xs_[offset(subset, point)] = static_cast<float>(value);
}

void SmithChartModel::setYData(int subset, int point, double value)
{
    if (holds(subset, point))
        ys_[offset(subset, point)] = static_cast<float>(value);
}

float SmithChartModel::XData(int subset, int point) const
{
    return holds(subset, point) ? xs_[offset(subset, point)] : static_cast<float>(NullDataValueX);
}

float SmithChartModel::YData(int subset, int point) const
{
    return holds(subset, point) ? ys_[offset(subset, point)] : static_cast<float>(NullDataValueY);
}

// Compared in single precision, as the points are stored: a null value such as 0.1 would not equal
// its stored float as a double. A position outside the arrays reads as null too.
bool SmithChartModel::isNullPoint(int subset, int point) const
{
    return XData(subset, point) == static_cast<float>(NullDataValueX)
        || YData(subset, point) == static_cast<float>(NullDataValueY);
}

qint32 SmithChartModel::subsetColor(int subset) const
{
    if (SubsetColors.contains(subset))
        return SubsetColors.value(subset);
    // The ten colours repeat: subset 12 takes the entry at index 2.
    return smithmodel::OwnSubsetColors[static_cast<std::size_t>(subset) % smithmodel::OwnSubsetColors.size()];
}

bool SmithChartModel::setMultiBottomTitle(int index, const QString& text)
{
    if (index < 0 || index >= SmithFooterLines)
        return false;
    MultiBottomTitles[static_cast<std::size_t>(index)] = text;
    return true;
}

// Asking for index 4 when there are two entries adds 2, 3 and 4 with default values. Growing can
// move the entries, so a pointer from an earlier call must not be kept.
SmithGraphAnnotation* SmithChartModel::graphAnnotation(int index)
{
    if (index < 0)
        return nullptr;
    if (static_cast<std::size_t>(index) >= GraphAnnotations.size())
        GraphAnnotations.resize(static_cast<std::size_t>(index) + 1);
    return &GraphAnnotations[static_cast<std::size_t>(index)];
}

// Grows as graphAnnotation does, with the same limit on how long the pointer holds.
SmithLegendAnnotation* SmithChartModel::legendAnnotation(int index)
{
    if (index < 0)
        return nullptr;
    if (static_cast<std::size_t>(index) >= LegendAnnotations.size())
        LegendAnnotations.resize(static_cast<std::size_t>(index) + 1);
    return &LegendAnnotations[static_cast<std::size_t>(index)];
}

void SmithChartModel::setPEactions(int action)
{
    // Stored before the switch, so the listener already reads this code from PEactions(); unknown
    // codes are stored as well.
    lastAction_ = action;
    switch (action) {
    case SmithActionResetZoom:
        zoomWindow_.reset();
        break;
    case SmithActionRebuild:
    case SmithActionRepaint:
        repaint();
        break;
    default:
        break;
    }
}

void SmithChartModel::repaint()
{
    // Without a listener a repaint does nothing.
    if (repaintListener_)
        repaintListener_();
}

bool SmithChartModel::copyPicture(int width, int height)
{
    return copyToClipboard(smithmodel::drawingOf(*this), QSize(width, height));
}

bool SmithChartModel::writePicture(int width, int height, const QString& path)
{
    return writeSvg(smithmodel::drawingOf(*this), path, QSize(width, height));
}

} // namespace chart
