/*
 * Opens an edit box, spinner or chooser over a grid cell, filters what is typed and writes the
 * results back to table_. Edit_Detail_Cell settles the entry kind and length, then Edit_Band_Cell
 * or placeChooser lays the control over the cell; entryKeyPress and echoEntry work on the cell
 * remembered in entryRow_ and entryCol_. Edited text stays in the grids until Commit_Edits reads
 * it into the records, whereas Subband_Step changes the table at once. Sub-band records directly
 * follow their standard in SS_Table, and Commit_Edits relies on that.
 */
#include "SignalCheck.h"
#include "frmDocument.h"
#include "frmMain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <GridView.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <Twips.h>
#include <algorithm>
#include <limits>
#include <optional>

// The in-place editors of a document window and the write-back of what they edited.
namespace pellaro {

namespace cellreadback {

// In twips; Edit_Band_Cell converts it to pixels.
constexpr int SpinnerWidth = 255;
// The spinner counts sub-bands from 0 to 10.
constexpr int MostSubbandSteps = 10;

// The leading number of a cell, as the whole-number detail rows read back.
double leadingNumber(const QString& cell)
{
    return text::val(cell);
}

// A decimal cell as the user typed it, with "." or the user's own separator; a text that is no
// number leaves the value as it was.
void readDecimal(const QString& cell, double& value)
{
    if (const std::optional<double> typed = text::parseUserNumber(cell))
        value = *typed;
}

// The keys that may stand for the decimal point in a decimal cell.
bool isDecimalPoint(char16_t key)
{
    return key == u'.' || QLocale().decimalPoint() == QString(QChar(key));
}

bool hasDecimalPoint(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isDecimalPoint(c.unicode()); });
}

// Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. Outside the 32-bit range there is no
// result, and Commit_Edits then leaves the stored field alone.
std::optional<qint32> leadingWhole(const QString& cell)
{
    const qint64 rounded = text::roundHalfEven(leadingNumber(cell));
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(rounded);
}

} // namespace cellreadback

void frmDocument::Show_State(int state)
{
    // Bits 0 and 1 hold the modulation and bit 7 the mode: 130 gives modulation 2 and mode 1,
    // which Get_State puts together again as 2 + 128.
    const int modulation = state & 3;
    const int mode = (state >> 7) & 1;
    cmboModType_->setCurrentIndex(modulation);
    cmboSelected_->setCurrentIndex(mode);
    GridDetails_->cells().setTextMatrix(3, 1, cmboModType_->itemText(modulation));
    GridDetails_->cells().setTextMatrix(2, 1, cmboSelected_->itemText(mode));
}

int frmDocument::Get_State() const
{
    // A chooser with nothing selected reports -1, which counts as 0 here.
    return std::max(cmboModType_->currentIndex(), 0) + 128 * std::max(cmboSelected_->currentIndex(), 0);
}

void frmDocument::Check_Table()
{
    QStringList names;
    const grid::GridModel& list = GridList_->cells();
    for (int row = 1; row < list.rows(); ++row)
        names.append(list.textMatrix(row, 1));
    // The qualified name is needed, because this member hides the free function of the same name.
    Warnings_Text_ = pellaro::Check_Table(table_, names);
    main_.Warnings(Warnings_Text_, -1);
}

void frmDocument::Commit_Edits(int listRow)
{
    // Either condition stops the whole write-back, warnings included; an unusable row only skips
    // the writing and still reaches Check_Table.
    if (!GridList_->updatesEnabled() || Suppress_Commit_)
        return;
    const grid::GridModel& details = GridDetails_->cells();
    const int idx = standardIndex(listRow);
    if (listRow >= 1 && idx >= 0 && idx < SS_MAX_RECORDS) {
        SignalStandardEntry& record = table_.SS_Table[idx];
        record.Name = details.textMatrix(0, 1);
        if (const auto count = cellreadback::leadingWhole(details.textMatrix(1, 1)))
            record.Subbands = *count;
        // The state comes from the two choosers, not from the text in cells 2 and 3, so the
        // choosers must already stand for this record.
        record.State = QString::number(Get_State());
        cellreadback::readDecimal(details.textMatrix(4, 1), record.UplinkStartFreq);
        cellreadback::readDecimal(details.textMatrix(5, 1), record.DownlinkFreq);
        if (const auto start = cellreadback::leadingWhole(details.textMatrix(6, 1)))
            record.StartChannel = *start;
        if (const auto stop = cellreadback::leadingWhole(details.textMatrix(7, 1)))
            record.StopChannel = *stop;
        cellreadback::readDecimal(details.textMatrix(8, 1), record.Bandwidth);
        cellreadback::readDecimal(details.textMatrix(9, 1), record.Spacing);
        if (const auto step = cellreadback::leadingWhole(details.textMatrix(10, 1)))
            record.Step = *step;

        const grid::GridModel& bands = GridBands_->cells();
        const int n = int(text::roundHalfEven(cellreadback::leadingNumber(details.textMatrix(1, 1))));
        // Row i of the band grid belongs to entry idx + i: a standard at 12 with 3 sub-bands fills
        // entries 13 to 15. The second test keeps a large count inside the array.
        for (int i = 1; i <= n && idx + i < SS_MAX_RECORDS; ++i) {
            SignalStandardEntry& band = table_.SS_Table[idx + i];
            cellreadback::readDecimal(bands.textMatrix(i, 1), band.UplinkStartFreq);
            cellreadback::readDecimal(bands.textMatrix(i, 2), band.DownlinkFreq);
            if (const auto start = text::toInt32(bands.textMatrix(i, 3)))
                band.StartChannel = *start;
            if (const auto stop = text::toInt32(bands.textMatrix(i, 4)))
                band.StopChannel = *stop;
        }
        // What was typed shows as it was stored, in the user's form; a text that is no number
        // gives the cell its value back.
        showNumbers(idx);
        GridList_->cells().setTextMatrix(listRow, 1, record.Name);
    }
    Check_Table();
}

