#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <optional>

namespace grid {

// Where a cell's text sits. General puts numbers right and other text left, both centred
// vertically.
enum class Alignment
{
    General,
    LeftCenter,
    CenterCenter,
    RightCenter
};

// The cells of a grid control as the list editors use them: row and column counts with fixed
// (header) rows and columns at the top and left, texts by cell and by linear index, column
// widths in twips, alignments, the current cell and the far corner of the selection, and the
// assignment of a TAB/CR text to the selected block. Everything runs without a window; a
// GridView shows it and lets the user edit the cells that are not fixed.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The width of a column no one has set, in twips.
    static constexpr int DefaultColWidth = 960;

    explicit GridModel(QObject* parent = nullptr);

    // Changing a count keeps the text of the cells that remain; new cells are empty. The
    // current cell and the far corner stay inside the grid.
    int rows() const { return rows_; }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // Empty outside the grid; writes outside it are dropped.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The cells row by row: index = row × cols + col.
    QString textArray(int index) const;
    void setTextArray(int index, const QString& text);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // The alignment of a column's cells below the fixed rows; the fixed rows follow it unless
    // the column has a fixed alignment of its own.
    Alignment colAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);
    Alignment fixedAlignment(int col) const;
    void setFixedAlignment(int col, Alignment alignment);
    // The alignment a cell is shown with (General resolved by its text).
    Qt::Alignment cellAlignment(int row, int col) const;

    // A column of numbers shows a number typed in the file's form in the user's; every other
    // column keeps what is typed as it is. A new column holds text.
    bool colHoldsNumbers(int col) const;
    void setColHoldsNumbers(int col, bool numbers);

    // A column whose cells follow from others takes no typing: no cell editor opens in it, however
    // the user asks for one. The program still writes its cells. A new column takes typing.
    bool colTakesTyping(int col) const;
    void setColTakesTyping(int col, bool typing);

    // The current cell. Setting its row or column makes the selection that one cell.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The far corner of the selection, which runs from the current cell to it.
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);
    // The current cell and the far corner together, as a user's drag sets them.
    void select(int row, int col, int rowSel, int colSel);

    // The text of the current cell.
    QString text() const { return textMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // Assigns text to the selected block from its top-left cell: a TAB moves to the next cell
    // of the row, a CR to the first column of the next row; what falls outside the block is
    // dropped.
    void setClip(const QString& text);

    // QAbstractTableModel: the view shows and edits the cells through these.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The fixed row's texts head the columns, the fixed column's the rows.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void colWidthChanged(int col);
    void selectionMoved();

private:
    bool contains(int row, int col) const;
    void resize(int rows, int cols);
    void clampSelection();
    void cellChanged(int row, int col);

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QList<QString> texts_; // row by row
    QList<int> widths_;
    QList<Alignment> colAlignments_;
    QList<std::optional<Alignment>> fixedAlignments_;
    QList<bool> numberCols_;
    QList<bool> typedCols_;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
};

} // namespace grid
