/*
 * Turns the grid's selected block into TAB and CR separated text and pastes such text back. Copy
 * and cut share one reader, which walks the grid's current cell over the block, so the block is
 * worked out before reading starts. Paste only sizes the selection to the text and leaves the
 * filling to the grid.
 */
#include "BlockClipboard.h"

#include <GridModel.h>
#include <Numbers.h>
#include <algorithm>

namespace blockclipboard {

namespace blockcells {

// The block noted before the current cell moves over it; empty when r0 > r1 or c0 > c1.
struct Block
{
    int r0, c0, r1, c1;
};

// Headers and row numbers are no data: they are never copied, emptied or pasted over.
Block selected(const grid::GridModel& cells)
{
    // A selection dragged from row 5 up to row 0 with one fixed row gives rows 1 to 5; one wholly
    // in row 0 gives r0 = 1, r1 = 0, an empty block.
    return {std::max(std::min(cells.row(), cells.rowSel()), cells.fixedRows()),
        std::max(std::min(cells.col(), cells.colSel()), cells.fixedCols()),
        std::max(cells.row(), cells.rowSel()), std::max(cells.col(), cells.colSel())};
}

// Each cell and row is closed, the last too: two rows of two cells give "a TAB b TAB CR c TAB d
// TAB CR". pasteBlock counts on this.
QString readBlock(grid::GridModel& cells, const Block& block)
{
    QString text;
    for (int r = block.r0; r <= block.r1; ++r) {
        cells.setRow(r);
        for (int c = block.c0; c <= block.c1; ++c) {
            cells.setCol(c);
            text += cells.text() + u'\t';
        }
        text += u'\r';
    }
    cells.setCol(block.c0);
    cells.setRow(block.r0);
    return text;
}

} // namespace blockcells

QString copyBlock(grid::GridModel& cells)
{
    return blockcells::readBlock(cells, blockcells::selected(cells));
}

QString cutBlock(grid::GridModel& cells)
{
    const blockcells::Block block = blockcells::selected(cells);
    const QString text = blockcells::readBlock(cells, block);
    for (int r = block.r0; r <= block.r1; ++r) {
        for (int c = block.c0; c <= block.c1; ++c)
            cells.setTextMatrix(r, c, QString());
    }
    cells.setCol(block.c0);
    cells.setRow(block.r0);
    return text;
}

bool pasteBlock(grid::GridModel& cells, const QString& text)
{
    const int rows = int(text.count(u'\r'));
    const int tabs = int(text.count(u'\t'));
    const int row = std::min(cells.row(), cells.rowSel());
    const int col = std::min(cells.col(), cells.colSel());
    if (rows == 0 || tabs == 0 || row < cells.fixedRows() || col < cells.fixedCols())
        return false;
    // Six TABs in two rows make three columns; rows of uneven length are averaged, so five TABs in
    // two rows make two.
    const int columns = int(text::roundHalfEven(double(tabs) / rows));
    // The selection comes before setClip, which fills the selected cells. In a grid of 126 rows,
    // three rows pasted at row 124 end at row 125.
    cells.select(
        row, col, std::min(row + rows - 1, cells.rows() - 1), std::min(col + columns - 1, cells.cols() - 1));
    cells.setClip(text);
    return true;
}

} // namespace blockclipboard