// A key of 0 opens the cell with its text as it is. Any other value is a typed character, and one
// that does not suit the row opens nothing.
void frmDocument::Edit_Detail_Cell(int key)
{
    if (GridList_->cells().row() < 1)
        return;
    Active_Grid_ = GridDetails_;
    const int row = GridDetails_->cells().row();
    if (row == 0) {
        Entry_Kind_ = EntryKind::Text;
        Entry_Max_Length_ = 24;
    } else if (row == 1 || row == 6 || row == 7 || row == 10) {
        Entry_Kind_ = EntryKind::Whole;
        Entry_Max_Length_ = 7;
    } else {
        Entry_Kind_ = EntryKind::Decimal;
        Entry_Max_Length_ = 9;
    }
    if (key != 0) {
        const bool digit = key >= '0' && key <= '9';
        const bool acceptable = Entry_Kind_ == EntryKind::Text ? key >= 32 && key <= 126
            : Entry_Kind_ == EntryKind::Whole                  ? digit
                                              : digit || cellreadback::isDecimalPoint(char16_t(key));
        if (!acceptable)
            return;
    }
    if (row == 2) {
        const QString shown = GridDetails_->cells().textMatrix(2, 1);
        // Chosen by first letter: S or an empty cell means item 0, N item 1, anything else no
        // selection.
        cmboSelected_->setCurrentIndex(shown.isEmpty() || shown.startsWith(u'S') ? 0
                : shown.startsWith(u'N')                                         ? 1
                                                                                 : -1);
        placeChooser(*cmboSelected_, 2);
    } else if (row == 3) {
        cmboModType_->setCurrentIndex(cmboModType_->findText(
            GridDetails_->cells().textMatrix(3, 1), Qt::MatchExactly | Qt::MatchCaseSensitive));
        placeChooser(*cmboModType_, 3);
    } else if (row == 1) {
        // The count changes through the spinner only, so a digit typed here opens the box but is
        // not entered.
        Edit_Band_Cell(true);
    } else {
        // Has to run before the typed character is put in, because it saves the old text that
        // Escape restores.
        Edit_Band_Cell(false);
        if (key != 0) {
            markModified();
            txtEntry_->setText(QString(QChar(char16_t(key))));
            txtEntry_->setCursorPosition(1);
            echoEntry();
        }
    }
}

void frmDocument::placeChooser(QComboBox& chooser, int row)
{
    // A cell wider than its grid is covered where it shows, not past the grid's edge.
    const QRect cell = GridDetails_->visualRect(GridDetails_->cells().index(row, 1))
                           .intersected(GridDetails_->viewport()->rect());
    const QPoint at = GridDetails_->viewport()->mapTo(this, cell.topLeft());
    chooser.setGeometry(at.x(), at.y(), cell.width(), chooser.height());
    chooser.show();
    chooser.raise();
    chooser.setFocus();
}

// Lays txtEntry_ over the current cell of Active_Grid_; readOnly also selects the form with the
// spinner. Entry_Kind_ and Entry_Max_Length_ are not set here, so they must be right before the
// user types.
void frmDocument::Edit_Band_Cell(bool readOnly)
{
    grid::GridModel& cells = Active_Grid_->cells();
    entryRow_ = cells.row();
    entryCol_ = cells.col();
    const QRect cell = Active_Grid_->visualRect(cells.index(entryRow_, entryCol_))
                           .intersected(Active_Grid_->viewport()->rect());
    const QPoint at = Active_Grid_->viewport()->mapTo(this, cell.topLeft());
    txtEntry_->setGeometry(at.x(), at.y(), cell.width(), cell.height());
    txtEntry_->setText(cells.textMatrix(entryRow_, entryCol_));
    Entry_Saved_Text_ = txtEntry_->text();
    entrySpinner_ = readOnly;
    txtEntry_->setReadOnly(readOnly);
    if (readOnly) {
        const int spinner = ui::twipsToPixels(cellreadback::SpinnerWidth);
        txtEntry_->setGeometry(at.x(), at.y(), cell.width() - spinner, cell.height());
        // An odd height gives the spare pixel to the lower button: 21 becomes 10 and 11.
        // QRect::right() is the last pixel inside the box, hence the + 1 for the buttons.
        const int half = cell.height() / 2;
        spinUp_->setGeometry(txtEntry_->geometry().right() + 1, at.y(), spinner, half);
        spinDown_->setGeometry(
            txtEntry_->geometry().right() + 1, at.y() + half, spinner, cell.height() - half);
    }
    spinUp_->setVisible(readOnly);
    spinDown_->setVisible(readOnly);
    txtEntry_->show();
    txtEntry_->raise();
    spinUp_->raise();
    spinDown_->raise();
    txtEntry_->setFocus();
    txtEntry_->selectAll();
}

