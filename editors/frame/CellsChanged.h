#pragma once

#include <QObject>

#include <functional>

namespace grid {
class GridModel;
}

namespace editorframe {

// Calls changed, for as long as context lives, after every change of the grid's cells or rows:
// what a label counts of them follows the typing, pastes, cuts and loads alike.
void whenCellsChange(grid::GridModel& cells, QObject* context, const std::function<void()>& changed);

} // namespace editorframe
