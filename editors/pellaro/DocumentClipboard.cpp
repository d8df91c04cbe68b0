/*
 * Copying takes two routes: with the list grid active, whole records go to a clipboard held in
 * main_.shared(), otherwise the cell's text goes to the system clipboard. Changes are made in
 * table_ first; Fill_List_Grid, selectListRow and Show_Details then bring the grids into line, in
 * that order.
 */
#include "frmDocument.h"
#include "frmMain.h"

#include <QApplication>
#include <QClipboard>

#include <GridView.h>
#include <MessageBox.h>
#include <algorithm>

// Whole standards copied, cut, pasted, deleted and added, and a cell's text on the clipboard.
namespace pellaro {

void frmDocument::CopyCut(bool cut)
{
    if (Active_Grid_ == GridList_) {
        // Row 0 is the heading, so a single row means there is nothing to copy.
        if (GridList_->cells().rows() <= 1)
            return;
        Copy_Selection();
        if (cut)
            Delete_Selection();
    } else {
        grid::GridModel& cells = Active_Grid_->cells();
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(cells.text());
        if (cut)
            cells.setText(QString());
    }
    if (cut)
        markModified();
}

void frmDocument::Copy_Selection()
{
    const grid::GridModel& list = GridList_->cells();
    // A selection stretched upwards has rowSel above row, hence the min here and the max below.
    const int first = standardIndex(std::min(list.row(), list.rowSel()));
    const int last = standardIndex(std::max(list.row(), list.rowSel()));
    main_.shared().SS_Clipboard = table_.run(first, last);
    main_.shared().SS_Clipboard_Filled = true;
}

void frmDocument::Delete_Selection()
{
    grid::GridModel& list = GridList_->cells();
    if (list.rows() <= 1)
        return;
    const int row = std::min(list.row(), list.rowSel());
    table_.removeRun(standardIndex(row), standardIndex(std::max(list.row(), list.rowSel())));
    Fill_List_Grid();
    // Deleting rows 4 and 5 of five leaves rows() at 4, so row 3, the new last one, is selected.
    selectListRow(std::min(row, list.rows() - 1));
    Show_Details();
    markModified();
}

void frmDocument::Paste()
{
    SignalShared& shared = main_.shared();
    if (Active_Grid_ == GridList_ && shared.SS_Clipboard_Filled) {
        // The question comes only when the sum exceeds the limit; Cancel leaves the table
        // untouched.
        if (table_.SS_Count + shared.SS_Clipboard.size() > SS_MAX_RECORDS
            && ui::MsgBox(QStringLiteral("Too many bands are on the clipboard.  The list will be truncated."),
                   ui::vbOKCancel)
                == ui::vbCancel)
            return;
        const grid::GridModel& list = GridList_->cells();
        const int row = list.row();
        // With no record row current, the paste goes to the front of the table.
        table_.insertAt(row >= 1 ? standardIndex(row) : 0, shared.SS_Clipboard);
        Fill_List_Grid();
        selectListRow(std::max(row, 1));
        Show_Details();
    }
    markModified();
}

void frmDocument::InsertBlank()
{
    if (!table_.insertBlank()) {
        ui::MsgBox(
            QStringLiteral("You are at the limit (200) of allowed records.  Another signal standard or "
                           "sub-band cannot be added."),
            ui::vbCritical, QStringLiteral("Warning:  Maximum size reached."));
        return;
    }
    markModified();
    const int row = GridList_->cells().row();
    Fill_List_Grid();
    selectListRow(std::max(row, 1));
    Show_Details();
}

} // namespace pellaro
