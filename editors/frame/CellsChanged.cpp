/*
 * Ties one callback to a grid's signals: cell edits are filtered by column and role, while resets
 * and row changes call it unconditionally.
 */
#include "CellsChanged.h"

#include <GridModel.h>

namespace editorframe {

void whenColumnChanges(
    grid::GridModel& cells, int column, QObject* context, const std::function<void()>& changed)
{
    QObject::connect(&cells, &QAbstractItemModel::dataChanged, context,
        [column, changed](
            const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            // Qt sends an empty role list when any role may have changed, so it must count as
            // text.
            const bool textChanged = roles.isEmpty() || roles.contains(Qt::DisplayRole);
            if (textChanged && topLeft.column() <= column && column <= bottomRight.column())
                changed();
        });
    QObject::connect(&cells, &QAbstractItemModel::modelReset, context, changed);
    QObject::connect(&cells, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(&cells, &QAbstractItemModel::rowsRemoved, context, changed);
}

} // namespace editorframe
