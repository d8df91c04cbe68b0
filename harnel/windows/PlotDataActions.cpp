/*
 * Handles what the user does in a browser: button clicks, keys, mouse moves and double-clicks, and
 * the moves between records. Several buttons change their meaning with mode_, so their handlers
 * test it first. Handlers that change the list set sql_ or savedPosition_ and then enter a mode,
 * which runs the list again. Events from the controls arrive in eventFilter, which passes keys to
 * Form_KeyDown and Form_KeyPress; Esc and Enter click the buttons, so keyboard and mouse take the
 * same path.
 */
#include "BrowserErrors.h"
#include "KVDatabase.h"
#include "frmPlotData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>

#include <MessageBox.h>
#include <UiService.h>

namespace harnel::windows {
namespace plot_data_actions {

// Both titles take at most the size of their fields.
constexpr int TitleLength = 64;

// The title and subtitle the description box holds: its first line and its second.
std::pair<QString, QString> titlesOf(const QString& description)
{
    // A line loses its carriage return before it is cut to 64 characters, so "A\r\nB" gives "A"
    // and "B". Lines after the second are dropped.
    const auto line = [](QString text) {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        return text.left(TitleLength);
    };
    const QStringList lines = description.split(QLatin1Char('\n'));
    // split() returns at least one entry, even for an empty text; with a single entry there is no
    // subtitle.
    if (lines.size() == 1)
        return {description.left(TitleLength), QString()};
    return {line(lines.at(0)), line(lines.at(1))};
}

} // namespace plot_data_actions

// AbsolutePosition() counts from 0 and is negative without a current record.
bool frmPlotData::hasCurrentRecord() const
{
    const datacontrol::RecordSet* records = dtaPlots->Recordset();
    return records && records->AbsolutePosition() >= 0;
}

void frmPlotData::cmdDisplay_Click()
{
    // ModeQuery captions this button Last Session.
    if (mode_ == MODE_QUERY) {
        ShowLastSession();
        return;
    }
    if (!hasCurrentRecord())
        return;
    // An error in LoadPlot skips the Message line and shows its box instead.
    reportingErrors(QStringLiteral("Display Error"), [this] {
        const qint32 n = dtaPlots->Recordset()->field(QStringLiteral("PlotID")).toInt();
        parentDB_->ActivePlot = n;
        parentDB_->LoadPlot(n);
        parentDB_->Message = QStringLiteral("Display");
    });
}

// The listed plots go over under the plot keys of their places in the list, 1 to N.
void frmPlotData::cmdDisplayAll_Click()
{
    if (mode_ == MODE_QUERY) {
        ShowLastSession();
        return;
    }
    const datacontrol::RecordSet* records = dtaPlots->Recordset();
    if (!records)
        return;
    reportingErrors(QStringLiteral("Display Error"), [this, records] {
        const qint32 count = records->RecordCount();
        for (qint32 i = 1; i <= count; ++i) {
            parentDB_->ActivePlot = i;
            // Rows count from 0 and plot keys from 1: the first pass reads row 0 and loads it
            // under key 1. An error ends the loop at that plot.
            parentDB_->LoadPlotUnder(records->valueAt(i - 1, QStringLiteral("PlotID")).toInt(), i);
            parentDB_->Message = QStringLiteral("Displayall");
        }
    });
}

void frmPlotData::cmdEdit_Click()
{
    if (mode_ == MODE_QUERY) {
        LoadAllPlots();
        return;
    }
    if (!hasCurrentRecord())
        return;
    // enterListMode returns to this position once ModeEdit has run the list again as a dynaset.
    savedPosition_ = dtaPlots->Recordset()->AbsolutePosition();
    // The lists are filled first, because dtaPlots_Reposition can select only values they hold.
    UpdateCombos();
    dtaPlots_Reposition();
    ModeEdit();
}

// The first click opens the query form and the second runs it. Without a match the form stays open
// with its values, ready to be changed.
void frmPlotData::cmdFind_Click()
{
    if (mode_ != MODE_QUERY) {
        ModeQuery();
        return;
    }
    if (BuildQuery()) {
        ModeStatic();
        return;
    }
    ui::MsgBox(QStringLiteral("No matching records found - try another Query"), ui::vbOKOnly,
        QStringLiteral("Search Failed"));
}

// Saves the edits; a refused save keeps them on screen, still in edit mode.
void frmPlotData::cmdDone_Click()
{
    const bool saved = reportingErrors(QStringLiteral("Edit Record Error"), [this] {
        // A failed save throws here, so savedPosition_ and sql_ stay as they were and the mode
        // does not change.
        dtaPlots->UpdateRecord();
        savedPosition_ = dtaPlots->Recordset()->AbsolutePosition();
        passingOverNoRecord([this] {
            dtaPlots->MoveLast();
            const datacontrol::RecordSet* records = dtaPlots->Recordset();
            // A list of one plot is replaced by a list made from its PlotID, so the plot is found
            // again even when the edit changed a value the search had matched.
            if (records->RecordCount() == 1)
                sql_ = plot_lists::onePlot(records->field(QStringLiteral("PlotID")).toInt());
            else
                dtaPlots->setAbsolutePosition(savedPosition_);
        });
    });
    if (saved)
        ModeStatic();
}

void frmPlotData::cmdCancel_Click()
{
    // In static mode this button is captioned Delete. Otherwise it drops what was typed, and
    // ModeStatic runs sql_ again, which a failed search has not changed.
    if (mode_ == MODE_STATIC) {
        DeletePlot();
        return;
    }
    dtaPlots->UpdateControls();
    ModeStatic();
}

void frmPlotData::dtaPlots_Reposition()
{
    reportingErrors(QStringLiteral("Edit Record Error"), [this] { dtaPlots->UpdateRecord(); });
    if (mode_ == MODE_EDIT)
        UpdateCombos();
    const datacontrol::RecordSet* records = dtaPlots->Recordset();
    if (!records || records->AbsolutePosition() < 0)
        return;
    // Position 0 shows as "Record 1".
    dtaPlots->setCaption(QStringLiteral(" Record ") + QString::number(records->AbsolutePosition() + 1));
    selectExactly(cboSector, QStringLiteral("Sector"));
    selectExactly(cboSite, QStringLiteral("Site"));
    selectExactly(cboFeed, QStringLiteral("Feed"));
    selectExactly(cboOperator, QStringLiteral("Operator"));
    // Joined with a line break, the two titles come apart again in titlesOf.
    txtPlotDescription->setPlainText(lblMain->text() + QStringLiteral("\r\n") + lblSub->text());
}

// A null value, or one the list does not hold in the same letter case, leaves the combo as it is.
void frmPlotData::selectExactly(QComboBox* combo, const QString& column)
{
    const QVariant value = dtaPlots->Recordset()->field(column);
    if (value.isNull())
        return;
    const int entry = combo->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        combo->setCurrentIndex(entry);
}

void frmPlotData::txtPlotDescription_Change()
{
    // In query mode the box holds a search text, which must not overwrite the titles in the
    // labels.
    if (mode_ != MODE_EDIT)
        return;
    const auto [main, sub] = plot_data_actions::titlesOf(txtPlotDescription->toPlainText());
    lblMain->setText(main);
    lblSub->setText(sub);
}

void frmPlotData::UpdateCombos()
{
    UpdateCombo(cboSite, QStringLiteral("Plots"));
    UpdateCombo(cboFeed, QStringLiteral("Plots"));
    UpdateCombo(cboSector, QStringLiteral("Plots"));
    UpdateCombo(cboOperator, QStringLiteral("Captures"));
}

// The distinct values of the combo's column; values that differ only in letter case show once.
void frmPlotData::UpdateCombo(QComboBox* combo, const QString& table)
{
    static const QHash<QString, QString> columns {{QStringLiteral("cboSite"), QStringLiteral("Site")},
        {QStringLiteral("cboFeed"), QStringLiteral("Feed")},
        {QStringLiteral("cboSector"), QStringLiteral("Sector")},
        {QStringLiteral("cboOperator"), QStringLiteral("Operator")}};
    // The column follows from the object name, so another combo would need its own entry in
    // columns.
    const QString column = columns.value(combo->objectName());
    // clear() also empties the typed text, so it is kept here and put back at the end, even when
    // the query fails or no file is open.
    const QString text = combo->currentText();
    combo->clear();
    reportingErrors(QStringLiteral("Update Combo Error"), [&] {
        storage::DatabaseFile* file = parentDB_->file();
        if (!file)
            return;
        QSqlQuery rows(file->database());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral("  FROM ") + table
                + QStringLiteral(" ORDER BY ") + column + QStringLiteral(" ASC")))
            throw datacontrol::engineError(rows.lastError());
        while (rows.next()) {
            const QVariant value = rows.value(0);
            if (value.isNull() || value.toString().trimmed().isEmpty())
                continue;
            // MatchFixedString ignores letter case: after "North", a "NORTH" is not added.
            if (combo->findText(value.toString(), Qt::MatchFixedString) < 0)
                combo->addItem(value.toString());
        }
    });
    combo->setEditText(text);
}

