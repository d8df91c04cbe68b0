/*
 * Shapes the grid of a cable list and keeps its count label current. Each layout function sets the
 * widths from a base width, fits the last column, then writes headers, alignments and row numbers.
 * The column count is the only record of which layout is in force, so it has to be set before
 * anything that asks layout(). The label counts named rows and is recomputed when the name column
 * changes.
 */
#include "CableSheet.h"

#include <CellsChanged.h>
#include <ListKind.h>
#include <Numbers.h>
#include <algorithm>

namespace brevik {

namespace cablesheet {

// The position in the list is the grid column, and the last entry is taken as the description
// column.
const QStringList CurrentHeaders {QString(), QStringLiteral("Cable Name"), QStringLiteral("Prop. Vel."),
    QStringLiteral("Freq 1 (MHz)"), QStringLiteral("Insert. Loss 1 (dB/m)"), QStringLiteral("Freq 2 (MHz)"),
    QStringLiteral("Insert. Loss 2 (dB/m)"), QStringLiteral("Freq 3 (MHz)"),
    QStringLiteral("Insert. Loss 3 (dB/m)"), QStringLiteral("Description")};
const QStringList OldHeaders {QString(), QStringLiteral("Cable Name"), QStringLiteral("Prop. Vel."),
    QStringLiteral("Insert. Loss(dB/m)"), QStringLiteral("Frequency(MHz)"), QStringLiteral("Descriptions")};

// Column widths as multiples of the base width; the last column is fitted to the grid.
const QList<double> CurrentFactors {1, 2.5, 2.5, 2.5, 3.5, 2.5, 3.5, 2.5, 3.5, 1};
// Five factors for six columns: the sixth gets its width from fitLastColumn alone.
const QList<double> OldFactors {0.5, 2.5, 1.5, 1.5, 1.5};

// Space the last column leaves to the grid's edge, in twips.
constexpr int LastColumnMargin = 100;

} // namespace cablesheet

CableSheet::CableSheet(grid::GridModel& cells, QObject* parent)
    : QObject(parent)
    , cells_(cells)
{
    // Recounts with the lead and noun of the latest showCount call, so a changed name does not
    // alter the label's wording.
    editorframe::whenColumnChanges(cells_, NameColumn, this, [this] { showCount(lead_, noun_); });
}

ListLayout CableSheet::layout() const
{
    return cells_.cols() == CurrentColumns ? ListLayout::Current : ListLayout::Old;
}

void CableSheet::buildLayout(ListLayout layout)
{
    const bool current = layout == ListLayout::Current;
    const int d = cells_.colWidth(0);
    // Both layouts end with column 0 at half its former width: from 960, the current base is 480
    // with factor 1, the old base 960 with factor 0.5.
    baseColWidth_ = current ? d / 2 : d;
    numCables_ = current ? CurrentCables : OldCables;
    cells_.setCols(current ? CurrentColumns : OldColumns);
    cells_.setRows(numCables_ + 1);
    showCount(QStringLiteral("Total: "), QStringLiteral(" cables"));
    setWidths(baseColWidth_, current ? cablesheet::CurrentFactors : cablesheet::OldFactors);
    fitLastColumn();
    setHeadersAndAlignments(current ? cablesheet::CurrentHeaders : cablesheet::OldHeaders);
    writeRowNumbers();
}

void CableSheet::applyCurrentLayout()
{
    // Column 0 has factor 1 here, so its width is the base again and a repeated call leaves the
    // widths as they are.
    baseColWidth_ = cells_.colWidth(0);
    setWidths(baseColWidth_, cablesheet::CurrentFactors);
    fitLastColumn();
    setHeadersAndAlignments(cablesheet::CurrentHeaders);
    writeRowNumbers();
}

// The columns and rows must exist before applyCurrentLayout, which fills in headers and numbers
// but does not resize the grid.
void CableSheet::applyQueryCurrentLayout()
{
    numCables_ = CurrentCables;
    cells_.setCols(CurrentColumns);
    cells_.setRows(CurrentCables + 1);
    showCount(QStringLiteral("Total: "), QStringLiteral(" cables"));
    applyCurrentLayout();
}

void CableSheet::applyOldLayout()
{
    // Taken from the default and not from column 0, whose factor of 0.5 would halve the widths
    // with each further call.
    baseColWidth_ = grid::GridModel::DefaultColWidth;
    cells_.setCols(OldColumns);
    cells_.setRows(OldCables + 1);
    numCables_ = OldCables;
    setWidths(baseColWidth_, cablesheet::OldFactors);
    fitLastColumn();
    setHeadersAndAlignments(cablesheet::OldHeaders);
    writeRowNumbers();
}

void CableSheet::set_total_cable(qint16 num_cables)
{
    // A negative count becomes 0, which leaves just the header row.
    numCables_ = std::max<qint16>(num_cables, 0);
    cells_.setRows(numCables_ + 1);
    showCount(QStringLiteral("Total: "), QStringLiteral(" cables"));
    writeRowNumbers();
}

void CableSheet::showCount(const QString& lead, const QString& noun)
{
    lead_ = lead;
    noun_ = noun;
    // Every named row of the grid, also those below the cable count, which only sized the grid.
    const QString label
        = lead + countText(editorframe::namedRows(cells_, NameColumn, cells_.rows() - 1)) + noun;
    // The signal goes out only when the text differs, so edits that keep the number of names do
    // not disturb listeners.
    if (label == label_)
        return;
    label_ = label;
    emit labelChanged(label_);
}

void CableSheet::writeRowNumbers()
{
    for (int r = 1; r < cells_.rows(); ++r)
        cells_.setTextMatrix(r, 0, QString::number(r));
}

// Row 2, column 3 of a ten-column sheet gives 2 × 10 + 3 = 23.
qint16 CableSheet::Fgi(qint16 r, qint16 c) const
{
    return qint16(r * cells_.cols() + c);
}

void CableSheet::setGridWidth(int twips)
{
    gridWidth_ = twips;
    fitLastColumn();
}

void CableSheet::fitLastColumn()
{
    // The window's own layout, not the program-wide family: an old list beside a current one keeps its rule.
    const int last = cells_.cols() - 1;
    if (last < 1)
        return;
    double rest = gridWidth_ - cablesheet::LastColumnMargin;
    for (int c = 0; c < last; ++c)
        rest -= cells_.colWidth(c);
    // The current base is half the default in a new window, hence 8 against 4: with a default of
    // 960, 8 × 480 and 4 × 960 both give 3840. This minimum also applies while the grid width is
    // still 0 and the rest is negative.
    const int least = (layout() == ListLayout::Current ? 8 : 4) * baseColWidth_;
    cells_.setColWidth(last, std::max(int(text::roundHalfEven(rest)), least));
}

QString CableSheet::countText(int count)
{
    return text::strText(count);
}

void CableSheet::setWidths(double base, const QList<double>& factors)
{
    // Bounded by both the factors and the columns, as the two counts can differ.
    for (int c = 0; c < factors.size() && c < cells_.cols(); ++c)
        cells_.setColWidth(c, int(text::roundHalfEven(base * factors[c])));
}

void CableSheet::setHeadersAndAlignments(const QStringList& headers)
{
    cells_.setColAlignment(0, grid::Alignment::CenterCenter);
    cells_.setColAlignment(1, grid::Alignment::LeftCenter);
    const int descriptionColumn = int(headers.size()) - 1;
    for (int c = 1; c < headers.size(); ++c) {
        cells_.setFixedAlignment(c, grid::Alignment::CenterCenter);
        cells_.setTextMatrix(0, c, headers[c]);
        // Between the name and the description stand the velocity, the frequencies and the losses.
        cells_.setColHoldsNumbers(c, c != NameColumn && c != descriptionColumn);
    }
}

} // namespace brevik
