#pragma once

#include "DatabaseFile.h"
#include "DatabaseObjects.h"
#include "HarnelError.h"
#include "HeaderRecord.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace harnel {

namespace storage {
// A stored session stamp in the general date form; "" for an empty one.
QString stampText(const QVariant& stored);
} // namespace storage

// A database object with its file: opening and creating the file, the schema upgrade, storing
// and loading plots, and the capture sessions.
class KVDatabase : public KVDatabaseState
{
public:
    // The upgrade steps, each from one schema version to the next; every error is ignored.
    void AppendNewFields();
    void AppendNewFields_V120();
    void AppendNewFields_V130();
    void AppendNewFields_V200();
    void AppendNewFields_V210();
    // The schema version, from the Plots fields present; 1.0 without a file.
    float CheckDBVersion();

    // -1 opened, 0 not: a missing path is not created, a file that is no database is refused.
    // Key is set either way; the earlier file stays open on failure.
    qint16 OpenDb(const QString& Path_Name);
    // -1 when the file now exists with the whole schema, else 0 and nothing is left behind: an
    // existing file is untouched.
    qint16 CreateDb(const QString& Path_Name);
    void CloseDB();

    // "True", or "Error Number ..." after which a box with the text follows from the event loop.
    QString Store(const Plot& MyPlot);
    // The stored plot, also filed in Plots under its plot key; whatever cannot be read stays
    // empty.
    std::shared_ptr<Plot> LoadPlot(qint32 lPlotID);
    // As LoadPlot, filed under the plot key of another number: a list handed over by its
    // positions.
    std::shared_ptr<Plot> LoadPlotUnder(qint32 lPlotID, qint32 handOverNumber);

    QString OperatorList();
    qint32 LastPlotCapture();
    qint32 LastCapture();
    QString CaptureDate(qint32 lPlotID);
    qint32 NewCapture();
    void LoadCapture(qint32 ID);
    QString StoreCapture();
    // Raises an error for a number that names no session.
    void DeleteCapture(qint32 ID);

    // The open file, nullptr before one was opened.
    storage::DatabaseFile* file() const { return file_.get(); }

private:
    storage::DatabaseFile& openFile() const;
    void runUpgradeChain();
    void storeRows(const Plot& plot, const record::HeaderLines& lines);
    qint32 lastOf(const QString& view, const QString& column);

    std::unique_ptr<storage::DatabaseFile> file_;
    // Why the last NewCapture opened no session, until a session is opened or loaded: a plot
    // stored into the session it left missing fails for that reason, not for the missing row.
    std::optional<Error> sessionFailure_;
};

} // namespace harnel
