/*
 * Shows a chart model in a widget and turns mouse, focus and drag events into signals. The layout
 * works in layout pixels while events and signals use widget pixels, so each crossing multiplies
 * or divides by the device's scale. A left press either picks an annotation line or sets
 * zoomAnchor_; while that is set, moves stretch the box, painting draws it, and the left release
 * turns it into zoom limits in the model. The mouse position is stored in the model before each
 * mouse signal, so that handlers find the current one there.
 */
#include "ChartWidget.h"

#include "AnnotationPlaces.h"
#include "ChartDrag.h"
#include "ChartLayout.h"
#include "ChartProperties.h"
#include "ChartRenderer.h"
#include "InputCodes.h"
#include "Twips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace chart {
namespace {

constexpr double PickDistance = 4.0;
constexpr int ZoomingStyle = 3;
// A press and release closer than this is a click, not a zoom box.
constexpr double MinZoomBox = 2.0;

// The layout of the widget's chart in layout pixels, and the factor to widget pixels.
struct WidgetLayout
{
    double scale;
    ChartLayout layout;
};

// Built anew on each call, so it fits the model and widget size of that moment. A result should
// not be kept across a signal, as a handler may change either.
WidgetLayout layoutOf(const ChartWidget& widget)
{
    const double scale = ChartRenderer::scaleFor(&widget);
    return {scale,
        ChartLayout(widget.model(), QRectF(0.0, 0.0, widget.width() / scale, widget.height() / scale))};
}

// The area must not have a negative width or height: std::clamp needs its lower bound first.
QPointF clamped(QPointF pixel, const QRectF& area)
{
    return QPointF(
        std::clamp(pixel.x(), area.left(), area.right()), std::clamp(pixel.y(), area.top(), area.bottom()));
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held, and mouseMoved would stay
    // silent on plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.setChangeListener([this] { update(); });
}

QPointF ChartWidget::pixelToGraph(QPointF pixel) const
{
    const WidgetLayout view = layoutOf(*this);
    return QPointF(
        view.layout.pixelToX(pixel.x() / view.scale), view.layout.pixelToY(pixel.y() / view.scale));
}

QPointF ChartWidget::graphToPixel(QPointF value) const
{
    const WidgetLayout view = layoutOf(*this);
    return QPointF(
        view.layout.xToPixel(value.x()) * view.scale, view.layout.yToPixel(value.y()) * view.scale);
}

QRectF ChartWidget::plotArea() const
{
    const WidgetLayout view = layoutOf(*this);
    const QRectF& plot = view.layout.plot();
    return QRectF(plot.topLeft() * view.scale, plot.size() * view.scale);
}

QRectF ChartWidget::geometryInTwips() const
{
    return QRectF(ui::pixelsToTwips(x()), ui::pixelsToTwips(y()), ui::pixelsToTwips(width()),
        ui::pixelsToTwips(height()));
}

void ChartWidget::setGeometryInTwips(const QRectF& twips)
{
    setGeometry(ui::twipsToPixels(twips.left()), ui::twipsToPixels(twips.top()),
        ui::twipsToPixels(twips.width()), ui::twipsToPixels(twips.height()));
}

void ChartWidget::setDragIcon(const QPixmap& icon)
{
    dragIcon_ = icon;
    showChartDragIcon(this, icon);
}

Qt::DropAction ChartWidget::startDrag()
{
    return runChartDrag(this, model_.text(Tag), dragIcon_);
}

bool ChartWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const WidgetLayout view = layoutOf(*this);
    QList<RowText> texts = view.layout.settingTexts() + view.layout.legendTexts();
    for (const PlacedNote& note : marginTexts(model_, view.layout) + graphNotes(model_, view.layout))
        texts.append(note.text);
    // The texts lie in layout pixels, so the mouse position is divided by the scale. Where texts
    // overlap, the first in the list wins: settings, legend, margin texts, then graph notes.
    const QString whole = elidedTextAt(texts, QPointF(help->pos()) / view.scale);
    if (whole.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), whole, this);
    return true;
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ChartRenderer(model_).render(painter, QRectF(rect()));
    if (zoomAnchor_) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The box can be dragged in any direction, so the corner may lie left of or above the
        // anchor; normalized puts the sides in order.
        painter.drawRect(QRectF(*zoomAnchor_, zoomCorner_).normalized());
    }
}

void ChartWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF pixel = event->position();
    model_.setLastMousePixel(pixel.toPoint());
    // Dropped before the signal goes out, so a press of any button ends a box under way.
    zoomAnchor_.reset();
    emit mouseDown(ui::buttonCode(event->button()));
    if (event->button() != Qt::LeftButton)
        return;
    // Vertical lines are tried first: where the two kinds cross, the press counts for the vertical
    // one. A picked line also keeps the zoom box from starting.
    if (const auto line = pickedVerticalLine(pixel)) {
        emit verticalLinePicked(*line);
        return;
    }
    if (pickedHorizontalLine(pixel)) {
        emit horizontalLinePicked();
        return;
    }
    // The mouse-down handler may just have switched zooming off (a limit drag starts).
    if (model_.integer(ZoomStyle) == ZoomingStyle && plotArea().contains(pixel)) {
        zoomAnchor_ = pixel;
        zoomCorner_ = pixel;
    }
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    model_.setLastMousePixel(event->position().toPoint());
    emit mouseMoved();
    if (zoomAnchor_) {
        // The box stays inside the plot even when the mouse leaves it, so it cannot ask for values
        // beyond the axes shown.
        zoomCorner_ = clamped(event->position(), plotArea());
        update();
    }
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    model_.setLastMousePixel(event->position().toPoint());
    emit mouseUp();
    if (zoomAnchor_ && event->button() == Qt::LeftButton)
        finishZoom(event->position());
}

void ChartWidget::finishZoom(QPointF releasePixel)
{
    // Copied because the reset below empties the optional.
    const QPointF anchor = *zoomAnchor_;
    const QPointF corner = clamped(releasePixel, plotArea());
    zoomAnchor_.reset();
    update();
    // One short side is enough to drop the box: a drag of 300 by 1 pixels leaves the zoom as it
    // was.
    if (std::abs(corner.x() - anchor.x()) < MinZoomBox || std::abs(corner.y() - anchor.y()) < MinZoomBox)
        return;
    // Both corners are converted before the first put. In a chart already zoomed, a new ZoomMinX
    // changes the axes at once, and the second corner would be read on a mixed scale.
    const QPointF first = pixelToGraph(anchor);
    const QPointF second = pixelToGraph(corner);
    // Pixel y runs downwards and the drag may go either way, so the graph values are sorted:
    // corners at x 8 and 2 give limits 2 and 8.
    model_.put(ZoomMinX, std::min(first.x(), second.x()));
    model_.put(ZoomMaxX, std::max(first.x(), second.x()));
    model_.put(ZoomMinY, std::min(first.y(), second.y()));
    model_.put(ZoomMaxY, std::max(first.y(), second.y()));
    // Set after the four limits, so a chart not yet zoomed does not show a half-written window.
    model_.put(Zoomed, true);
    emit zoomCompleted();
}

std::optional<int> ChartWidget::pickedVerticalLine(QPointF pixel) const
{
    if (!model_.flag(ShowVertLineAnnotations))
        return std::nullopt;
    const QRectF plot = plotArea();
    if (pixel.y() < plot.top() - PickDistance || pixel.y() > plot.bottom() + PickDistance)
        return std::nullopt;
    std::optional<int> nearest;
    double nearestDistance = PickDistance;
    const auto& positions = model_.entries(VertLineAnnotation);
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double linePixel = graphToPixel(QPointF(entry.value().toDouble(), 0.0)).x();
        // A line outside the limits shown, as after zooming in, cannot be picked.
        if (linePixel < plot.left() || linePixel > plot.right())
            continue;
        const double distance = std::abs(linePixel - pixel.x());
        // With lines at pixels 100 and 106, a press at 102 picks the first. At 103 both are 3
        // away, and the equal sign lets the one visited later win.
        if (distance <= nearestDistance) {
            nearest = entry.key();
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool ChartWidget::pickedHorizontalLine(QPointF pixel) const
{
    if (!model_.flag(ShowHorzLineAnnotations) || !model_.hasEntry(HorzLineAnnotation, 0))
        return false;
    const QRectF plot = plotArea();
    // The x value is a filler, since only the y pixel is used.
    const double linePixel = graphToPixel(QPointF(0.0, model_.get(HorzLineAnnotation, 0).toDouble())).y();
    return linePixel >= plot.top() && linePixel <= plot.bottom() && pixel.x() >= plot.left() - PickDistance
        && pixel.x() <= plot.right() + PickDistance && std::abs(linePixel - pixel.y()) <= PickDistance;
}

void ChartWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focusEntered();
}

void ChartWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit focusLeft();
}

void ChartWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a missing tag stops here; a chart whose Tag is an empty text still raises the signal.
    // dropEvent keeps the same rule.
    const auto tag = acceptChartDrag(event);
    if (!tag)
        return;
    emit chartDragEntered(*tag);
}

void ChartWidget::dropEvent(QDropEvent* event)
{
    const auto tag = acceptChartDrag(event);
    if (!tag)
        return;
    emit chartDropped(*tag, event->position().toPoint());
}

} // namespace chart
