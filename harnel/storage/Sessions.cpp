/*
 * Keeps the capture sessions, which are the rows of Captures, and answers questions about them.
 * NewCapture uses the last session again while it has no plots and otherwise adds one; LoadCapture
 * and StoreCapture move a row into and out of the current Capture. Most errors end here as a
 * return value: an empty text, a negative number or the error's text. DeleteCapture lets its
 * errors reach the caller. NewCapture and LoadCapture also maintain sessionFailure_, which Store
 * consults when a plot's session is missing.
 */
#include "FieldWriter.h"
#include "GeneralDate.h"
#include "HarnelError.h"
#include "KVDatabase.h"

#include <QSqlRecord>

namespace harnel {
namespace capture_sessions {

const QString CapturesTable = QStringLiteral("Captures");
// Hours run from 00 to 23 and every part is padded, as in 2001-05-07 09:05:00. A text in another
// form gives an invalid date and time, not an error.
const QString StampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime stampOf(const QVariant& stored)
{
    // A missing stamp is an error for those who need one; stampText tests for null beforehand and
    // so gives an empty text.
    if (stored.isNull())
        throw Error(ErrorNumber::NullValue);
    return QDateTime::fromString(stored.toString(), StampFormat);
}

// The present moment as the general date form keeps it: to the second.
QDateTime now()
{
    const QDateTime present = QDateTime::currentDateTime();
    return QDateTime(
        present.date(), QTime(present.time().hour(), present.time().minute(), present.time().second()));
}

} // namespace capture_sessions

QString KVDatabase::OperatorList()
{
    try {
        QSqlQuery& query = openFile().prepared(QStringLiteral(R"(SELECT Operator FROM "Operator List")"));
        openFile().exec(query);
        QString list;
        // Every name is followed by a line break, the last one too, and a row without an operator
        // gives an empty line.
        while (query.next())
            list += query.value(0).toString() + QLatin1Char('\n');
        query.finish();
        return list;
    } catch (const Error&) {
        return {};
    }
}

// The view and column names are set into the text because SQL cannot bind names, so they must come
// from constants in the code.
qint32 KVDatabase::lastOf(const QString& view, const QString& column)
{
    try {
        QSqlQuery& query = openFile().prepared(QStringLiteral(R"(SELECT %1 FROM "%2")").arg(column, view));
        openFile().exec(query);
        const QVariant last = query.next() ? query.value(0) : QVariant();
        query.finish();
        // Max over no rows gives null, so 0 means that there is no such session yet.
        if (last.isNull())
            return 0;
        return last.toInt();
    } catch (const Error& error) {
        // Negated, so that a caller can tell a failure from a session number.
        return -error.number;
    }
}

QString storage::stampText(const QVariant& stored)
{
    return stored.isNull() ? QString() : general_date::text(capture_sessions::stampOf(stored));
}

qint32 KVDatabase::LastPlotCapture()
{
    return lastOf(QStringLiteral("Last PlotCapture"), QStringLiteral("LastPlotCapture"));
}

qint32 KVDatabase::LastCapture()
{
    return lastOf(QStringLiteral("Last Capture"), QStringLiteral("LastCapture"));
}

// The argument is compared with CaptureID, so it is the number of a session that is wanted here.
QString KVDatabase::CaptureDate(qint32 lPlotID)
{
    try {
        QSqlQuery& query = openFile().prepared(
            QStringLiteral(R"(SELECT TimeStamp FROM "Capture Date" WHERE CaptureID = ?)"));
        query.addBindValue(lPlotID);
        openFile().exec(query);
        const bool found = query.next();
        const QVariant stamp = found ? query.value(0) : QVariant();
        query.finish();
        // Caught just below, so an unknown number comes back as the error's text in place of a
        // date.
        if (!found)
            throw Error(ErrorNumber::NoCurrentRecord);
        return general_date::text(capture_sessions::stampOf(stamp));
    } catch (const Error& error) {
        return errorNumberText(error);
    }
}

qint32 KVDatabase::NewCapture()
{
    try {
        const qint32 last = LastCapture();
        qint32 opened = 0;
        // If the last session is 7 and the last one with plots is 5, session 7 is still empty and
        // only gets a new stamp; its operator and description stay. If both are 7, a new row is
        // added. When both queries fail alike, their negative numbers are equal, and the insert
        // then meets the error itself and raises it.
        if (last > LastPlotCapture()) {
            storage::FieldWriter restamp(openFile(), capture_sessions::CapturesTable);
            restamp.set(QStringLiteral("TimeStamp"), capture_sessions::now());
            restamp.update(QStringLiteral("CaptureID"), last);
            opened = LastCapture();
        } else {
            storage::FieldWriter session(openFile(), capture_sessions::CapturesTable);
            session.set(QStringLiteral("TimeStamp"), capture_sessions::now());
            opened = session.insert(QStringLiteral("CaptureID"));
        }
        sessionFailure_.reset();
        return opened;
    } catch (const Error& error) {
        sessionFailure_ = error;
        return error.number == ErrorNumber::NoDatabase ? 0 : -error.number;
    }
}

void KVDatabase::LoadCapture(qint32 ID)
{
    try {
        QSqlQuery& query
            = openFile().prepared(QStringLiteral(R"(SELECT * FROM "Captures" WHERE CaptureID = ?)"));
        query.addBindValue(ID);
        openFile().exec(query);
        const bool found = query.next();
        const QSqlRecord row = query.record();
        query.finish();
        // An unknown number leaves the current session and the noted failure as they were.
        if (!found)
            return;
        sessionFailure_.reset();
        harnel::Capture& session = *Capture();
        // The number is taken over before the stamp is read. A row without a stamp therefore ends
        // the load with the new number set and the earlier description and operator still in
        // place.
        session.CaptureID = row.value(QStringLiteral("CaptureID")).toInt();
        session.setTimeStamp(
            general_date::text(capture_sessions::stampOf(row.value(QStringLiteral("TimeStamp")))));
        session.Description = row.value(QStringLiteral("Description")).toString();
        session.Operator = row.value(QStringLiteral("Operator")).toString();
    } catch (const Error&) {
        // The steps done before the error stay done.
    }
}

QString KVDatabase::StoreCapture()
{
    try {
        const harnel::Capture& session = *Capture();
        storage::FieldWriter row(openFile(), capture_sessions::CapturesTable);
        row.set(QStringLiteral("TimeStamp"), session.stamp());
        row.set(QStringLiteral("Description"), session.Description);
        row.set(QStringLiteral("Operator"), session.Operator);
        // No row changed means that the session is not in the table. A success is never an empty
        // text, as it begins with "Description = " even when the description is empty.
        if (row.update(QStringLiteral("CaptureID"), session.CaptureID) == 0)
            return {};
        return QStringLiteral("Description = ") + session.Description;
    } catch (const Error&) {
        return {};
    }
}

void KVDatabase::DeleteCapture(qint32 ID)
{
    QSqlQuery& query = openFile().prepared(QStringLiteral(R"(DELETE FROM "Captures" WHERE CaptureID = ?)"));
    query.addBindValue(ID);
    openFile().exec(query);
    // A DELETE that matches nothing succeeds in SQL, so the row count is what shows that the
    // number names no session.
    if (query.numRowsAffected() == 0)
        throw Error(ErrorNumber::NoCurrentRecord);
}

} // namespace harnel
