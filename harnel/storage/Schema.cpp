/*
 * Describes the three tables as lists of column rules and derives from them the statements that
 * create a file and the check that recognises one. Each rule's version separates the fields a file
 * must have from those an upgrade adds. Kinds travel through the file as declared type names:
 * declaredType writes them and tableFields reads them back, so a change to one needs the matching
 * change in the other.
 */
#include "Schema.h"

#include "Dialect.h"
#include "RecordVersion.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace harnel::storage {
namespace schema_tables {

using RecordVersions::V1_0;
using RecordVersions::V1_1;
using RecordVersions::V1_2;
using RecordVersions::V1_3;
using RecordVersions::V2_0;
using RecordVersions::V2_1;

// Texts created without a size get this one.
constexpr int UnsizedTextLength = 255;

// The size matters only for texts, so the other kinds pass 0. The oldest kind is left empty here;
// singleSince11 fills it in afterwards.
ColumnRule column(const char* name, FieldKind kind, int size, float since, bool key = false)
{
    return {{QString::fromLatin1(name), kind, size}, since, key, std::nullopt};
}
ColumnRule text(const char* name, int size, float since = V1_0)
{
    return column(name, FieldKind::Text, size, since);
}
ColumnRule int16(const char* name, float since = V1_0)
{
    return column(name, FieldKind::Integer16, 0, since);
}
ColumnRule single(const char* name, float since = V1_0)
{
    return column(name, FieldKind::Single, 0, since);
}
// A single since 1.1, a 16-bit integer in a file of 1.0.
ColumnRule singleSince11(const char* name)
{
    // The version stays 1.0, because the oldest files have the field too, only with another kind.
    // The check for the oldest schema therefore still asks for it and accepts either kind.
    ColumnRule rule = single(name);
    rule.oldestKind = FieldKind::Integer16;
    return rule;
}

// One foreign key. The column has the same name in both tables, so a single field name serves both
// sides.
struct Relation
{
    const char* name;
    const char* table; // the one side
    const char* foreignTable; // the many side
    const char* field;
};

// Views are left out and case is ignored. A query that fails counts as no such table.
bool isTable(const QSqlDatabase& db, const QString& name)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(name);
    return query.exec() && query.next();
}

// Texts must agree in length as well: for Site, VARCHAR(20) passes and VARCHAR(32) does not. The
// oldest kind is looked at only when the kinds differ, so DielectricConstant passes as REAL and
// also as SMALLINT.
bool sameKind(const Field& present, const ColumnRule& rule)
{
    if (present.kind == rule.field.kind)
        return present.kind != FieldKind::Text || present.size == rule.field.size;
    return rule.oldestKind && present.kind == *rule.oldestKind;
}

// The two form a chain: where the engine enforces foreign keys, deleting a session deletes its
// plots, and deleting those deletes their markers.
constexpr Relation Relations[] = {
    {"Captures_Plots", "Captures", "Plots", "CaptureID"},
    {"Plots_Markers", "Plots", "Markers", "PlotID"},
};

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace schema_tables

// The list is built on the first call and lives as long as the program, so callers may keep the
// reference. The same holds for the two lists below.
const QList<ColumnRule>& capturesColumns()
{
    using namespace schema_tables;
    static const QList<ColumnRule> columns {
        column("CaptureID", FieldKind::Integer32, 0, V1_0, true),
        column("TimeStamp", FieldKind::DateTime, 0, V1_0),
        text("Operator", 32),
        text("Description", UnsizedTextLength),
    };
    return columns;
}

