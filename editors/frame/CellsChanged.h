#pragma once

#include <QObject>

#include <functional>

namespace grid {
class GridModel;
}

namespace editorframe {

// Calls changed, for as long as context lives, after every change of the text in the grid's
// column or of its rows: what a label counts of them follows the typing, pastes, cuts and loads
// alike. Changes to other columns are not told, so that a load that fills every cell does not
// recount the list for each one.
void whenColumnChanges(
    grid::GridModel& cells, int column, QObject* context, const std::function<void()>& changed);

} // namespace editorframe
