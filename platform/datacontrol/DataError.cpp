/*
 * Builds DataError values either from a number, with a fixed text, or from the engine's QSqlError,
 * with its own words.
 */
#include "DataError.h"

#include <QSqlError>

namespace datacontrol {

DataError dataError(int number)
{
    switch (number) {
    case DataErrorNumber::NoRecordSet:
        return {number, QStringLiteral("Object variable or With block variable not set")};
    case DataErrorNumber::InvalidArgument:
        return {number, QStringLiteral("Invalid argument.")};
    case DataErrorNumber::NoCurrentRecord:
        return {number, QStringLiteral("No current record.")};
    case DataErrorNumber::NotUpdatable:
        return {number, QStringLiteral("Cannot update. Database or object is read-only.")};
    case DataErrorNumber::RecordDeleted:
        return {number, QStringLiteral("Record is deleted.")};
    // DatabaseRefused has no case of its own and gets this text, as does an unlisted number, which
    // is still returned unchanged.
    default:
        return {number, QStringLiteral("The database engine refused the operation.")};
    }
}

DataError engineError(const QSqlError& error)
{
    // Trimming makes a text of blanks count as empty, so the description falls back on the fixed
    // one.
    const QString words = error.text().trimmed();
    return {DataErrorNumber::DatabaseRefused,
        words.isEmpty() ? dataError(DataErrorNumber::DatabaseRefused).description : words};
}

} // namespace datacontrol
