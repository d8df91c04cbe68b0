#pragma once

class QPainter;

namespace chart {

class ChartLayout;
class ChartModel;

// The legend rows under the x axis: a line sample for the types that carry one, then the text.
void paintLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
// The setting lines under the plot, each split at "|" into left, centre and right columns.
void paintSettingLines(QPainter& painter, const ChartLayout& layout);

} // namespace chart
