#pragma once

#include "ColumnRows.h"

#include <QFont>
#include <QList>

class QPainter;

namespace chart {

class ChartLayout;
class ChartModel;

// The legend rows under the x axis: a line sample for the types that carry one, then the text.
void paintLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
// The setting lines under the plot, each split at "|" into left, centre and right columns.
void paintSettingLines(QPainter& painter, const ChartLayout& layout);
// The texts of rows laid out by columnRowTexts in a font, drawn in it and black.
void paintColumnRows(QPainter& painter, const QList<RowText>& texts, const QFont& font);

} // namespace chart
