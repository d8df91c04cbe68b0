/*
 * Holds a grid's texts in one flat list, row by row, beside lists with one entry per column.
 * Changes of size go through resize, which keeps these lists in step with the counts. Writes of
 * text, from the program, a pasted block or a view's editor, end in setTextMatrix, which signals
 * them through cellChanged. Changes of the selection go through select, which clamps them into the
 * grid before it signals.
 */
#include "GridModel.h"

#include <Numbers.h>
#include <algorithm>

namespace grid {

namespace gridcells {

// A number in the file's form or in the user's, as the cells show and take them.
bool looksNumeric(const QString& text)
{
    return text::parseUserNumber(text.trimmed()).has_value();
}

Qt::Alignment qtAlignment(Alignment alignment, const QString& text)
{
    switch (alignment) {
    case Alignment::LeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::CenterCenter:
        return Qt::AlignCenter;
    case Alignment::RightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::General:
        break;
    }
    // General depends on the text, so a new text can move a cell from left to right; cellChanged
    // therefore reports the alignment role as well.
    return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace gridcells

// With one fixed row and one fixed column, a 2 × 2 grid has a single free cell, (1, 1), and the
// current cell starts there.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    resize(2, 2);
    row_ = rowSel_ = 1;
    col_ = colSel_ = 1;
}

void GridModel::setRows(int rows)
{
    resize(std::max(rows, 0), cols_);
}

void GridModel::setCols(int cols)
{
    resize(rows_, std::max(cols, 0));
}

void GridModel::setFixedRows(int fixedRows)
{
    // The count decides the flags of whole rows and whether there are column headers, so the model
    // is reset rather than single cells reported.
    beginResetModel();
    fixedRows_ = std::clamp(fixedRows, 0, rows_);
    endResetModel();
}

void GridModel::setFixedCols(int fixedCols)
{
    beginResetModel();
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
    endResetModel();
}

void GridModel::resize(int rows, int cols)
{
    // Between the reset signals the lists, counts and selection may disagree; by endResetModel
    // they have to fit each other again.
    beginResetModel();
    QList<QString> texts(qsizetype(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        // Reads with the old column count and writes with the new one, so cols_ must not change
        // before this. Going from 2 to 3 columns, cell (1, 1) moves from index 3 to index 4.
        for (int c = 0; c < std::min(cols, cols_); ++c)
            texts[qsizetype(r) * cols + c] = texts_[qsizetype(r) * cols_ + c];
    }
    texts_ = std::move(texts);
    // Columns that remain keep their settings and new ones get the defaults. A column cut off and
    // added again starts afresh.
    widths_.resize(cols, DefaultColWidth);
    colAlignments_.resize(cols, Alignment::General);
    fixedAlignments_.resize(cols);
    numberCols_.resize(cols, false);
    typedCols_.resize(cols, true);
    rows_ = rows;
    cols_ = cols;
    // A shrink lowers the fixed counts for good: after setRows(0), growing the grid again leaves
    // no fixed row until setFixedRows is called.
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    clampSelection();
    endResetModel();
    // Sent after the reset, when a slot can already read the new columns.
    for (int c = 0; c < cols_; ++c)
        emit colWidthChanged(c);
}

void GridModel::clampSelection()
{
    // std::clamp needs an upper bound not below the lower one, so an empty grid uses 0. The
    // current cell is then (0, 0), which contains still refuses.
    const auto inRows = [this](int r) { return std::clamp(r, 0, std::max(rows_ - 1, 0)); };
    const auto inCols = [this](int c) { return std::clamp(c, 0, std::max(cols_ - 1, 0)); };
    row_ = inRows(row_);
    rowSel_ = inRows(rowSel_);
    col_ = inCols(col_);
    colSel_ = inCols(colSel_);
}

bool GridModel::contains(int row, int col) const
{
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

QString GridModel::textMatrix(int row, int col) const
{
    return contains(row, col) ? texts_[qsizetype(row) * cols_ + col] : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString& text)
{
    if (!contains(row, col))
        return;
    texts_[qsizetype(row) * cols_ + col] = text;
    cellChanged(row, col);
}

QString GridModel::textArray(int index) const
{
    // With 3 columns, index 7 is row 2, column 1. An index past the last cell gives a row outside
    // the grid, so the text is empty; the check on cols_ prevents a division by zero.
    return cols_ > 0 && index >= 0 ? textMatrix(index / cols_, index % cols_) : QString();
}

void GridModel::setTextArray(int index, const QString& text)
{
    if (cols_ > 0 && index >= 0)
        setTextMatrix(index / cols_, index % cols_, text);
}

int GridModel::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? widths_[col] : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    widths_[col] = std::max(twips, 0);
    emit colWidthChanged(col);
}

Alignment GridModel::colAlignment(int col) const
{
    return col >= 0 && col < cols_ ? colAlignments_[col] : Alignment::General;
}

void GridModel::setColAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    colAlignments_[col] = alignment;
    // Starts at row 0 because fixed rows follow the column's alignment unless they have their own.
    emit dataChanged(index(0, col), index(rows_ - 1, col), {Qt::TextAlignmentRole});
}

bool GridModel::colHoldsNumbers(int col) const
{
    return col >= 0 && col < cols_ && numberCols_[col];
}

// Only stores the flag: the texts stay as they are and no signal is sent.
void GridModel::setColHoldsNumbers(int col, bool numbers)
{
    if (col >= 0 && col < cols_)
        numberCols_[col] = numbers;
}

bool GridModel::colTakesTyping(int col) const
{
    return col >= 0 && col < cols_ && typedCols_[col];
}

// flags alone reads this; setTextMatrix and setData write to the column regardless.
void GridModel::setColTakesTyping(int col, bool typing)
{
    if (col >= 0 && col < cols_)
        typedCols_[col] = typing;
}

Alignment GridModel::fixedAlignment(int col) const
{
    // No value means the column's alignment, also after that changes later. General set on purpose
    // is a value, and no longer follows the column.
    return col >= 0 && col < cols_ ? fixedAlignments_[col].value_or(colAlignments_[col]) : Alignment::General;
}

void GridModel::setFixedAlignment(int col, Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    fixedAlignments_[col] = alignment;
    emit dataChanged(index(0, col), index(std::max(fixedRows_ - 1, 0), col), {Qt::TextAlignmentRole});
}

Qt::Alignment GridModel::cellAlignment(int row, int col) const
{
    // Only the row decides: cells of a fixed column below the fixed rows use the column's own
    // alignment.
    const Alignment alignment = row < fixedRows_ ? fixedAlignment(col) : colAlignment(col);
    return gridcells::qtAlignment(alignment, textMatrix(row, col));
}

void GridModel::setRow(int row)
{
    select(row, col_, row, col_);
}

void GridModel::setCol(int col)
{
    select(row_, col, row_, col);
}

void GridModel::setRowSel(int row)
{
    select(row_, col_, row, colSel_);
}

void GridModel::setColSel(int col)
{
    select(row_, col_, rowSel_, col);
}

void GridModel::select(int row, int col, int rowSel, int colSel)
{
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    // Positions outside are moved to the nearest cell, not refused: with 4 rows, row 9 becomes row
    // 3. The signal is sent even when nothing changed.
    clampSelection();
    emit selectionMoved();
}

void GridModel::setClip(const QString& text)
{
    // The far corner may lie above or left of the current cell, so the block is put in order
    // first. It is fixed here and does not follow a selection moved during the writes.
    const int top = std::min(row_, rowSel_);
    const int bottom = std::max(row_, rowSel_);
    const int left = std::min(col_, colSel_);
    const int right = std::max(col_, colSel_);
    int r = top;
    int c = left;
    QString cell;
    bool pending = false;
    const auto put = [&] {
        // Beyond the right edge c keeps growing, so the rest of that line is dropped until a CR
        // brings it back to the left.
        if (r <= bottom && c <= right)
            setTextMatrix(r, c, cell);
        cell.clear();
        pending = false;
    };
    for (const QChar ch : text) {
        // For a 2 × 2 block, "a\tb\rc" fills the first row with a and b and puts c below a; the
        // fourth cell keeps its text. Two TABs in a row write an empty text to the cell between
        // them.
        if (ch == u'\t') {
            put();
            ++c;
        } else if (ch == u'\r') {
            put();
            ++r;
            c = left;
        } else {
            cell.append(ch);
            pending = true;
        }
    }
    // The last cell has no separator after it. A text that ends in a TAB or CR leaves nothing
    // pending, so the next cell is not cleared, and an empty text changes nothing.
    if (pending)
        put();
}

void GridModel::cellChanged(int row, int col)
{
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
    // Header texts are read from the cells, so a change in a fixed cell has to reach the headers
    // too.
    if (row < fixedRows_)
        emit headerDataChanged(Qt::Horizontal, col, col);
    if (col < fixedCols_)
        emit headerDataChanged(Qt::Vertical, row, row);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return textMatrix(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(cellAlignment(index.row(), index.column()));
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setTextMatrix(index.row(), index.column(), value.toString());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column headers read row 0 and row headers column 0, even when more rows or columns are
    // fixed.
    const int row = orientation == Qt::Horizontal ? 0 : section;
    const int col = orientation == Qt::Horizontal ? section : 0;
    if ((orientation == Qt::Horizontal && fixedRows_ == 0)
        || (orientation == Qt::Vertical && fixedCols_ == 0))
        return {};
    switch (role) {
    // The word joiner (U+2060) after each slash goes into a copy; the cell's own text does not get
    // it.
    case Qt::DisplayRole:
        // A header wraps between its words only: "(dB/m)" stays whole.
        return textMatrix(row, col).replace(u'/', QStringLiteral("/\u2060"));
    case Qt::TextAlignmentRole:
        // A header wider than its column goes on to a second line.
        return QVariant::fromValue(cellAlignment(row, col) | Qt::TextWordWrap);
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells can be neither selected nor edited, whatever the column's typing flag says.
    if (index.row() < fixedRows_ || index.column() < fixedCols_)
        return Qt::ItemIsEnabled;
    if (!colTakesTyping(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace grid
