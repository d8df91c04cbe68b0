#pragma once

class QPainter;

namespace chart {

class ChartLayout;
class ChartModel;

// Horizontal and vertical line annotations with their labels; horizontal texts beginning
// "|L" stand left-aligned in the right margin instead.
void paintLineAnnotations(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
// Graph annotations: polylines (44 starts one, 45 continues it) and notes.
void paintGraphAnnotations(QPainter& painter, const ChartModel& model, const ChartLayout& layout);

} // namespace chart
