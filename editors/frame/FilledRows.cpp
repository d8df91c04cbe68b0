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

int lastFilledRow(const grid::GridModel& cells)
{
    for (int r = cells.rows() - 1; r >= cells.fixedRows(); --r) {
        if (rowIsFilled(cells, r))
            return r;
    }
    return 0;
}

int firstUnnamedFilledRow(const grid::GridModel& cells, int nameColumn)
{
    for (int r = cells.fixedRows(); r < cells.rows(); ++r) {
        if (!holdsText(cells, r, nameColumn) && rowIsFilled(cells, r))
            return r;
    }
    return 0;
}

bool agreesToLeaveUnnamedRows(const grid::GridModel& cells, int nameColumn)
{
    const int unnamed = firstUnnamedFilledRow(cells, nameColumn);
    if (unnamed == 0)
        return true;
    const int answer = ui::MsgBox(
        QStringLiteral("Row %1 holds values but no name: rows without a name are not saved.").arg(unnamed),
        ui::vbOKCancel | ui::vbExclamation);
    return answer == ui::vbOK;
}

} // namespace editorframe
