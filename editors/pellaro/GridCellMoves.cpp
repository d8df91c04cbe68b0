#include "GridCellMoves.h"

#include <GridModel.h>

namespace pellaro {

GridCellMoves::GridCellMoves(grid::GridModel& cells)
    : QObject(&cells)
    , cells_(cells)
    , row_(cells.row())
    , col_(cells.col())
{
    connect(&cells_, &grid::GridModel::selectionMoved, this, &GridCellMoves::check);
    connect(&cells_, &grid::GridModel::modelReset, this, &GridCellMoves::check);
}

void GridCellMoves::check()
{
    if (cells_.row() == row_ && cells_.col() == col_)
        return;
    const int leftRow = row_;
    const int leftCol = col_;
    row_ = cells_.row();
    col_ = cells_.col();
    emit left(leftRow, leftCol);
    // A handler of the leave may have moved the cell again; the enter is for where it stands.
    if (cells_.row() == row_ && cells_.col() == col_)
        emit entered(row_, col_);
}

} // namespace pellaro
