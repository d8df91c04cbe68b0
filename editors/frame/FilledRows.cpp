/*
 * Scans a grid's cells to tell which rows hold text and which of those carry a name. The tests
 * trim a cell's text first, so blanks count as empty. A row search answers 0 for no row found,
 * which is unambiguous only while the grid has at least one fixed row at the top. Nothing is
 * cached, so an answer holds only until the cells change.
 */
#include "FilledRows.h"

#include <GridModel.h>
#include <MessageBox.h>

namespace editorframe {

namespace {

bool holdsText(const grid::GridModel& cells, int row, int col)
{
    return !cells.textMatrix(row, col).trimmed().isEmpty();
}

} // namespace

bool rowIsFilled(const grid::GridModel& cells, int row)
{
    for (int c = cells.fixedCols(); c < cells.cols(); ++c) {
        if (holdsText(cells, row, c))
            return true;
    }
    return false;
}

bool rowIsNamed(const grid::GridModel& cells, int row, int nameColumn)
{
    return holdsText(cells, row, nameColumn);
}

int lastFilledRow(const grid::GridModel& cells)
{
    // Searching from the bottom up stops at the last match, so empty rows between filled ones do
    // not matter.
    for (int r = cells.rows() - 1; r >= cells.fixedRows(); --r) {
        if (rowIsFilled(cells, r))
            return r;
    }
    return 0;
}

int lastNamedRow(const grid::GridModel& cells, int nameColumn)
{
    for (int r = cells.rows() - 1; r >= cells.fixedRows(); --r) {
        if (rowIsNamed(cells, r, nameColumn))
            return r;
    }
    return 0;
}

int firstUnnamedRow(const grid::GridModel& cells, int nameColumn)
{
    for (int r = cells.fixedRows(); r < cells.rows(); ++r) {
        if (!rowIsNamed(cells, r, nameColumn))
            return r;
    }
    return 0;
}

bool namedRowBelow(const grid::GridModel& cells, int row, int nameColumn)
{
    // The given row itself is not looked at; for the last row the loop does not run and the answer
    // is false.
    for (int r = row + 1; r < cells.rows(); ++r) {
        if (rowIsNamed(cells, r, nameColumn))
            return true;
    }
    return false;
}

QList<int> namedRowsInOrder(const grid::GridModel& cells, int nameColumn, int most)
{
    QList<int> named;
    // A limit of 0 gives an empty list.
    for (int r = cells.fixedRows(); r < cells.rows() && named.size() < most; ++r) {
        if (rowIsNamed(cells, r, nameColumn))
            named.append(r);
    }
    return named;
}

int firstUnnamedFilledRow(const grid::GridModel& cells, int nameColumn)
{
    for (int r = cells.fixedRows(); r < cells.rows(); ++r) {
        if (!rowIsNamed(cells, r, nameColumn) && rowIsFilled(cells, r))
            return r;
    }
    return 0;
}

bool agreesToLeaveOut(const QString& question)
{
    return ui::MsgBox(question, ui::vbOKCancel | ui::vbExclamation) == ui::vbOK;
}

bool agreesToLeaveUnnamedRows(const grid::GridModel& cells, int nameColumn, const QString& leftOutOf)
{
    const int unnamed = firstUnnamedFilledRow(cells, nameColumn);
    // Without such a row no question is shown; otherwise only the first one is named, even when
    // more follow.
    return unnamed == 0
        || agreesToLeaveOut(QStringLiteral("Row %1 holds values but no name: rows without a name are not %2.")
                                .arg(unnamed)
                                .arg(leftOutOf));
}

} // namespace editorframe
