/*
 * Shows a Smith chart model and turns mouse, focus and drag events into signals. Painting hands
 * the model to SmithChartRenderer, while hit tests and zooming use a SmithChartLayout built on
 * demand. That layout works in unscaled units, so widget positions are divided by scale() on the
 * way in and results multiplied by it on the way out. A left press sets zoomAnchor_, moves carry
 * zoomCorner_ along, and the release goes to finishZoom, which tells a click from a zoom box.
 */
#include "SmithChartWidget.h"

#include "ChartDrag.h"
#include "ChartProperties.h"
#include "ChartRenderer.h"
#include "InputCodes.h"
#include "SmithChartLayout.h"
#include "SmithChartRenderer.h"
#include "Twips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace chart {
namespace smithwidget {

// Measured in layout units, because pointNear compares there: at a scale of 1.5 it spans 9 widget
// pixels. MinZoomBox is compared with raw widget pixels instead.
constexpr double HotSpotReach = 6.0;
// A press and release closer than this is a click, not a zoom box.
constexpr double MinZoomBox = 3.0;

} // namespace smithwidget

SmithChartWidget::SmithChartWidget(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Qt then skips erasing the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    model_.setRepaintListener([this] { update(); });
}

double SmithChartWidget::scale() const
{
    return ChartRenderer::scaleFor(this);
}

// Built anew on each call, so it follows the model and the widget's size with nothing to
// invalidate. At a scale of 1.5 a widget 900 pixels wide is laid out 600 wide.
SmithChartLayout SmithChartWidget::layout() const
{
    return SmithChartLayout(model_, QRectF(0.0, 0.0, width() / scale(), height() / scale()));
}

std::optional<QPointF> SmithChartWidget::impedanceToPixel(double r, double x) const
{
    const auto pixel = layout().impedanceToPixel(r, x);
    if (!pixel)
        return std::nullopt;
    return *pixel * scale();
}

QRectF SmithChartWidget::chartCircle() const
{
    const QRectF circle = layout().chartCircle();
    return QRectF(circle.topLeft() * scale(), circle.size() * scale());
}

QRectF SmithChartWidget::geometryInTwips() const
{
    return QRectF(ui::pixelsToTwips(x()), ui::pixelsToTwips(y()), ui::pixelsToTwips(width()),
        ui::pixelsToTwips(height()));
}

void SmithChartWidget::setGeometryInTwips(const QRectF& twips)
{
    setGeometry(ui::twipsToPixels(twips.left()), ui::twipsToPixels(twips.top()),
        ui::twipsToPixels(twips.width()), ui::twipsToPixels(twips.height()));
}

bool SmithChartWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const SmithChartLayout shown = layout();
    QList<RowText> texts = shown.footerTexts();
    texts += shown.legendTexts();
    const QString whole = elidedTextAt(texts, QPointF(help->pos()) / scale());
    if (whole.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), whole, this);
    // Handled here even when no text was hit, so QWidget's own tooltip does not appear instead.
    return true;
}

void SmithChartWidget::setDragIcon(const QPixmap& icon)
{
    dragIcon_ = icon;
    showChartDragIcon(this, icon);
}

Qt::DropAction SmithChartWidget::startDrag()
{
    // Set before the drag runs: when a MouseDown handler calls this, mousePressEvent reads the
    // flag after the emit and starts no zoom box.
    dragStarted_ = true;
    return runChartDrag(this, model_.Tag, dragIcon_);
}

void SmithChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SmithChartRenderer(model_).render(painter, QRectF(rect()));
    if (zoomAnchor_) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(*zoomAnchor_, zoomCorner_).normalized());
    }
}

