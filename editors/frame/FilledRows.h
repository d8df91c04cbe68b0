#pragma once

#include <QList>
#include <QString>

namespace grid {
class GridModel;
}

// Which rows of a list editor's grid the user filled, whatever count the document keeps beside
// them: a row typed below the list's count is as much the user's as any other.
namespace editorframe {

// Whether any of the row's cells right of the fixed column holds more than blanks.
bool rowIsFilled(const grid::GridModel& cells, int row);

// Whether the row's name cell holds more than blanks.
bool rowIsNamed(const grid::GridModel& cells, int row, int nameColumn);

// The last filled row below the fixed one, or 0 when no row is filled.
int lastFilledRow(const grid::GridModel& cells);

// The last row below the fixed one whose name cell holds more than blanks, or 0 when none does: a
// row of values without a name is no entry of the list.
int lastNamedRow(const grid::GridModel& cells, int nameColumn);

// The first row below the fixed one whose name cell holds only blanks, or 0.
int firstUnnamedRow(const grid::GridModel& cells, int nameColumn);

// Whether a row below the given one holds a name.
bool namedRowBelow(const grid::GridModel& cells, int row, int nameColumn);

// The named rows in row order, at most the given number of them.
QList<int> namedRowsInOrder(const grid::GridModel& cells, int nameColumn, int most);

// The first filled row whose name cell holds only blanks, or 0.
int firstUnnamedFilledRow(const grid::GridModel& cells, int nameColumn);

// Asks the question with OK and Cancel; true when the user agrees to leave the rows out.
bool agreesToLeaveOut(const QString& question);

// A list holds no entry without a name: when a filled row has none, asks whether to go on without
// it ("Row n holds values but no name: rows without a name are not saved.", the last word the
// one given). True when every filled row is named or the user agrees.
bool agreesToLeaveUnnamedRows(const grid::GridModel& cells, int nameColumn, const QString& leftOutOf);

} // namespace editorframe