// Returns true to swallow the key and false to let the box handle it. Keys without text, such as
// the arrows, go through.
bool frmDocument::entryKeyPress(QKeyEvent& key)
{
    const QString typed = key.text();
    if (typed.isEmpty())
        return false;
    const char16_t code = typed.at(0).unicode();
    // Backspace always works, and Delete is an editing key, not a typed character.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        Active_Grid_->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        // On the sub-band count the spinner's steps are already in the table: the box only closes.
        if (!entrySpinner_) {
            Active_Grid_->cells().setTextMatrix(entryRow_, entryCol_, Entry_Saved_Text_);
            txtEntry_->setText(Entry_Saved_Text_);
        }
        Active_Grid_->setFocus();
        return true;
    }
    // Tested after Enter and Escape, so both still leave the box when the spinner is shown.
    if (txtEntry_->isReadOnly())
        return true;
    // Selected text is about to be replaced and does not count: nine characters with four selected
    // leave five, so another fits a limit of nine.
    const bool full = txtEntry_->text().size() - txtEntry_->selectedText().size() >= Entry_Max_Length_;
    const bool digit = code >= u'0' && code <= u'9';
    bool suits = false;
    switch (Entry_Kind_) {
    case EntryKind::Text:
        suits = code >= 32 && code <= 126;
        break;
    case EntryKind::Whole:
        suits = digit;
        break;
    case EntryKind::Decimal:
        // A second decimal point is refused, and neither numeric kind takes a minus sign.
        suits = digit
            || (cellreadback::isDecimalPoint(code) && !cellreadback::hasDecimalPoint(txtEntry_->text()));
        break;
    }
    if (!suits || full)
        return true;
    markModified();
    return false;
}

void frmDocument::echoEntry()
{
    Active_Grid_->cells().setTextMatrix(entryRow_, entryCol_, txtEntry_->text());
    // Row 0 is the name, which the list shows too. Check_Table takes its names from the list, so
    // the list must follow the typing.
    if (Active_Grid_ == GridDetails_ && entryRow_ == 0)
        GridList_->cells().setTextMatrix(GridList_->cells().row(), 1, txtEntry_->text());
}

void frmDocument::closeEntry()
{
    txtEntry_->hide();
    spinUp_->hide();
    spinDown_->hide();
    // Only the warnings are refreshed here; the records themselves are written by Commit_Edits.
    Check_Table();
}

void frmDocument::closeChooser(QComboBox& chooser, int row)
{
    GridDetails_->cells().setTextMatrix(row, 1, chooser.currentText());
    chooser.hide();
}

void frmDocument::Subband_Step(int step)
{
    const grid::GridModel& details = GridDetails_->cells();
    const int old = int(text::roundHalfEven(text::val(details.textMatrix(1, 1))));
    const int wanted = old + step;
    // At 10 a step up does nothing, and at 0 neither does a step down.
    if ((step > 0 && old >= cellreadback::MostSubbandSteps) || (step < 0 && old <= 0))
        return;
    const int idx = standardIndex(GridList_->cells().row());
    if (idx < 0 || idx >= table_.SS_Count)
        return;
    // From 3, a step up passes 4, the count wanted, while a step down passes 3, the count before
    // the step.
    if (wanted > old) {
        if (!table_.addSubband(idx, wanted)) {
            ui::MsgBox(QStringLiteral("You have reached the maximum number of records in the Signal Standard "
                                      "table. Cannot add another sub-band."),
                ui::vbCritical, QStringLiteral("Warning:  Size limit reached."));
            return;
        }
    } else {
        table_.removeSubband(idx, old);
    }
    markModified();
    // Set only after the table has taken the change, so a refused addition leaves the count as it
    // was.
    table_.SS_Table[idx].Subbands = wanted;
    txtEntry_->setText(QString::number(wanted));
    // Read before Fill_List_Grid refills the list, so that the same row can be selected again.
    const int row = GridList_->cells().row();
    Fill_List_Grid();
    selectListRow(row);
    Show_Details();
}

} // namespace pellaro