std::optional<std::pair<int, int>> SmithChartWidget::pointNear(QPointF pixel) const
{
    const SmithChartLayout view = layout();
    const QPointF at = pixel / scale();
    std::optional<std::pair<int, int>> nearest;
    // Starting at the reach makes the limit and the search one test. With <=, a point exactly 6
    // away still hits, and of two equally near points the later in subset and point order wins.
    double nearestDistance = smithwidget::HotSpotReach;
    for (int subset = 0; subset < model_.Subsets(); ++subset) {
        for (int point = 0; point < model_.Points(); ++point) {
            if (model_.isNullPoint(subset, point))
                continue;
            const auto drawn
                = view.impedanceToPixel(model_.XData(subset, point), model_.YData(subset, point));
            if (!drawn || !view.plot().contains(*drawn))
                continue;
            const double distance = std::hypot(drawn->x() - at.x(), drawn->y() - at.y());
            if (distance <= nearestDistance) {
                nearest = std::make_pair(subset, point);
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void SmithChartWidget::mousePressEvent(QMouseEvent* event)
{
    zoomAnchor_.reset();
    dragStarted_ = false;
    const QPoint pixel = event->position().toPoint();
    emit MouseDown(ui::buttonCode(event->button()), ui::shiftCode(event->modifiers()), pixel.x(), pixel.y());
    // The handler may have run a whole drag of this chart: its press is over then.
    if (event->button() == Qt::LeftButton && !dragStarted_) {
        zoomAnchor_ = event->position();
        zoomCorner_ = event->position();
    }
}

void SmithChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!zoomAnchor_)
        return;
    // The release can be missed; a move without the left button then ends the box instead of
    // stretching it further.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        zoomAnchor_.reset();
        update();
        return;
    }
    zoomCorner_ = event->position();
    if (model_.AllowZooming != 0)
        update();
}

void SmithChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!zoomAnchor_ || event->button() != Qt::LeftButton)
        return;
    finishZoom(event->position());
}

void SmithChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !model_.AllowDataHotSpots)
        return;
    // The first click of the pair has already gone through finishZoom, which may have emitted
    // DataHotSpot(false, ...) and cleared zoomAnchor_, so the release after this event does
    // nothing.
    if (const auto hit = pointNear(event->position()))
        emit DataHotSpot(true, hit->first, hit->second);
}

void SmithChartWidget::finishZoom(QPointF releasePixel)
{
    const QPointF anchor = *zoomAnchor_;
    zoomAnchor_.reset();
    update();
    // Both directions must stay under 3 pixels: a move of 2 by 2 is a click, one of 2 by 40 frames
    // a box.
    const bool click = std::abs(releasePixel.x() - anchor.x()) < smithwidget::MinZoomBox
        && std::abs(releasePixel.y() - anchor.y()) < smithwidget::MinZoomBox;
    if (click) {
        if (!model_.AllowDataHotSpots)
            return;
        if (const auto hit = pointNear(anchor))
            emit DataHotSpot(false, hit->first, hit->second);
        return;
    }
    if (model_.AllowZooming == 0)
        return;
    // Both corners are converted with the layout of the current zoom window, before setZoomWindow
    // replaces it.
    const SmithChartLayout view = layout();
    const QPointF first = view.pixelToReflection(anchor / scale());
    const QPointF second = view.pixelToReflection(releasePixel / scale());
    model_.setZoomWindow(QRectF(first, second));
    update();
    emit ZoomIn();
}

void SmithChartWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit GotFocus();
}

void SmithChartWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit LostFocus();
}

void SmithChartWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const auto tag = acceptChartDrag(event);
    if (!tag)
        return;
    emit DragOver(*tag, 0);
}

void SmithChartWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const auto tag = acceptChartDrag(event);
    if (!tag)
        return;
    // State 2 reports a move inside the chart, after the 0 of the drag's entry.
    emit DragOver(*tag, 2);
}

void SmithChartWidget::dropEvent(QDropEvent* event)
{
    const auto tag = acceptChartDrag(event);
    if (!tag)
        return;
    emit DragDrop(*tag);
}

} // namespace chart
