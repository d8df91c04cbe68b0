/*
 * Switches a browser between its static, edit and query modes by locking or opening the fields and
 * giving the buttons the places, captions and help topics of the mode. Static and edit mode run
 * the list in sql_ through enterListMode, as a snapshot and as a dynaset; query mode leaves sql_
 * alone, so the former list can come back. Each mode hides the buttons first and shows its own
 * once they are in place, so they are not seen half changed.
 */
#include "BrowserErrors.h"
#include "MDIForm1.h"
#include "ServerWindows.h"
#include "frmPlotData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <Twips.h>
#include <WaitCursor.h>

namespace harnel::windows {
namespace plot_data_modes {

const char* const HelpTopicProperty = "helpTopic";

void setTopic(std::initializer_list<QPushButton*> buttons, int topic)
{
    for (QPushButton* button : buttons)
        button->setProperty(HelpTopicProperty, topic);
}

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

} // namespace plot_data_modes

void frmPlotData::MoveButton(QPushButton* button, qint16 position)
{
    // Places are 1080 twips apart: place 2 lies at 1200 twips and place 3 at 2280.
    button->move(ui::twipsToPixels(position * 1080 - 960), button->y());
}

int frmPlotData::helpTopic(const QPushButton* button)
{
    // A button that was never given a topic has no such property and reports 0.
    return button->property(plot_data_modes::HelpTopicProperty).toInt();
}

void frmPlotData::setRecordsMenu(bool on)
{
    // The menu belongs to the frame, so this holds for all its browsers.
    QMenu* records = ServerWindows::current().frame().mnuRecords;
    records->setEnabled(on);
    records->menuAction()->setVisible(on);
}

// Runs the list in the record set kind and shows the record at SavedPosition, else the last.
void frmPlotData::enterListMode(datacontrol::RecordSetKind kind)
{
    // Refresh() works from these settings, so they come before it.
    dtaPlots->setDatabase(database());
    dtaPlots->setRecordSource(sql_.statement, sql_.filter);
    dtaPlots->setRecordSetKind(kind);
    dtaPlots->Refresh();
    // The move to the last record comes first and stands when savedPosition_ lies past the end:
    // with three records, positions 0 to 2 are restored and 3 is not. In an empty list the error
    // of no current record is passed over.
    passingOverNoRecord([this] {
        dtaPlots->MoveLast();
        if (savedPosition_ < dtaPlots->Recordset()->RecordCount())
            dtaPlots->setAbsolutePosition(savedPosition_);
    });
}

void frmPlotData::ModeStatic()
{
    using plot_data_modes::setShown;
    WaitCursor hourglass;
    setShown({cmdDisplay, cmdDisplayAll, cmdEdit, cmdFind, cmdCancel, cmdDone, txtInfoBar}, false);
    // Set before the list runs, so handlers called meanwhile no longer take changes for edits.
    mode_ = MODE_STATIC;
    const bool entered = reportingErrors(QStringLiteral("Static Mode Error"),
        [this] { passingOverNoRecord([this] { enterListMode(datacontrol::RecordSetKind::Snapshot); }); });
    if (!entered)
        return;
    dtaPlots->show();
    dtaPlots->setEnabled(true);
    setRecordsMenu(true);
    for (QLineEdit* locked : {txtPlotID, txtCaptureID, txtDateTime})
        locked->setReadOnly(true);
    for (QComboBox* combo : {cboSite, cboSector, cboFeed, cboOperator})
        combo->setEnabled(false);
    txtSessionDescription->setReadOnly(true);
    txtPlotCaption->setReadOnly(true);
    txtPlotDescription->setReadOnly(true);
    const datacontrol::RecordSet* records = dtaPlots->Recordset();
    // Guards the reads below: without a current record both boxes are unchecked and no field is
    // read.
    const bool current = records && records->AbsolutePosition() >= 0;
    chkTX->setChecked(current && records->field(QStringLiteral("TX")).toBool());
    chkRX->setChecked(current && records->field(QStringLiteral("RX")).toBool());
    for (QCheckBox* check : {chkTX, chkRX, chkBaseline})
        check->setEnabled(false);
    MoveButton(cmdDisplay, 2);
    MoveButton(cmdEdit, 3);
    MoveButton(cmdFind, 4);
    MoveButton(cmdCancel, 5);
    cmdFind->setText(QStringLiteral("&Find"));
    cmdCancel->setText(QStringLiteral("Dele&te"));
    cmdDisplay->setText(QStringLiteral("&Display"));
    cmdEdit->setText(QStringLiteral("&Edit"));
    setShown({cmdDisplay, cmdDisplayAll, cmdEdit, cmdFind, cmdCancel}, true);
    plot_data_modes::setTopic({cmdDisplay, cmdEdit, cmdFind, cmdCancel}, 106);
}

void frmPlotData::ModeEdit()
{
    using plot_data_modes::setShown;
    setShown({cmdDone, cmdCancel, cmdDisplay, cmdDisplayAll, cmdEdit, cmdFind, txtInfoBar}, false);
    reportingErrors(QStringLiteral("Edit Record Error"),
        [this] { passingOverNoRecord([this] { enterListMode(datacontrol::RecordSetKind::Dynaset); }); });
    // Set after the list has run, so that text loaded into the description box is not taken for
    // the user's edit by txtPlotDescription_Change.
    mode_ = MODE_EDIT;
    for (QComboBox* combo : {cboSite, cboSector, cboFeed, cboOperator})
        combo->setEnabled(true);
    // The boxes of the plot and capture IDs are not opened here: they stay as static mode locked
    // them.
    txtDateTime->setReadOnly(false);
    txtSessionDescription->setReadOnly(false);
    txtPlotCaption->setReadOnly(false);
    txtPlotDescription->setReadOnly(false);
    for (QCheckBox* check : {chkTX, chkRX, chkBaseline})
        check->setEnabled(true);
    MoveButton(cmdDone, 3);
    MoveButton(cmdCancel, 4);
    cmdCancel->setText(QStringLiteral("Cancel"));
    setShown({cmdDone, cmdCancel}, true);
    plot_data_modes::setTopic({cmdDone, cmdCancel}, 107);
}

void frmPlotData::ModeQuery()
{
    using plot_data_modes::setShown;
    // Set before the boxes are cleared: outside edit mode txtPlotDescription_Change ignores the
    // clearing, and the titles in the labels survive.
    mode_ = MODE_QUERY;
    dtaPlots->hide();
    dtaPlots->setEnabled(false);
    setRecordsMenu(false);
    txtInfoBar->clear();
    txtInfoBar->show();
    setShown({cmdEdit, cmdDisplay, cmdDisplayAll, cmdDone, cmdFind, cmdCancel}, false);
    for (QLineEdit* box : {txtCaptureID, txtPlotID, txtDateTime, txtPlotCaption}) {
        box->setReadOnly(false);
        box->clear();
    }
    txtSessionDescription->setReadOnly(false);
    txtSessionDescription->clear();
    for (QComboBox* combo : {cboSite, cboSector, cboFeed, cboOperator})
        combo->setEnabled(true);
    txtPlotDescription->setReadOnly(false);
    txtPlotDescription->clear();
    UpdateCombos();
    // UpdateCombo puts the former text back after filling, so the combos are emptied only now.
    for (QComboBox* combo : {cboSite, cboSector, cboFeed, cboOperator})
        combo->setEditText(QString());
    for (QCheckBox* check : {chkBaseline, chkTX, chkRX}) {
        check->setChecked(false);
        check->setEnabled(true);
    }
    // Find takes place 2, where static mode has Display; Display and Edit each move one place to
    // the right, and Cancel stays at 5.
    MoveButton(cmdFind, 2);
    MoveButton(cmdDisplay, 3);
    MoveButton(cmdEdit, 4);
    MoveButton(cmdCancel, 5);
    cmdFind->setText(QStringLiteral("&Query"));
    cmdCancel->setText(QStringLiteral("Cancel"));
    cmdDisplay->setText(QStringLiteral("  &Last Session"));
    cmdEdit->setText(QStringLiteral("  Load          &All"));
    setShown({cmdFind, cmdCancel, cmdDisplay, cmdDisplayAll, cmdEdit}, true);
    plot_data_modes::setTopic({cmdFind, cmdCancel, cmdDisplay, cmdEdit}, 108);
}

} // namespace harnel::windows
