/*
 * Lays out the waveguide grid and keeps its row count, column widths, row numbers and count label
 * in step. A change in the name column recounts the names under the lead last shown, and the label
 * signal goes out only when the text differs. Changing the length of the list resizes the grid
 * first, then recounts and renumbers, because both of those run over the grid's current rows.
 */
#include "WaveguideSheet.h"

#include <CellsChanged.h>
#include <ListKind.h>
#include <Numbers.h>
#include <algorithm>

namespace waveguide {

namespace {

const QStringList Headers {QString(), QStringLiteral("Waveguide Name"),
    QStringLiteral("WG Cutoff Freq.(GHz)"), QStringLiteral("WG Loss(dB/m)"),
    QStringLiteral("Frequency span(GHz)"), QStringLiteral("Descriptions")};

// Space the last column leaves to the grid's edge, in twips.
constexpr int LastColumnMargin = 100;

} // namespace

WaveguideSheet::WaveguideSheet(grid::GridModel& cells, QObject* parent)
    : QObject(parent)
    , cells_(cells)
{
    editorframe::whenColumnChanges(cells_, NameColumn, this, [this] { showTotal(lead_); });
}

void WaveguideSheet::buildLayout()
{
    // Read before column 0 is halved below, since the other widths are multiples of this value.
    baseColWidth_ = cells_.colWidth(0);
    listTotal_ = ListRows;
    cells_.setCols(WaveguideColumns);
    cells_.setRows(listTotal_ + 1);
    showTotal(QStringLiteral("Total: "));
    cells_.setColWidth(0, int(text::roundHalfEven(baseColWidth_ / 2.0)));
    for (int c = NameColumn; c <= SpanColumn; ++c)
        cells_.setColWidth(c, 2 * baseColWidth_);
    // Has to follow the other widths, which it subtracts from the grid's width.
    fitLastColumn();
    cells_.setColAlignment(0, grid::Alignment::CenterCenter);
    cells_.setColAlignment(NameColumn, grid::Alignment::LeftCenter);
    // The span is free text such as a range, as the name and the description are.
    for (const int c : {CutoffColumn, LossColumn})
        cells_.setColHoldsNumbers(c, true);
    for (int c = 1; c < cells_.cols(); ++c) {
        cells_.setFixedAlignment(c, grid::Alignment::CenterCenter);
        cells_.setTextArray(Fgi(0, qint16(c)), Headers[c]);
    }
    writeRowNumbers();
}

void WaveguideSheet::set_total_cable(qint16 num_cables)
{
    // A negative count becomes 0, which leaves just the header row.
    listTotal_ = std::max<qint16>(num_cables, 0);
    cells_.setRows(listTotal_ + 1);
    showTotal(QStringLiteral("Total: "));
    writeRowNumbers();
}

void WaveguideSheet::showTotal(const QString& lead)
{
    lead_ = lead;
    const QString label = lead + text::strText(editorframe::namedRows(cells_, NameColumn, cells_.rows() - 1))
        + QStringLiteral(" Waveguides");
    // Renaming a waveguide changes a name but not the count, so the listeners are spared a signal.
    if (label == label_)
        return;
    label_ = label;
    emit labelChanged(label_);
}

void WaveguideSheet::writeRowNumbers()
{
    for (int r = 1; r < cells_.rows(); ++r)
        cells_.setTextArray(Fgi(qint16(r), 0), QString::number(r));
}

qint16 WaveguideSheet::Fgi(qint16 r, qint16 c) const
{
    // With 6 columns, row 3 column 2 is cell 20. The index is narrowed to 16 bits; the last cell
    // of a 175-row list is 1055.
    return qint16(r * cells_.cols() + c);
}

void WaveguideSheet::setGridWidth(int twips)
{
    gridWidth_ = twips;
    fitLastColumn();
}

void WaveguideSheet::fitLastColumn()
{
    // With a base width of 1000 and a grid of 15000, the columns before take 500 + 4 x 2000,
    // leaving 6400. Before the first resize the width is 0, so the rest is negative and the
    // minimum of 4000 applies.
    int rest = gridWidth_ - LastColumnMargin;
    for (int c = 0; c < DescriptionColumn; ++c)
        rest -= cells_.colWidth(c);
    cells_.setColWidth(DescriptionColumn, std::max(rest, 4 * baseColWidth_));
}

} // namespace waveguide
