#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

namespace chart {

class ChartLayout;
class ChartModel;

// The legend rows under the x axis: a line sample for the types that carry one, then the text.
void paintLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
// The setting lines under the plot, each split at "|" into left, centre and right columns.
void paintSettingLines(QPainter& painter, const ChartLayout& layout);
// Rows of three columns split at "|" (the right one takes the rest), one under the other from
// firstRow down, in the chart's text font and black.
void paintColumnRows(QPainter& painter, const QStringList& rows, const QRectF& firstRow);

} // namespace chart
