#pragma once

#include "ColumnRows.h"

#include <QColor>
#include <QFont>
#include <QList>

namespace chart {

struct AxisScale;
class ChartLayout;
class ChartModel;

// A text annotation as drawn: where, in what colour and font.
struct PlacedNote
{
    RowText text;
    QColor color;
    QFont font;
};

// The labels of the vertical lines (the marker labels), at the plot's top beside their lines.
QList<PlacedNote> verticalLineLabels(const ChartModel& model, const ChartLayout& layout);
// The graph's notes (annotations with a text and no line). A note that would cover a vertical
// line's label moves down to the first place under those labels where it covers none.
QList<PlacedNote> graphNotes(const ChartModel& model, const ChartLayout& layout);
// The texts of horizontal lines that begin "|L": in the right margin at their line's height,
// shortened to the margin's width. Where rows would print over each other, the lower one is left
// out; a label (ending in a colon) and its value on the next line are left out together.
QList<PlacedNote> marginTexts(const ChartModel& model, const ChartLayout& layout);

// Whether a horizontal line's text stands in the right margin: it begins "|L".
bool isMarginText(const QString& text);
// Whether a value lies on the shown part of an axis.
bool withinAxis(double value, const AxisScale& axis);

} // namespace chart
