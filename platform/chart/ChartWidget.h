#pragma once

#include "ChartModel.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace chart {

// A chart on screen. It shows its model, repaints when the model changes, and raises the
// chart's events as signals: mouse down (29), move (30), up (31), zoom box completed (20,
// after a left drag while ZoomStyle is 3), vertical line picked (19) and horizontal line
// picked (18, a press on horizontal annotation 0). Pixels are those of the widget.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget* parent = nullptr);

    ChartModel& model() { return model_; }
    const ChartModel& model() const { return model_; }

    // Graph values of a pixel for the axes shown (zoomed or not), and back.
    QPointF pixelToGraph(QPointF pixel) const;
    QPointF graphToPixel(QPointF value) const;
    // The rectangle of the plot area in widget pixels.
    QRectF plotArea() const;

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
    void mouseDown(int button);
    void mouseMoved();
    void mouseUp();
    void zoomCompleted();
    void verticalLinePicked(int index);
    void horizontalLinePicked();
    void focusEntered();
    void focusLeft();
    // Another chart's drag entered or was dropped here; sourceTag is the dragged chart's Tag.
    void chartDragEntered(const QString& sourceTag);
    void chartDropped(const QString& sourceTag, QPoint pixel);

protected:
    // A tooltip over a text the window is too narrow for shows it whole.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::optional<int> pickedVerticalLine(QPointF pixel) const;
    bool pickedHorizontalLine(QPointF pixel) const;
    void finishZoom(QPointF releasePixel);

    ChartModel model_;
    std::optional<QPointF> zoomAnchor_;
    QPointF zoomCorner_;
    QPixmap dragIcon_;
};

} // namespace chart
