#pragma once

#include <QString>

namespace grid {
class GridModel;
}

// The block commands of the list editors' Edit menu on a grid's cells, without the clipboard
// itself: the text of the selected block and its pasting.
namespace blockclipboard {

// The documents' rule: the cells from the current cell to the far corner, row by row, each
// cell followed by a TAB (none after column 0), each row by a CR (none after row 0); a corner
// above or left of the current cell gives "". The dialogs' rule: the selected block whichever
// way it was made, every cell followed by a TAB and every row by a CR.
enum class BlockRule
{
    Document,
    Dialog
};

// The block's text; the selection becomes the block's top-left cell.
QString copyBlock(grid::GridModel& cells, BlockRule rule = BlockRule::Document);
// The same text; the block's cells are then emptied.
QString cutBlock(grid::GridModel& cells, BlockRule rule = BlockRule::Document);
// Fills the block of the text's rows (CRs) and columns (TABs per row) from the current cell,
// cut at the grid's edges; false, changing nothing, for a text without a CR or without a TAB.
bool pasteBlock(grid::GridModel& cells, const QString& text);

} // namespace blockclipboard