void frmPlotData::moveRecord(RecordMove move)
{
    if (!hasCurrentRecord())
        return;
    reportingErrors(QStringLiteral("Records Error"), [this, move] {
        const datacontrol::RecordSet* records = dtaPlots->Recordset();
        const qint32 position = records->AbsolutePosition();
        const qint32 last = records->RecordCount() - 1;
        // Previous on the first record and Next on the last stay within the list. With five
        // records, last is 4, and Next at position 4 calls MoveLast() instead of stepping past the
        // end.
        switch (move) {
        case RecordMove::First:
            dtaPlots->MoveFirst();
            break;
        case RecordMove::Last:
            dtaPlots->MoveLast();
            break;
        case RecordMove::Previous:
            position > 0 ? dtaPlots->MovePrevious() : dtaPlots->MoveFirst();
            break;
        case RecordMove::Next:
            position < last ? dtaPlots->MoveNext() : dtaPlots->MoveLast();
            break;
        }
    });
}

SearchValues frmPlotData::searchValues() const
{
    SearchValues values;
    values.site = cboSite->currentText();
    values.sector = cboSector->currentText();
    values.feed = cboFeed->currentText();
    values.operatorName = cboOperator->currentText();
    values.captureID = txtCaptureID->text();
    values.plotID = txtPlotID->text();
    values.caption = txtPlotCaption->text();
    values.baseline = chkBaseline->isChecked();
    values.tx = chkTX->isChecked();
    values.rx = chkRX->isChecked();
    values.sessionDescription = txtSessionDescription->toPlainText();
    values.dateTime = txtDateTime->text();
    values.plotDescription = txtPlotDescription->toPlainText();
    return values;
}

