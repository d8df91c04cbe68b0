/*
 * Works out which schema version a Plots table has and adds the fields of one version to it.
 * Definitions that fail are passed over, so whether a step worked shows only in the fields found
 * afterwards. For that reason the file is told to forget its known fields after each change.
 */
#include "Upgrade.h"

#include "HarnelError.h"
#include "RecordVersion.h"

namespace harnel::storage {
namespace upgrade_steps {

const QString PlotsTable = QStringLiteral("Plots");

// Runs one definition; the steps go on whatever it reports.
void tryExecute(DatabaseFile& file, const QString& sql)
{
    try {
        file.execute(sql);
    } catch (const Error&) {
    }
}

void appendField(DatabaseFile& file, const Field& field)
{
    // A field that is already there makes the statement fail, which is ignored, so a repeated step
    // leaves it alone.
    tryExecute(file,
        QStringLiteral(R"(ALTER TABLE "Plots" ADD COLUMN "%1" %2)").arg(field.name, declaredType(field)));
}

// Moves a field to a single of the same name at the end of the table, with its values; a field
// that cannot be moved whole stays as it was.
void recreateAsSingle(DatabaseFile& file, const Field& field)
{
    if (!findField(file.fields(PlotsTable), field.name)) {
        appendField(file, field);
        return;
    }
    const QString moved = field.name + QStringLiteral("_single");
    try {
        // The savepoint makes the four statements one unit. The values are copied before the old
        // column is dropped, and the name is free for the new column only after that.
        file.execute(QStringLiteral("SAVEPOINT recreate_single"));
        file.execute(QStringLiteral(R"(ALTER TABLE "Plots" ADD COLUMN "%1" REAL)").arg(moved));
        file.execute(
            QStringLiteral(R"(UPDATE "Plots" SET "%1" = CAST("%2" AS REAL))").arg(moved, field.name));
        file.execute(QStringLiteral(R"(ALTER TABLE "Plots" DROP COLUMN "%1")").arg(field.name));
        file.execute(
            QStringLiteral(R"(ALTER TABLE "Plots" RENAME COLUMN "%1" TO "%2")").arg(moved, field.name));
        file.execute(QStringLiteral("RELEASE recreate_single"));
    } catch (const Error&) {
        tryExecute(file, QStringLiteral("ROLLBACK TO recreate_single"));
        // Rolling back to a savepoint leaves it open, so it has to be released as well.
        tryExecute(file, QStringLiteral("RELEASE recreate_single"));
    }
    file.forgetFields();
}

} // namespace upgrade_steps

float schemaVersion(DatabaseFile& file)
{
    using namespace RecordVersions;
    struct Probe
    {
        float versionWithout;
        const char* field;
    };
    static constexpr Probe Probes[] = {
        {V1_0, "StampTime"},
        {V1_1, "DitherStatus"},
        {V1_2, "PowerOutput"},
        {V1_3, "SerialNumber"},
        {V2_0, "PointsBuffer2"},
    };
    // Goes from the oldest version up, and the first missing field decides. With StampTime and
    // DitherStatus present but PowerOutput missing, the answer is 1.2, even if SerialNumber is
    // there.
    for (const Probe& probe : Probes) {
        if (!file.field(upgrade_steps::PlotsTable, QString::fromLatin1(probe.field)))
            return probe.versionWithout;
    }
    return V2_1;
}

void appendFieldsOf(DatabaseFile& file, float version)
{
    if (version == RecordVersions::V1_1) {
        for (const ColumnRule& column : plotsColumns()) {
            if (column.oldestKind)
                upgrade_steps::recreateAsSingle(file, column.field);
        }
    }
    for (const ColumnRule& column : plotsColumns()) {
        // Comparing floats exactly works because both sides come from the same RecordVersions
        // constants; a version computed in some other way might match nothing. For 1.3 this adds
        // BiasTeeStatus, PowerOutputStatus and PowerOutput.
        if (column.since == version)
            upgrade_steps::appendField(file, column.field);
    }
    file.forgetFields();
}

} // namespace harnel::storage
