#pragma once

#include <QString>

namespace grid {
class GridModel;
}

// The block commands of the list editors' Edit menu on a grid's cells, without the clipboard
// itself: the text of the selected block and its pasting.
namespace blockclipboard {

// The block is the selection's cells outside the fixed row and column, whichever way the
// selection runs; its text holds it row by row, each cell followed by a TAB, each row by a CR.

// The block's text; the selection becomes the block's top-left cell.
QString copyBlock(grid::GridModel& cells);
// The same text; the block's cells are then emptied.
QString cutBlock(grid::GridModel& cells);
// Fills the block of the text's rows (CRs) and columns (TABs per row) from the selection's
// top-left cell, cut at the grid's edges; false, changing nothing, for a text without a CR or
// without a TAB, or when that cell is a fixed one.
bool pasteBlock(grid::GridModel& cells, const QString& text);

} // namespace blockclipboard
