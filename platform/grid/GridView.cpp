#include "GridView.h"

#include "Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QStyledItemDelegate>

#include <CellNumberText.h>
#include <algorithm>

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
    // The grid has no clipboard of its own: the keys of Copy run its owner's command alone, which
    // copies the whole block, and never a second copy of the current cell over it.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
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

namespace gridselection {

// Where a block runs along the rows or the columns: from the cell the selection began at to the
// one the pointer or the keys reached.
struct Span
{
    int anchor;
    int reached;
};

// The selection's first and last row (or column) outside the fixed ones. A click on a row number,
// on a column header or Select All takes in the fixed row or column: that side of the block then
// runs from its first cell to its last; a drag or Shift with the arrows runs from where it began.
std::optional<Span> spanOf(int first, int last, int fixed, int reached)
{
    const int start = std::max(first, fixed);
    if (start > last)
        return std::nullopt;
    const bool whole = first < fixed;
    if (!whole && reached == start && start != last)
        return Span {last, start};
    return Span {start, last};
}

// The rectangle that holds every range of the selection; invalid when nothing is selected.
QItemSelectionRange around(const QItemSelection& selection, const QAbstractItemModel& cells)
{
    if (selection.isEmpty())
        return {};
    int top = selection.first().top();
    int left = selection.first().left();
    int bottom = selection.first().bottom();
    int right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    return {cells.index(top, left), cells.index(bottom, right)};
}

} // namespace gridselection

// A user's click, drag, keys or Select All: the block is the selection's cells outside the fixed
// row and column, its current cell the one the selection began at, its far corner the other.
void GridView::takeSelection()
{
    if (syncing_)
        return;
    const QModelIndex reached = selectionModel()->currentIndex();
    QItemSelectionRange block = gridselection::around(selectionModel()->selection(), cells_);
    // Between a click's new current cell and its new selection, the cell alone.
    if (reached.isValid() && (!block.isValid() || !block.contains(reached)))
        block = QItemSelectionRange(reached, reached);
    if (!block.isValid())
        return;
    const auto rows = gridselection::spanOf(block.top(), block.bottom(), cells_.fixedRows(), reached.row());
    const auto cols
        = gridselection::spanOf(block.left(), block.right(), cells_.fixedCols(), reached.column());
    if (!rows || !cols)
        return;
    syncing_ = true;
    cells_.select(rows->anchor, cols->anchor, rows->reached, cols->reached);
    syncing_ = false;
}

} // namespace grid
