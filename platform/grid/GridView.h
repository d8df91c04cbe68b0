#pragma once

#include "GridModel.h"

#include <QTableView>

#include <functional>
#include <optional>

namespace grid {

namespace gridediting {
class EditorKeys;
}

// A grid control on screen: shows its own GridModel with its fixed row and column as the
// table's headers, which stay in place while the cells scroll, widths from the model's twips, the selection
// kept in step with the model's current cell and far corner, and the cells below and right of the fixed ones
// edited in place.
class GridView : public QTableView
{
    Q_OBJECT

public:
    // Called for every character typed into the cell editor with its code; setting the code
    // to 0 drops the key.
    using KeyPressEditHook = std::function<void(int row, int col, int& keyAscii)>;
    // Called with the text a cell editor is about to put into its cell: a message refuses it, the
    // cell keeps what it held and editRefused carries the message once the editor has closed.
    using ValidateEditHook = std::function<std::optional<QString>(int row, int col, const QString& text)>;

    explicit GridView(QWidget* parent = nullptr);

    GridModel& cells() { return cells_; }
    const GridModel& cells() const { return cells_; }

    void setKeyPressEditHook(KeyPressEditHook hook) { keyPressEdit_ = std::move(hook); }
    void setValidateEditHook(ValidateEditHook hook) { validateEdit_ = std::move(hook); }

    // False holds back painting while many cells change; true paints the grid again.
    void setRedraw(bool redraw);

    // Shift 1, Ctrl 2, Alt 4, added together.
    static int shiftMask(Qt::KeyboardModifiers modifiers);

signals:
    // Every key pressed while the grid (not its cell editor) has the focus.
    void keyDown(int key, int shift);
    void editRefused(int row, int col, const QString& message);
    // A cell's edit ended with its text taken, however it ended (Enter, Tab, a click on another
    // cell, the focus leaving): told once the cell's editor has closed, with that cell.
    void afterEdit(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void showColWidth(int col);
    void showFixedCells();
    void showSelection();
    void takeSelection();

    GridModel cells_;
    gridediting::EditorKeys* editorKeys_;
    KeyPressEditHook keyPressEdit_;
    ValidateEditHook validateEdit_;
    bool syncing_ = false;
};

} // namespace grid
