/*
 * Chooses which plots a browser lists and deletes plots from the database. The list to show is
 * kept in sql_; a search, Load All and Last Session replace it, and static mode then runs it.
 * Statements that bypass the data control go through run(), which raises failures as DataError so
 * that the callers' reportingErrors can show them.
 */
#include "BrowserErrors.h"
#include "KVDatabase.h"
#include "ServerWindows.h"
#include "frmPlotData.h"

#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <MessageBox.h>
#include <algorithm>

namespace harnel::windows {
namespace plot_data_lists {

// Runs a statement with its bound values on the browser's database; raises the engine's error.
QSqlQuery run(const QSqlDatabase& database, const datacontrol::Statement& statement)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        throw datacontrol::engineError(query.lastError());
    // Values are bound by position, in the order of the ? marks.
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec())
        throw datacontrol::engineError(query.lastError());
    return query;
}

// The plot goes, and with it its session when it was the session's last plot: both or neither.
void deletePlotAndEmptySession(QSqlDatabase database, qint32 plotID, qint32 captureID)
{
    // The copied QSqlDatabase still refers to the same connection, so the transaction covers the
    // statements run below.
    if (!database.transaction())
        throw datacontrol::engineError(database.lastError());
    try {
        run(database, {QStringLiteral("DELETE FROM Plots WHERE PlotID = ?"), {plotID}});
        // The join gives a row only while the session still has a plot, so it has to run after the
        // delete.
        QSqlQuery left = run(database,
            {QStringLiteral("SELECT Captures.CaptureID FROM Captures INNER JOIN Plots ON Plots.CaptureID = "
                            "Captures.CaptureID WHERE Captures.CaptureID = ?"),
                {captureID}});
        const bool sessionHasPlots = left.next();
        // Closes the open SELECT before the next DELETE or the commit.
        left.finish();
        if (!sessionHasPlots)
            run(database, {QStringLiteral("DELETE FROM Captures WHERE Captures.CaptureID = ?"), {captureID}});
        if (!database.commit())
            throw datacontrol::engineError(database.lastError());
    } catch (const datacontrol::DataError&) {
        // A failed commit lands here too. The error goes on after the rollback so that the caller
        // can show it.
        database.rollback();
        throw;
    }
}

} // namespace plot_data_lists

QSqlDatabase frmPlotData::database() const
{
    storage::DatabaseFile* file = parentDB_->file();
    // Without an open file this is an invalid connection, on which run() fails with a DataError.
    return file ? file->database() : QSqlDatabase();
}

// Every failure counts as no match.
bool frmPlotData::BuildQuery()
{
    const std::optional<PlotList> found = plot_lists::search(searchValues());
    if (!found)
        return false;
    try {
        // Built only to count the matches; the browser's own record set stays untouched.
        const datacontrol::RecordSet matches(database(), found->statement, found->filter);
        if (matches.RecordCount() == 0)
            return false;
    } catch (const datacontrol::DataError&) {
        return false;
    }
    // Set only on success, so Cancel after a failed search returns to the former list.
    sql_ = *found;
    return true;
}

void frmPlotData::LoadAllPlots()
{
    qint32 count = 0;
    const bool counted = reportingErrors(QStringLiteral("Load All Error"), [this, &count] {
        QSqlQuery query = plot_data_lists::run(database(), plot_lists::allPlotsCount());
        count = query.next() ? query.value(0).toInt() : 0;
    });
    // With no plots stored, the browser stays in its mode and keeps its list, without a message.
    if (!counted || count <= 0)
        return;
    sql_ = plot_lists::allPlots();
    ModeStatic();
}

void frmPlotData::ShowLastSession()
{
    sql_ = plot_lists::lastSession(parentDB_->LastPlotCapture());
    ModeStatic();
}

void frmPlotData::LastRecord()
{
    reportingErrors(QStringLiteral("Last Record Error"),
        [this] { passingOverNoRecord([this] { dtaPlots->MoveLast(); }); });
}

// The boxes serve client calls while they are open: the window may have been closed, or its list
// changed, by the time one returns. Only the record taken before the question carries over.
void frmPlotData::DeletePlot()
{
    if (!hasCurrentRecord())
        return;
    // Keeps the user from moving the data control to another record while the question is open.
    dtaPlots->setEnabled(false);
    const datacontrol::RecordSet* asked = dtaPlots->Recordset();
    const qint32 plotID = asked->field(QStringLiteral("PlotID")).toInt();
    const qint32 captureID = asked->field(QStringLiteral("ID")).toInt();
    const QPointer<frmPlotData> alive(this);
    const int answer
        = ui::MsgBox(QStringLiteral("Delete plot?"), ui::vbYesNo, QStringLiteral("Delete Record"));
    if (!alive)
        return;
    if (answer != ui::vbYes) {
        dtaPlots->setEnabled(true);
        return;
    }
    const bool deleted = reportingErrors(QStringLiteral("Delete Record Error"),
        [&] { plot_data_lists::deletePlotAndEmptySession(database(), plotID, captureID); });
    if (!alive || !deleted)
        return;
    // Read again, since the list may have changed meanwhile. It still counts the deleted row: of
    // five plots, last is 4 and four remain. After deleting position 2, ModeStatic shows position
    // 2 again, now the plot that followed; after deleting position 4, the refreshed list ends at
    // 3.
    const datacontrol::RecordSet* listed = dtaPlots->Recordset();
    const qint32 position = listed ? listed->AbsolutePosition() : -1;
    const qint32 last = listed ? listed->RecordCount() - 1 : 0;
    if (last > 0) {
        reportingErrors(QStringLiteral("Delete Record Error"), [&] {
            if (position == last || position < 0) {
                dtaPlots->Refresh();
                passingOverNoRecord([this] { dtaPlots->MoveLast(); });
            }
            savedPosition_ = std::max(0, dtaPlots->Recordset()->AbsolutePosition());
        });
        ModeStatic();
        cmdCancel->setEnabled(true);
        dtaPlots->setEnabled(true);
        return;
    }
    ui::MsgBox(QStringLiteral("Last record deleted, loading latest session "), ui::vbOKOnly,
        window_texts::ProgramTitle);
    if (!alive)
        return;
    // Asked after the deletion, so it tells whether a session is left to show.
    if (parentDB_->LastPlotCapture() > 0) {
        ShowLastSession();
        return;
    }
    ui::MsgBox(QStringLiteral("No more sessions, closing form"), ui::vbOKOnly, QStringLiteral("Database"));
    if (alive)
        close();
}

} // namespace harnel::windows
