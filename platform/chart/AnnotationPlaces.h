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

// The labels of the vertical lines (the marker labels), at the plot's top beside their lines;
// labels that would meet stand one under the other, or beside where the plot is too low.
QList<PlacedNote> verticalLineLabels(const ChartModel& model, const ChartLayout& layout);
// The graph's notes (annotations with a text and no line). A note that would cover a vertical
// line's label moves down to the first place under those labels where it covers none.
QList<PlacedNote> graphNotes(const ChartModel& model, const ChartLayout& layout);
// The least pixel size of the right margin's texts: smaller would not be read.
constexpr int LeastMarginTextPixels = 7;

// The texts of horizontal lines that begin "|L": in the right margin at their line's height,
// shortened to the margin's width. Every one is placed: where the rows stand closer than the
// margin font is high, the whole block is drawn in the size that fits them (one size for all its
// rows, never below LeastMarginTextPixels; closer rows still stand on their lines at that size).
QList<PlacedNote> marginTexts(const ChartModel& model, const ChartLayout& layout);

// Whether a horizontal line's text stands in the right margin: it begins "|L".
bool isMarginText(const QString& text);
// Whether a value lies on the shown part of an axis.
bool withinAxis(double value, const AxisScale& axis);

} // namespace chart
