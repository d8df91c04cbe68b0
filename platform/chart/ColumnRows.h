#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace chart {

// One text of a row as it is drawn: where, what is shown (elided with "…" when the row is too
// narrow for it) and the whole text, for the tooltip.
struct RowText
{
    QRectF rect;
    QString shown;
    QString full;
    Qt::Alignment alignment = Qt::AlignLeft;

    bool elided() const { return shown != full; }
};

// Rows of three columns split at "|" (the right one takes the rest), one under the other from
// firstRow down. Each column gets its measured width; when a row is too narrow for all three
// with a gap between them, the widest are shortened first, so no text meets its neighbour. The
// centre text stands in the middle of the row when it has room there, else between the others.
QList<RowText> columnRowTexts(const QStringList& rows, const QRectF& firstRow, const QFont& font);

// The rows as they stand in a box of the width: a row whose columns do not fit beside each other
// goes on in further rows at its column boundaries, each column keeping its side of the row; only
// a column wider than the box by itself is left to be shortened.
QStringList wrappedRows(const QStringList& rows, double width, const QFont& font);

// The widest column of the rows, in the font.
double widestColumnText(const QStringList& rows, const QFont& font);

// A single text shortened to a width, as columnRowTexts shortens its columns: it ends in "…",
// never inside a value (a number, a date, a time).
RowText fittedText(const QString& text, const QRectF& rect, const QFont& font, Qt::Alignment alignment);

// The whole text of an elided text under a point; empty when there is none.
QString elidedTextAt(const QList<RowText>& texts, QPointF point);

} // namespace chart
