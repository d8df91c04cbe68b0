#include "GridView.h"

#include "Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QStyledItemDelegate>

#include <CellNumberText.h>

namespace grid {

namespace gridediting {

// Hands every character typed into a cell editor to the view's key hook before the editor sees
// it, and the finished text to its validation hook before the cell takes it.
class EditorKeys : public QStyledItemDelegate
{
public:
    EditorKeys(
        const GridView::KeyPressEditHook& hook, const GridView::ValidateEditHook& validate, GridView* view)
        : QStyledItemDelegate(view)
        , hook_(hook)
        , validate_(validate)
        , view_(view)
    {
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString typed = editor->metaObject()->userProperty().read(editor).toString();
        if (validate_) {
            if (const std::optional<QString> refusal = validate_(index.row(), index.column(), typed)) {
                // Told after the editor has gone, so that the message box cannot end the edit a
                // second time.
                QMetaObject::invokeMethod(
                    view_,
                    [view = view_, row = index.row(), col = index.column(), message = *refusal] {
                        emit view->editRefused(row, col, message);
                    },
                    Qt::QueuedConnection);
                return;
            }
        }
        // A number typed with "." shows in the user's form, as every number of the grid does; a
        // name or a description that reads as a number is no number and stays as typed.
        const bool numbers = view_->cells().colHoldsNumbers(index.column());
        model->setData(
            index, numbers ? text::shownCellText(text::storedCellText(typed)) : typed, Qt::EditRole);
        committed_ = index;
    }

    // The cell whose text the editor that is closing gave, once.
    std::optional<QModelIndex> takeCommitted()
    {
        if (!committed_.isValid())
            return std::nullopt;
        const QModelIndex cell = committed_;
        committed_ = QPersistentModelIndex();
        return cell;
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && hook_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty()) {
                int keyAscii = key->text().at(0).unicode();
                const QModelIndex editing = view_->currentIndex();
                hook_(editing.row(), editing.column(), keyAscii);
                if (keyAscii == 0)
                    return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    const GridView::KeyPressEditHook& hook_;
    const GridView::ValidateEditHook& validate_;
    GridView* view_;
    // Set while the view commits an editor's text, which it does before the editor closes.
    mutable QPersistentModelIndex committed_;
};

} // namespace gridediting

GridView::GridView(QWidget* parent)
    : QTableView(parent)
    , cells_(this)
    , editorKeys_(new gridediting::EditorKeys(keyPressEdit_, validateEdit_, this))
{
    setModel(&cells_);
    setItemDelegate(editorKeys_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // The grid control's own 8-point text, for which the list editors' column widths are made.
    QFont text = font();
    text.setPointSizeF(8);
    setFont(text);
    horizontalHeader()->setFont(text);
    verticalHeader()->setFont(text);
    // Room for a header text of two lines.
    horizontalHeader()->setFixedHeight(2 * QFontMetrics(text).height() + 8);
    verticalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
        | QAbstractItemView::EditKeyPressed);
    setWordWrap(false);

    connect(&cells_, &GridModel::colWidthChanged, this, &GridView::showColWidth);
    connect(&cells_, &GridModel::selectionMoved, this, &GridView::showSelection);
    connect(&cells_, &QAbstractItemModel::modelReset, this, [this] {
        showFixedCells();
        for (int c = 0; c < cells_.cols(); ++c)
            showColWidth(c);
        showSelection();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridView::takeSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::takeSelection);
    showFixedCells();
    for (int c = 0; c < cells_.cols(); ++c)
        showColWidth(c);
}

void GridView::setRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

int GridView::shiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), shiftMask(event->modifiers()));
    QTableView::keyPressEvent(event);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (const std::optional<QModelIndex> edited = editorKeys_->takeCommitted())
        emit afterEdit(edited->row(), edited->column());
}

void GridView::showColWidth(int col)
{
    const int pixels = ui::twipsToPixels(cells_.colWidth(col));
    if (col < cells_.fixedCols())
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col, pixels);
}

// The fixed row and column show in the headers, not among the cells.
void GridView::showFixedCells()
{
    horizontalHeader()->setVisible(cells_.fixedRows() > 0);
    verticalHeader()->setVisible(cells_.fixedCols() > 0);
    for (int r = 0; r < cells_.rows(); ++r)
        setRowHidden(r, r < cells_.fixedRows());
    for (int c = 0; c < cells_.cols(); ++c)
        setColumnHidden(c, c < cells_.fixedCols());
}

// The model's current cell becomes the view's current index and the block to its far corner
// the view's selection.
void GridView::showSelection()
{
    if (syncing_)
        return;
    syncing_ = true;
    const QModelIndex current = cells_.index(cells_.row(), cells_.col());
    const QModelIndex corner = cells_.index(cells_.rowSel(), cells_.colSel());
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(current, corner), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

// A user's click or drag: the cell where the selection began is the current cell, the one the
// pointer or the arrow keys reached is the far corner.
void GridView::takeSelection()
{
    if (syncing_)
        return;
    const QModelIndex reached = selectionModel()->currentIndex();
    if (!reached.isValid())
        return;
    const QItemSelection selection = selectionModel()->selection();
    int anchorRow = reached.row();
    int anchorCol = reached.column();
    if (!selection.isEmpty()) {
        const QItemSelectionRange& block = selection.first();
        if (block.contains(reached)) {
            anchorRow = reached.row() == block.top() ? block.bottom() : block.top();
            anchorCol = reached.column() == block.left() ? block.right() : block.left();
        }
    }
    syncing_ = true;
    cells_.select(anchorRow, anchorCol, reached.row(), reached.column());
    syncing_ = false;
}

} // namespace grid