// Fields of 1.0 are demanded of every file, while later ones are added by the upgrade step that
// runs for exactly their version; a new field needs a version that some step passes to
// appendFieldsOf. An upgraded file has its added fields at the end of the table, whereas a new one
// has PointsBuffer2 in the middle, so read the columns by name, not by position.
const QList<ColumnRule>& plotsColumns()
{
    using namespace schema_tables;
    static const QList<ColumnRule> columns {
        column("CaptureID", FieldKind::Integer32, 0, V1_0),
        column("PlotID", FieldKind::Integer32, 0, V1_0, true),
        text("Site", 20),
        text("Sector", 12),
        text("Feed", 12),
        text("Header", 12),
        text("MainTitle", 64),
        text("SubTitle", 64),
        text("YLabel", 20),
        text("XLabel", 20),
        int16("ThickLines"),
        int16("YStyle"),
        single("ScaleMin"),
        single("ScaleMax"),
        int16("YTicks"),
        int16("FontFamily"),
        int16("LimitOn"),
        single("LimitValue"),
        int16("DataType"),
        int16("DMReadout"),
        text("XUnit", UnsizedTextLength),
        text("MeasUnit", 8),
        int16("MeasMode"),
        int16("PlotType"),
        int16("NumPoints"),
        text("Version", 12),
        single("StartDistance"),
        single("StopDistance"),
        singleSince11("DielectricConstant"),
        singleSince11("InsertionLoss"),
        column("BaseLine", FieldKind::YesNo, 0, V1_0),
        column("PointsBuffer", FieldKind::Memo, 0, V1_0),
        column("PointsBuffer2", FieldKind::LongBinary, 0, V2_1),
        int16("DistanceMarker1Point"),
        int16("DistanceMarker2Point"),
        int16("DistanceMarker3Point"),
        int16("DistanceMarker4Point"),
        single("StartFrequency"),
        single("StopFrequency"),
        column("TX", FieldKind::YesNo, 0, V1_0),
        column("RX", FieldKind::YesNo, 0, V1_0),
        text("Description", UnsizedTextLength),
        int16("TraceCount"),
        single("FreqMultiplierToHz", V1_1),
        text("StampTime", 20, V1_1),
        text("StampDate", 20, V1_1),
        text("Designator", 20, V1_1),
        int16("CalType", V1_1),
        int16("CalStatus", V1_1),
        int16("DtfType", V1_1),
        single("WaveguideCutoffFreq", V1_1),
        single("WaveguideInsertLoss", V1_1),
        int16("DtfWindow", V1_1),
        text("DtfCableType", 20, V1_1),
        text("DtfWaveguideType", 20, V1_1),
        int16("DitherStatus", V1_2),
        int16("BiasTeeStatus", V1_3),
        int16("PowerOutputStatus", V1_3),
        single("PowerOutput", V1_3),
        text("Model", 20, V2_0),
        text("SerialNumber", 20, V2_0),
    };
    return columns;
}

// Every field here dates from 1.0, and the upgrade touches only Plots, so this table is the same
// in all schema versions. It has no key of its own: a row belongs to its plot through PlotID.
const QList<ColumnRule>& markersColumns()
{
    using namespace schema_tables;
    static const QList<ColumnRule> columns {
        column("PlotID", FieldKind::Integer32, 0, V1_0),
        int16("MarkerNumber"),
        int16("ArrayPoint"),
        single("Frequency"),
        single("Value"),
        int16("Status"),
        int16("DeltaStatus"),
        int16("Point"),
    };
    return columns;
}

bool holdsOldestSchema(const QSqlDatabase& db)
{
    using namespace schema_tables;
    const std::pair<const char*, const QList<ColumnRule>&> tables[]
        = {{"Captures", capturesColumns()}, {"Plots", plotsColumns()}, {"Markers", markersColumns()}};
    for (const auto& [name, columns] : tables) {
        const QString table = QString::fromLatin1(name);
        if (!isTable(db, table))
            return false;
        const QList<Field> present = tableFields(db, table);
        for (const ColumnRule& rule : columns) {
            // Later fields are not demanded, so that a file that has not been upgraded yet is
            // accepted. Additional columns do no harm either, since only the rules are gone
            // through.
            if (rule.since != V1_0)
                continue;
            const std::optional<Field> field = findField(present, rule.field.name);
            if (!field || !sameKind(*field, rule))
                return false;
        }
    }
    return true;
}

// Each name has to be one that tableFields turns back into the same kind. A text of 64 characters
// becomes VARCHAR(64), from which the size is read again; TEXT needs no test there, as Memo is the
// kind assumed at the start.
QString declaredType(const Field& field)
{
    switch (field.kind) {
    case FieldKind::YesNo:
        return QStringLiteral("BOOLEAN");
    case FieldKind::Integer16:
        return QStringLiteral("SMALLINT");
    case FieldKind::Integer32:
        return QStringLiteral("INTEGER");
    case FieldKind::Single:
        return QStringLiteral("REAL");
    case FieldKind::DateTime:
        return QStringLiteral("TIMESTAMP");
    case FieldKind::Text:
        return QStringLiteral("VARCHAR(%1)").arg(field.size);
    case FieldKind::Memo:
        return QStringLiteral("TEXT");
    case FieldKind::LongBinary:
        return dialect().binaryType;
    }
    return {};
}

