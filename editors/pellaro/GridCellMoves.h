#pragma once

#include <QObject>

namespace grid {
class GridModel;
}

namespace pellaro {

// Tells when a grid's current cell moves, as the grid control's leave-cell and enter-cell
// events did: first the cell it left, then the one it entered. A move of the far corner alone
// (a selection stretched over more rows) is none.
class GridCellMoves : public QObject
{
    Q_OBJECT

public:
    explicit GridCellMoves(grid::GridModel& cells);

signals:
    void left(int row, int col);
    void entered(int row, int col);

private:
    void check();

    grid::GridModel& cells_;
    int row_;
    int col_;
};

} // namespace pellaro