bool frmPlotData::Form_KeyDown(QKeyEvent* key)
{
    // ModeQuery hides the data control, which switches off these keys along with it.
    if (!(key->modifiers() & Qt::AltModifier) || !dtaPlots->isVisible() || !hasCurrentRecord())
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
        moveRecord(RecordMove::Previous);
        return true;
    case Qt::Key_Right:
        moveRecord(RecordMove::Next);
        return true;
    case Qt::Key_Up:
        moveRecord(RecordMove::First);
        return true;
    case Qt::Key_Down:
        moveRecord(RecordMove::Last);
        return true;
    default:
        return false;
    }
}

// True when the key was taken here.
bool frmPlotData::Form_KeyPress(QObject* watched, QKeyEvent* key)
{
    // click() does whatever cmdCancel means in the current mode, and nothing while the button is
    // disabled.
    if (key->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return true;
    }
    // Keys without text, such as the arrows, stay silent, and the key still goes on to its
    // control.
    if (mode_ == MODE_STATIC) {
        if (!key->text().isEmpty())
            ui::Beep();
        return false;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter starts a new line in these two boxes. Their viewports are tested too, since the event
    // may be seen on either.
    const bool inMultiLineBox = watched == txtPlotDescription || watched == txtPlotDescription->viewport()
        || watched == txtSessionDescription || watched == txtSessionDescription->viewport();
    if (!enter || inMultiLineBox)
        return false;
    (mode_ == MODE_EDIT ? cmdDone : cmdFind)->click();
    return true;
}

void frmPlotData::showInfoFor(QObject* watched)
{
    // The text for the form's own surface is set in whatever mode; ModeStatic and ModeEdit hide
    // the bar.
    if (watched == widget()) {
        txtInfoBar->setText(QStringLiteral("Enter search values in the form"));
        return;
    }
    if (mode_ != MODE_QUERY)
        return;
    if (watched == cmdFind)
        txtInfoBar->setText(QStringLiteral("Click to search for matching records"));
    else if (watched == cmdDisplay)
        txtInfoBar->setText(QStringLiteral("Click to view the last session in the database"));
    else if (watched == cmdEdit)
        txtInfoBar->setText(QStringLiteral("Click to review all stored plots"));
    else if (watched == cmdCancel)
        txtInfoBar->setText(QStringLiteral("Exit query mode"));
}

// Returning true keeps the event from the control it was meant for; what is not taken goes on to
// QMdiSubWindow.
bool frmPlotData::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key a control leaves goes on to its parents: the window takes it once.
        auto* key = static_cast<QKeyEvent*>(event);
        // An event passed on to a parent keeps its address, key and modifiers, and is recognised
        // by them.
        const TakenKey taken {event, key->key(), key->modifiers()};
        if (taken == keyTaken_)
            break;
        keyTaken_ = taken;
        if (Form_KeyDown(key))
            return true;
        return Form_KeyPress(watched, key);
    }
    case QEvent::KeyRelease:
        // A later press may get an event at the same address, so a release forgets the last one.
        keyTaken_ = {};
        break;
    case QEvent::MouseMove:
        // The window's own surface counts only where no control lies.
        if (watched != widget() || !widget()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            showInfoFor(watched);
        break;
    case QEvent::MouseButtonDblClick:
        // Double-clicks in the multi-line boxes arrive at their viewports, in the single-line ones
        // at the box itself.
        if (mode_ == MODE_STATIC
            && (watched == txtPlotCaption || watched == txtPlotDescription->viewport()
                || watched == txtSessionDescription->viewport() || watched == txtDateTime)) {
            cmdEdit->click();
            return true;
        }
        break;
    default:
        break;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace harnel::windows
