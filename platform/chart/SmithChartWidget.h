#pragma once

#include "SmithChartModel.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>

namespace chart {

class SmithChartLayout;

// A Smith chart on screen. It shows its model when an action asks for a repaint and raises the
// chart's events as signals: MouseDown on every press; DataHotSpot on a click (or double click)
// near a drawn point while data hot spots are allowed; ZoomIn after a left drag has framed a part
// of the chart while zooming is allowed; focus, and another chart's drag entering or dropped here.
class SmithChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SmithChartWidget(QWidget* parent = nullptr);

    SmithChartModel& model() { return model_; }
    const SmithChartModel& model() const { return model_; }

    // The pixel of an impedance point in the widget; nullopt where it has no finite place.
    std::optional<QPointF> impedanceToPixel(double r, double x) const;
    // The chart circle in widget pixels.
    QRectF chartCircle() const;

    // Place and size in twips, as the windows that hold a chart give them.
    QRectF geometryInTwips() const;
    void setGeometryInTwips(const QRectF& twips);

    // Starts dragging this chart (carrying its Tag) to another chart; returns the drop action.
    Qt::DropAction startDrag();
    // The picture that follows the mouse while this chart is dragged; a running drag takes a
    // new one at once.
    void setDragIcon(const QPixmap& icon);
    const QPixmap& dragIcon() const { return dragIcon_; }

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in pixels.
    void MouseDown(int Button, int Shift, int X, int Y);
    void DataHotSpot(bool DblClk, int Subset, int Point);
    void ZoomIn();
    void GotFocus();
    void LostFocus();
    // State 0 when the drag enters the chart.
    void DragOver(const QString& sourceTag, int state);
    void DragDrop(const QString& sourceTag);

protected:
    // A tooltip over a text the window is too narrow for shows it whole.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    double scale() const;
    SmithChartLayout layout() const;
    // The nearest drawn point within reach of the pixel: (subset, point).
    std::optional<std::pair<int, int>> pointNear(QPointF pixel) const;
    void finishZoom(QPointF releasePixel);

    SmithChartModel model_;
    std::optional<QPointF> zoomAnchor_;
    QPointF zoomCorner_;
    QPixmap dragIcon_;
    bool dragStarted_ = false;
};

} // namespace chart
