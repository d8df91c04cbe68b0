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

// The labels of the vertical lines (the marker labels), at the plot's top beside their lines and
// inside the plot, clear of the axis texts; labels that would meet stand one under the other, or
// beside where the plot is too low.
QList<PlacedNote> verticalLineLabels(const ChartModel& model, const ChartLayout& layout);
// The texts of horizontal lines inside the plot (a limit's), above their lines at the plot's left
// and inside its frame; one that would meet a vertical line's label moves right of it, or under
// its line where the plot has no room there.
QList<PlacedNote> horizontalLineTexts(const ChartModel& model, const ChartLayout& layout);
// The graph's notes (annotations with a text and no line), in the layout's note font. A note that
// would cover a vertical line's label, a line's text or another note takes the nearest clear
// place inside the plot: under them at its own left, else beside them.
QList<PlacedNote> graphNotes(const ChartModel& model, const ChartLayout& layout);
// Whether every marker label, line text in the plot and graph note has a place whole: the layout
// shrinks the texts before any of them is shortened or left out.
bool plotTextsWhole(const ChartModel& model, const ChartLayout& layout);
// The texts of horizontal lines that begin "|L": in the right margin at their line's height in
// the chart's margin font, shortened to the margin's width. Where the lines stand closer than the
// font is high, a row stands just under the one above it instead, so none meets another; rows
// that would pass the plot's bottom are left out, and the last one shown ends in "…".
QList<PlacedNote> marginTexts(const ChartModel& model, const ChartLayout& layout);

// Whether a horizontal line's text stands in the right margin: it begins "|L".
bool isMarginText(const QString& text);
// A margin text as the margin shows it: without the "|L" and the blanks that pad its column.
QString shownMarginText(const QString& text);
// Whether a value lies on the shown part of an axis.
bool withinAxis(double value, const AxisScale& axis);

} // namespace chart
