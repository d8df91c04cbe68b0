#include "BrowserErrors.h"
#include "KVDatabase.h"
#include "ServerWindows.h"
#include "frmPlotData.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <MessageBox.h>

namespace harnel::windows {
namespace plot_data_lists {

// Runs a statement with its bound values on the browser's database; raises the engine's error.
QSqlQuery run(const QSqlDatabase& database, const datacontrol::Statement& statement)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        throw datacontrol::engineError(query.lastError());
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec())
        throw datacontrol::engineError(query.lastError());
    return query;
}

// The plot goes, and with it its session when it was the session's last plot: both or neither.
void deletePlotAndEmptySession(QSqlDatabase database, qint32 plotID, qint32 captureID)
{
    if (!database.transaction())
        throw datacontrol::engineError(database.lastError());
    try {
        run(database, {QStringLiteral("DELETE FROM Plots WHERE PlotID = ?"), {plotID}});
        QSqlQuery left = run(database,
            {QStringLiteral("SELECT Captures.CaptureID FROM Captures INNER JOIN Plots ON Plots.CaptureID = "
                            "Captures.CaptureID WHERE Captures.CaptureID = ?"),
                {captureID}});
        const bool sessionHasPlots = left.next();
        left.finish();
        if (!sessionHasPlots)
            run(database, {QStringLiteral("DELETE FROM Captures WHERE Captures.CaptureID = ?"), {captureID}});
        if (!database.commit())
            throw datacontrol::engineError(database.lastError());
    } catch (const datacontrol::DataError&) {
        database.rollback();
        throw;
    }
}

} // namespace plot_data_lists

QSqlDatabase frmPlotData::database() const
{
    storage::DatabaseFile* file = parentDB_->file();
    return file ? file->database() : QSqlDatabase();
}

// Every failure counts as no match.
bool frmPlotData::BuildQuery()
{
    const std::optional<PlotList> found = plot_lists::search(searchValues());
    if (!found)
        return false;
    try {
        const datacontrol::RecordSet matches(database(), found->statement, found->filter);
        if (matches.RecordCount() == 0)
            return false;
    } catch (const datacontrol::DataError&) {
        return false;
    }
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

void frmPlotData::DeletePlot()
{
    if (!hasCurrentRecord())
        return;
    dtaPlots->setEnabled(false);
    // The record to delete is taken before the question: the list may change while it is open.
    const datacontrol::RecordSet* records = dtaPlots->Recordset();
    const qint32 position = records->AbsolutePosition();
    const qint32 last = records->RecordCount() - 1;
    const qint32 plotID = records->field(QStringLiteral("PlotID")).toInt();
    const qint32 captureID = records->field(QStringLiteral("ID")).toInt();
    if (ui::MsgBox(QStringLiteral("Delete plot?"), ui::vbYesNo, QStringLiteral("Delete Record"))
        != ui::vbYes) {
        dtaPlots->setEnabled(true);
        return;
    }
    const bool deleted = reportingErrors(QStringLiteral("Delete Record Error"),
        [&] { plot_data_lists::deletePlotAndEmptySession(database(), plotID, captureID); });
    if (!deleted)
        return;
    if (last != 0) {
        reportingErrors(QStringLiteral("Delete Record Error"), [&] {
            if (position == last) {
                dtaPlots->Refresh();
                passingOverNoRecord([this] { dtaPlots->MoveLast(); });
            }
            savedPosition_ = dtaPlots->Recordset()->AbsolutePosition();
        });
        ModeStatic();
        cmdCancel->setEnabled(true);
        dtaPlots->setEnabled(true);
        return;
    }
    ui::MsgBox(QStringLiteral("Last record deleted, loading latest session "), ui::vbOKOnly,
        window_texts::ProgramTitle);
    if (parentDB_->LastPlotCapture() > 0) {
        ShowLastSession();
        return;
    }
    ui::MsgBox(QStringLiteral("No more sessions, closing form"), ui::vbOKOnly, QStringLiteral("Database"));
    close();
}

} // namespace harnel::windows
