#pragma once

#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace chart {

// A chart dragged to another chart travels as this private type, carrying the source's Tag.
inline constexpr char ChartDragMimeType[] = "application/x-tallyra-chart-tag";

// The drag data of a chart; source is the chart that is dragged.
std::unique_ptr<QMimeData> makeChartDragData(const QString& sourceTag, QWidget* source = nullptr);
std::optional<QString> chartDragTag(const QMimeData* data);
// The chart a drag of this data started from, while it exists; nullptr for other data.
QWidget* chartDragSource(const QMimeData* data);
// Accepts a drag or drop event that carries a chart and returns its Tag; ignores any other.
std::optional<QString> acceptChartDrag(QDropEvent* event);

// Drags the source chart with its picture as the mouse pointer; returns the drop action.
Qt::DropAction runChartDrag(QWidget* source, const QString& sourceTag, const QPixmap& icon);
// A drag of the source that is running takes the picture from the next move of the mouse.
void showChartDragIcon(QWidget* source, const QPixmap& icon);

} // namespace chart