QString createTableSql(const QString& table, const QList<ColumnRule>& columns)
{
    using namespace schema_tables;
    QStringList definitions;
    for (const ColumnRule& column : columns) {
        // The key column takes its whole definition from the dialect. Its type must still read
        // back as INTEGER, because holdsOldestSchema compares it as a 32-bit integer.
        const QString type = column.key ? dialect().keyColumnType : declaredType(column.field);
        definitions.append(quoted(column.field.name) + QLatin1Char(' ') + type);
    }
    // Constraints come after all the columns, as the SQL syntax asks. Plots gets "Captures_Plots",
    // pointing from its CaptureID to the one in Captures; Markers gets "Plots_Markers" on PlotID;
    // Captures gets none.
    for (const Relation& relation : Relations) {
        if (table != QLatin1String(relation.foreignTable))
            continue;
        const QString field = quoted(QString::fromLatin1(relation.field));
        definitions.append(
            QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%2) ON DELETE CASCADE")
                .arg(quoted(QString::fromLatin1(relation.name)), field,
                    quoted(QString::fromLatin1(relation.table))));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), definitions.join(QStringLiteral(", ")));
}

// The view names and the result names LastPlotCapture and LastCapture are used as they stand by
// the queries in Sessions.cpp. The inner join makes "Last PlotCapture" see only sessions with at
// least one plot. Over no rows, Max still gives one row, holding null.
QStringList createViewStatements()
{
    // "Capture Date" takes its number as a bound condition on CaptureID when it is queried.
    return {
        QStringLiteral(R"(CREATE VIEW "Operator List" AS SELECT DISTINCT Operator FROM Captures)"),
        QStringLiteral(
            R"(CREATE VIEW "Last PlotCapture" AS SELECT Max(Captures.CaptureID) AS LastPlotCapture )"
            R"(FROM Captures INNER JOIN Plots ON Captures.CaptureID = Plots.CaptureID)"),
        QStringLiteral(
            R"(CREATE VIEW "Last Capture" AS SELECT Max(Captures.CaptureID) AS LastCapture FROM Captures)"),
        QStringLiteral(R"(CREATE VIEW "Capture Date" AS SELECT CaptureID, TimeStamp FROM Captures)"),
    };
}

QList<Field> tableFields(const QSqlDatabase& db, const QString& table)
{
    static const QRegularExpression sized(
        QStringLiteral(R"(^VARCHAR\((\d+)\)$)"), QRegularExpression::CaseInsensitiveOption);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    query.addBindValue(table);
    QList<Field> fields;
    if (!query.exec())
        return fields;
    while (query.next()) {
        // Put in capitals so that the case of a declaration does not matter; the dialect's binary
        // type must be in capitals itself to be recognised below.
        const QString type = query.value(1).toString().toUpper();
        // Memo stands for every declared type that none of the tests below recognises, so an
        // unfamiliar type never raises an error here.
        Field field {query.value(0).toString(), FieldKind::Memo, 0};
        if (const QRegularExpressionMatch match = sized.match(type); match.hasMatch())
            field = {field.name, FieldKind::Text, match.captured(1).toInt()};
        else if (type == QLatin1String("BOOLEAN"))
            field.kind = FieldKind::YesNo;
        else if (type == QLatin1String("SMALLINT"))
            field.kind = FieldKind::Integer16;
        else if (type == QLatin1String("INTEGER"))
            field.kind = FieldKind::Integer32;
        else if (type == QLatin1String("REAL"))
            field.kind = FieldKind::Single;
        else if (type == QLatin1String("TIMESTAMP"))
            field.kind = FieldKind::DateTime;
        else if (type == dialect().binaryType)
            field.kind = FieldKind::LongBinary;
        fields.append(field);
    }
    return fields;
}

std::optional<Field> findField(const QList<Field>& fields, const QString& name)
{
    for (const Field& field : fields) {
        // SQLite does not tell column names apart by case, so a field that differs only in case
        // counts as present.
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

} // namespace harnel::storage
