#include "CellsChanged.h"

#include <GridModel.h>

namespace editorframe {

void whenCellsChange(grid::GridModel& cells, QObject* context, const std::function<void()>& changed)
{
    QObject::connect(&cells, &QAbstractItemModel::dataChanged, context, changed);
    QObject::connect(&cells, &QAbstractItemModel::modelReset, context, changed);
    QObject::connect(&cells, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(&cells, &QAbstractItemModel::rowsRemoved, context, changed);
}

} // namespace editorframe
