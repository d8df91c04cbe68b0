#pragma once

#include <QString>

class QLineEdit;

namespace grid {
class GridView;
}

// Typing into the list editors' grids as a user does.
namespace editortests {

// Selects the cell, types the first key on the grid, which opens the cell's editor, the rest into
// the editor, and Enter; returns once the editor has closed and the cell holds the text, or the
// refusal of the text has been told.
void typeIntoCell(grid::GridView& view, int row, int col, const QString& typed);
// The same on the view's current cell, whatever is selected around it.
void typeIntoCurrentCell(grid::GridView& view, const QString& typed);

// The grid's cell editor while one is open: those of cells edited before are hidden but may not
// be deleted yet.
QLineEdit* openEditor(const grid::GridView& view);

} // namespace editortests
