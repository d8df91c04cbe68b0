#include "BlockClipboard.h"

#include <GridModel.h>
#include <Numbers.h>
#include <algorithm>

namespace blockclipboard {

namespace blockcells {

// The block noted before the current cell moves over it.
struct Block
{
    int r0, c0, r1, c1;
};

Block selected(const grid::GridModel& cells, BlockRule rule)
{
    if (rule == BlockRule::Document)
        return {cells.row(), cells.col(), cells.rowSel(), cells.colSel()};
    return {std::min(cells.row(), cells.rowSel()), std::min(cells.col(), cells.colSel()),
        std::max(cells.row(), cells.rowSel()), std::max(cells.col(), cells.colSel())};
}

QString readBlock(grid::GridModel& cells, const Block& block, BlockRule rule)
{
    const bool fixedMarked = rule == BlockRule::Dialog;
    QString text;
    for (int r = block.r0; r <= block.r1; ++r) {
        cells.setRow(r);
        for (int c = block.c0; c <= block.c1; ++c) {
            cells.setCol(c);
            text += cells.text();
            if (c != 0 || fixedMarked)
                text += u'\t';
        }
        if (r != 0 || fixedMarked)
            text += u'\r';
    }
    cells.setCol(block.c0);
    cells.setRow(block.r0);
    return text;
}

} // namespace blockcells

QString copyBlock(grid::GridModel& cells, BlockRule rule)
{
    return blockcells::readBlock(cells, blockcells::selected(cells, rule), rule);
}

QString cutBlock(grid::GridModel& cells, BlockRule rule)
{
    const blockcells::Block block = blockcells::selected(cells, rule);
    const QString text = blockcells::readBlock(cells, block, rule);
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
    if (rows == 0 || tabs == 0)
        return false;
    const int columns = int(text::roundHalfEven(double(tabs) / rows));
    cells.setColSel(std::min(cells.col() + columns - 1, cells.cols() - 1));
    cells.setRowSel(std::min(cells.row() + rows - 1, cells.rows() - 1));
    cells.setClip(text);
    return true;
}

} // namespace blockclipboard
