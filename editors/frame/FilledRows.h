#pragma once

namespace grid {
class GridModel;
}

// Which rows of a list editor's grid the user filled, whatever count the document keeps beside
// them: a row typed below the list's count is as much the user's as any other.
namespace editorframe {

// Whether any of the row's cells right of the fixed column holds more than blanks.
bool rowIsFilled(const grid::GridModel& cells, int row);

// The last filled row below the fixed one, or 0 when no row is filled.
int lastFilledRow(const grid::GridModel& cells);

// The first filled row whose name cell holds only blanks, or 0.
int firstUnnamedFilledRow(const grid::GridModel& cells, int nameColumn);

// A list file holds no entry without a name: when a filled row has none, asks whether to save
// without it ("Row n holds values but no name: rows without a name are not saved.", OK and
// Cancel). True when every filled row is named or the user agrees.
bool agreesToLeaveUnnamedRows(const grid::GridModel& cells, int nameColumn);

} // namespace editorframe
