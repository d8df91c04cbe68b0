#pragma once

#include <QString>

class QSqlError;

namespace datacontrol {

// The error numbers the data control reports, as the programs test them.
namespace DataErrorNumber {
constexpr int NoRecordSet = 91;
constexpr int InvalidArgument = 3001;
constexpr int NoCurrentRecord = 3021;
constexpr int NotUpdatable = 3027;
constexpr int DatabaseRefused = 3051;
constexpr int RecordDeleted = 3167;
} // namespace DataErrorNumber

// An error of a record set or of the engine under it.
struct DataError
{
    int number = 0;
    QString description;
};

// The error with its number's own description.
DataError dataError(int number);
// The engine's refusal of a statement, with the engine's words.
DataError engineError(const QSqlError& error);

} // namespace datacontrol
