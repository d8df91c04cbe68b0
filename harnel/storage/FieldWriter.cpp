/*
 * Turns named values into one INSERT or UPDATE with bound values. Each call of set looks the field
 * up in the file and converts the value at once, so a bad value raises before any SQL is built.
 * The values wait in values_ in call order, and insert and update write names and placeholders in
 * that same order, because binding goes by position. The SQL text is also the key of the prepared
 * statement in DatabaseFile, so rows with the same fields in the same order share one statement.
 */
#include "FieldWriter.h"

#include "HarnelError.h"
#include "Numbers.h"

#include <QDateTime>
#include <QSqlError>

#include <cmath>
#include <limits>

namespace harnel::storage {
namespace field_writing {

void appendQuoted(QString& sql, const QString& name)
{
    sql += QLatin1Char('"');
    sql += name;
    sql += QLatin1Char('"');
}

QString quoted(const QString& name)
{
    QString sql;
    appendQuoted(sql, name);
    return sql;
}

double numberOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    const std::optional<double> number = text::parseLocaleNumber(value.toString());
    if (!number)
        throw Error(ErrorNumber::ConversionFailed);
    return *number;
}

template<typename Integer> QVariant integerValue(const QVariant& value)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes
    // 4. The range is checked after rounding, so for qint16 32767.4 passes and 32767.5 overflows;
    // the negated test also catches NaN.
    const double rounded = std::nearbyint(numberOf(value));
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<int>(rounded);
}

QVariant singleValue(const QVariant& value)
{
    const double number = numberOf(value);
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        throw Error(ErrorNumber::Overflow);
    // Rounded to float precision and widened again, so 0.1 is stored as about 0.100000001.
    return static_cast<double>(static_cast<float>(number));
}

QVariant converted(const Field& field, const QVariant& value)
{
    // A null skips the checks below and stays a null of its own type.
    if (value.isNull())
        return QVariant(value.metaType());
    switch (field.kind) {
    case FieldKind::Text: {
        const QString text = value.toString();
        // A text of exactly field.size UTF-16 units still fits; an empty one is accepted here,
        // unlike in a memo.
        if (text.size() > field.size)
            throw Error(ErrorNumber::TextTooLong, field.name);
        return text;
    }
    case FieldKind::Memo: {
        const QString text = value.toString();
        if (text.isEmpty())
            throw Error(ErrorNumber::ZeroLengthText, field.name);
        return text;
    }
    case FieldKind::Integer16:
        return integerValue<qint16>(value);
    case FieldKind::Integer32:
        return integerValue<qint32>(value);
    case FieldKind::Single:
        return singleValue(value);
    case FieldKind::YesNo:
        return value.toBool();
    case FieldKind::DateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FieldKind::LongBinary:
        return value.toByteArray();
    }
    return value;
}

} // namespace field_writing

FieldWriter::FieldWriter(DatabaseFile& file, QString table)
    : file_(file)
    , table_(std::move(table))
{
}

void FieldWriter::set(const QString& field, const QVariant& value)
{
    const std::optional<Field> declared = file_.field(table_, field);
    if (!declared)
        throw Error(ErrorNumber::MissingField, field);
    // The file's own spelling of the name is kept, whatever case the caller used.
    values_.append({declared->name, field_writing::converted(*declared, value)});
}

qint32 FieldWriter::insert(const QString& keyField)
{
    // Built by appending: a row of sixty fields is written often enough for the text to count.
    QString sql = QStringLiteral("INSERT INTO ");
    field_writing::appendQuoted(sql, table_);
    sql += QLatin1String(" (");
    for (qsizetype i = 0; i < values_.size(); ++i) {
        if (i > 0)
            sql += QLatin1Char(',');
        field_writing::appendQuoted(sql, values_[i].first);
    }
    sql += QLatin1String(") VALUES (");
    for (qsizetype i = 0; i < values_.size(); ++i)
        sql += i > 0 ? QLatin1String(",?") : QLatin1String("?");
    sql += QLatin1Char(')');
    if (!keyField.isEmpty()) {
        sql += QLatin1String(" RETURNING ");
        field_writing::appendQuoted(sql, keyField);
    }
    QSqlQuery& query = file_.prepared(sql);
    for (const auto& [name, value] : values_)
        query.addBindValue(value);
    file_.exec(query);
    const qint32 key = !keyField.isEmpty() && query.next() ? query.value(0).toInt() : 0;
    // Outside a transaction the row is saved when the statement runs to its end, after the key
    // was returned: a row that could not be saved (a full disk) says so there.
    while (query.next()) { }
    // Read before finish, which clears the query's error.
    const QSqlError saving = query.lastError();
    query.finish();
    if (saving.isValid())
        raiseDatabaseError(saving);
    return key;
}

int FieldWriter::update(const QString& whereField, const QVariant& whereValue)
{
    QStringList assignments;
    for (const auto& [name, value] : values_)
        assignments.append(field_writing::quoted(name) + QStringLiteral(" = ?"));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(field_writing::quoted(table_), assignments.join(QLatin1Char(',')),
                                field_writing::quoted(whereField));
    QSqlQuery& query = file_.prepared(sql);
    for (const auto& [name, value] : values_)
        query.addBindValue(value);
    // Bound last, to match the final placeholder, and as given: unlike in set, nothing converts it
    // to the field's kind. A null matches no row, since a comparison with NULL is never true in
    // SQL.
    query.addBindValue(whereValue);
    file_.exec(query);
    return query.numRowsAffected();
}

} // namespace harnel::storage
