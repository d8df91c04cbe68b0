#pragma once

#include <QString>

#include <memory>
#include <optional>

class QDropEvent;
class QMimeData;

namespace chart {

// A chart dragged to another chart travels as this private type, carrying the source's Tag.
inline constexpr char ChartDragMimeType[] = "application/x-tallyra-chart-tag";

std::unique_ptr<QMimeData> makeChartDragData(const QString& sourceTag);
std::optional<QString> chartDragTag(const QMimeData* data);
// Accepts a drag or drop event that carries a chart and returns its Tag; ignores any other.
std::optional<QString> acceptChartDrag(QDropEvent* event);

} // namespace chart
