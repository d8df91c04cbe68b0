/*
 * Checks the tables a new file gets, the limits FieldWriter puts on values, the links between
 * sessions, plots and markers, and the upgrade of older files to version 2.1. Field lists are read
 * from the open database through fieldsOf, and rows are read back with plain SQL. Older files come
 * from the storage fixtures: opening one leaves its version as it is, and a later Store or the
 * AppendNewFields steps add what is missing. The last tests cover paths that cannot be created or
 * opened, and the state of Key and of the earlier file afterwards.
 */
#include "Schema.h"

#include "FieldWriter.h"
#include "HarnelError.h"
#include "StorageFixtures.h"
#include "StorageTestBase.h"

#include <QFile>

namespace {

using harnel::storage::Field;
using harnel::storage::FieldKind;

class HarnelSchema : public HarnelStorageTest
{
protected:
    // Dereferences db.file(), so the database must have been created or opened before the call.
    static QList<Field> fieldsOf(const harnel::KVDatabase& db, const char* table)
    {
        return harnel::storage::tableFields(db.file()->database(), QString::fromLatin1(table));
    }
    static QStringList namesOf(const QList<Field>& fields)
    {
        QStringList names;
        for (const Field& field : fields)
            names.append(field.name);
        return names;
    }
};

// One expected column of a new file. The position counts from 1, and the size is compared for Text
// fields only, so the 0 in the other rows is not checked.
struct FieldCase
{
    const char* table;
    int position;
    const char* name;
    FieldKind kind;
    int size;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of FieldCase. A case then reads as Plots.Site instead of raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.table << '.' << c.name;
}

class HarnelSchemaNewFile : public HarnelSchema, public testing::WithParamInterface<FieldCase>
{
};

TEST_P(HarnelSchemaNewFile, DeclaresEachFieldWithItsKindAndSize)
{
    const auto db = createdDatabase();
    const QList<Field> fields = fieldsOf(*db, GetParam().table);
    // Guards the index below: position 61 reads fields[60] and so needs at least 61 fields. ASSERT
    // ends the test here where EXPECT would go on to read past the list.
    ASSERT_GT(fields.size(), GetParam().position - 1);
    const Field& field = fields[GetParam().position - 1];
    EXPECT_EQ(field.name, QString::fromLatin1(GetParam().name));
    EXPECT_EQ(field.kind, GetParam().kind);
    if (field.kind == FieldKind::Text) {
        EXPECT_EQ(field.size, GetParam().size);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, HarnelSchemaNewFile,
    testing::Values(FieldCase {"Captures", 1, "CaptureID", FieldKind::Integer32, 0},
        FieldCase {"Captures", 2, "TimeStamp", FieldKind::DateTime, 0},
        FieldCase {"Captures", 3, "Operator", FieldKind::Text, 32},
        FieldCase {"Captures", 4, "Description", FieldKind::Text, 255},
        FieldCase {"Plots", 1, "CaptureID", FieldKind::Integer32, 0},
        FieldCase {"Plots", 2, "PlotID", FieldKind::Integer32, 0},
        FieldCase {"Plots", 3, "Site", FieldKind::Text, 20},
        FieldCase {"Plots", 6, "Header", FieldKind::Text, 12},
        FieldCase {"Plots", 7, "MainTitle", FieldKind::Text, 64},
        FieldCase {"Plots", 11, "ThickLines", FieldKind::Integer16, 0},
        FieldCase {"Plots", 13, "ScaleMin", FieldKind::Single, 0},
        FieldCase {"Plots", 21, "XUnit", FieldKind::Text, 255},
        FieldCase {"Plots", 22, "MeasUnit", FieldKind::Text, 8},
        FieldCase {"Plots", 29, "DielectricConstant", FieldKind::Single, 0},
        FieldCase {"Plots", 31, "BaseLine", FieldKind::YesNo, 0},
        FieldCase {"Plots", 32, "PointsBuffer", FieldKind::Memo, 0},
        FieldCase {"Plots", 33, "PointsBuffer2", FieldKind::LongBinary, 0},
        FieldCase {"Plots", 42, "Description", FieldKind::Text, 255},
        FieldCase {"Plots", 45, "StampTime", FieldKind::Text, 20},
        FieldCase {"Plots", 56, "DitherStatus", FieldKind::Integer16, 0},
        FieldCase {"Plots", 59, "PowerOutput", FieldKind::Single, 0},
        FieldCase {"Plots", 61, "SerialNumber", FieldKind::Text, 20},
        FieldCase {"Markers", 1, "PlotID", FieldKind::Integer32, 0},
        FieldCase {"Markers", 4, "Frequency", FieldKind::Single, 0},
        FieldCase {"Markers", 8, "Point", FieldKind::Integer16, 0}));

TEST_F(HarnelSchema, NewFileHasEveryFieldAndIsVersion21)
{
    const auto db = createdDatabase();
    EXPECT_EQ(fieldsOf(*db, "Captures").size(), 4);
    EXPECT_EQ(fieldsOf(*db, "Plots").size(), 61);
    EXPECT_EQ(fieldsOf(*db, "Markers").size(), 8);
    // The f suffix matters, because 2.1 has no exact binary form and the float 2.1f differs from
    // the double 2.1.
    EXPECT_EQ(db->CheckDBVersion(), 2.1f);
    EXPECT_EQ(db->Key, pathOf(QStringLiteral("new.MDB")));
}

TEST_F(HarnelSchema, SinglesAreRoundedAndShortIntegersRangeChecked)
{
    const auto db = createdDatabase();
    // The plot row below names CaptureID 1, and a plot without its session is refused, so the
    // session has to exist first.
    ASSERT_GT(db->NewCapture(), 0);
    harnel::storage::FieldWriter row(*db->file(), QStringLiteral("Plots"));
    row.set(QStringLiteral("CaptureID"), 1);
    row.set(QStringLiteral("ScaleMin"), 0.1);
    row.set(QStringLiteral("ThickLines"), -1);
    row.set(QStringLiteral("BaseLine"), true);
    row.insert();
    // The value went in as the double 0.1 but is kept with single precision, so it reads back as
    // 0.1f widened to double, about 0.1000000015.
    EXPECT_EQ(value(*db, QStringLiteral("SELECT ScaleMin FROM Plots")).toDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(value(*db, QStringLiteral("SELECT ThickLines FROM Plots")).toInt(), -1);

    harnel::storage::FieldWriter tooBig(*db->file(), QStringLiteral("Plots"));
    try {
        // A 16-bit field ends at 32767, so 40000 overflows while the -1 above fits. The error
        // comes from set itself, before any insert, and ADD_FAILURE is reached only if nothing was
        // thrown.
        tooBig.set(QStringLiteral("ThickLines"), 40000);
        ADD_FAILURE();
    } catch (const harnel::Error& error) {
        EXPECT_EQ(error.number, 6);
    }
    try {
        // Site holds 20 characters, which makes 21 the shortest text that is too long.
        tooBig.set(QStringLiteral("Site"), QString(21, QLatin1Char('s')));
        ADD_FAILURE();
    } catch (const harnel::Error& error) {
        EXPECT_EQ(error.number, 3163);
    }
}

TEST_F(HarnelSchema, DeletingCascadesFromCapturesToPlotsToMarkers)
{
    const auto db = databaseInSession();
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
    ASSERT_EQ(db->Store(plot), QStringLiteral("True"));
    // Storing the same plot object again adds a second row instead of replacing the first; with
    // four markers each, the two plots give the eight counted below.
    ASSERT_EQ(db->Store(plot), QStringLiteral("True"));
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Markers")).toInt(), 8);

    // Plain SQL bypasses KVDatabase, so the cascade has to come from the schema. It runs on the
    // database's own connection because SQLite switches foreign key enforcement per connection.
    QSqlQuery(db->file()->database()).exec(QStringLiteral("DELETE FROM Plots WHERE PlotID = 1"));
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Markers")).toInt(), 4);
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Markers WHERE PlotID = 2")).toInt(), 4);

    // Only Captures is named here, yet the remaining plot and its four markers must go too, which
    // takes the cascade through both levels.
    QSqlQuery(db->file()->database()).exec(QStringLiteral("DELETE FROM Captures"));
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Plots")).toInt(), 0);
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Markers")).toInt(), 0);
}

TEST_F(HarnelSchema, RefusesPlotsAndMarkersWithoutTheirOwner)
{
    const auto db = createdDatabase();
    harnel::storage::FieldWriter plot(*db->file(), QStringLiteral("Plots"));
    // No session 9 exists. Setting the number is accepted, and the missing owner shows only when
    // the row is inserted.
    plot.set(QStringLiteral("CaptureID"), 9);
    try {
        plot.insert();
        ADD_FAILURE();
    } catch (const harnel::Error& error) {
        EXPECT_EQ(error.number, 3201);
    }
    harnel::storage::FieldWriter marker(*db->file(), QStringLiteral("Markers"));
    marker.set(QStringLiteral("PlotID"), 9);
    EXPECT_THROW(marker.insert(), harnel::Error);
    EXPECT_EQ(value(*db, QStringLiteral("SELECT count(*) FROM Plots")).toInt(), 0);
}

// The parameter is the version of the file that the fixture writes.
class HarnelSchemaUpgrade : public HarnelSchema, public testing::WithParamInterface<float>
{
};

// Follows one old file through open, version check and Store. The version is checked before Store
// to show that opening alone upgrades nothing, and again afterwards to show that Store did.
TEST_P(HarnelSchemaUpgrade, OlderFileIsRecognisedAndStoringBringsItTo21)
{
    const QString path = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(path, GetParam());
    harnel::KVDatabase db;
    ASSERT_EQ(db.OpenDb(path), -1);
    EXPECT_EQ(db.CheckDBVersion(), GetParam());
    db.LoadCapture(1);

    QStringList lines = harnel::fixtures::clientHeaderLines();
    // Header lines are found by position, so the texts are blanked in place; removing them would
    // shift each later line.
    lines[25] = QString(); // an empty model text
    lines[60] = QString(); // an empty trace name
    harnel::Plot plot;
    plot.HeaderBuffer = lines.join(QLatin1Char('\n'));
    EXPECT_EQ(db.Store(plot), QStringLiteral("True"));

    const QList<Field> fields = fieldsOf(db, "Plots");
    EXPECT_EQ(fields.size(), 61);
    // SQLite appends added columns at the end, so PointsBuffer2 is last here although it stands at
    // position 33 in a new file. Code that reads Plots must therefore find its fields by name and
    // not by position.
    EXPECT_EQ(fields.last().name, QStringLiteral("PointsBuffer2"));
    EXPECT_EQ(db.CheckDBVersion(), 2.1f);
    // The lower-case spelling also checks that findField ignores case.
    const std::optional<Field> dielectric
        = harnel::storage::findField(fields, QStringLiteral("dielectricconstant"));
    ASSERT_TRUE(dielectric);
    EXPECT_EQ(dielectric->kind, FieldKind::Single);
    // In a 1.0 file this column is a 16-bit integer holding 3. The upgrade has to change its kind
    // to Single and still keep the old row's value.
    EXPECT_EQ(
        value(db, QStringLiteral("SELECT DielectricConstant FROM Plots WHERE PlotID = 1")), QVariant(3.0));
    // The old row was written before this column existed, so it holds null and not an empty
    // buffer.
    EXPECT_TRUE(value(db, QStringLiteral("SELECT PointsBuffer2 FROM Plots WHERE PlotID = 1")).isNull());
    EXPECT_EQ(value(db, QStringLiteral("SELECT Model FROM Plots WHERE PlotID = 2")), QVariant(QString()));
}

INSTANTIATE_TEST_SUITE_P(Versions, HarnelSchemaUpgrade, testing::Values(1.0f, 1.1f, 1.2f, 1.3f, 2.0f));

// Each step must add only what is missing, so that a repeat neither fails nor duplicates a field.
// The lists of names are compared in order, which would also reveal columns that had moved.
TEST_F(HarnelSchema, StepsRunTwiceChangeNothing)
{
    const QString path = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(path, 1.1f);
    harnel::KVDatabase db;
    ASSERT_EQ(db.OpenDb(path), -1);
    db.AppendNewFields_V120();
    db.AppendNewFields_V130();
    db.AppendNewFields_V200();
    db.AppendNewFields_V210();
    const QStringList once = namesOf(fieldsOf(db, "Plots"));
    db.AppendNewFields_V120();
    db.AppendNewFields_V130();
    db.AppendNewFields_V200();
    db.AppendNewFields_V210();
    EXPECT_EQ(namesOf(fieldsOf(db, "Plots")), once);
    EXPECT_EQ(once.size(), 61);
}

TEST_F(HarnelSchema, VersionProbesStopAtTheFirstMissingField)
{
    const QString path = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(path, 1.1f);
    harnel::KVDatabase db;
    ASSERT_EQ(db.OpenDb(path), -1);
    // PowerOutput is added alone, without the other fields a 1.1 file lacks. The version stays 1.1
    // because it follows the first gap and not the newest field present.
    QSqlQuery(db.file()->database()).exec(QStringLiteral(R"(ALTER TABLE Plots ADD COLUMN PowerOutput REAL)"));
    // The ALTER ran as plain SQL that the file object did not see, so its field information has to
    // be dropped before the next version check.
    db.file()->forgetFields();
    EXPECT_EQ(db.CheckDBVersion(), 1.1f);
    // Markers goes before Plots because its rows belong to plots. With Plots gone as well, the
    // check falls back to 1.0, the lowest version.
    QSqlQuery(db.file()->database()).exec(QStringLiteral("DROP TABLE Markers"));
    QSqlQuery(db.file()->database()).exec(QStringLiteral("DROP VIEW \"Last PlotCapture\""));
    QSqlQuery(db.file()->database()).exec(QStringLiteral("DROP TABLE Plots"));
    db.file()->forgetFields();
    EXPECT_EQ(db.CheckDBVersion(), 1.0f);
}

TEST_F(HarnelSchema, CreateDbLeavesAnExistingFileAndAMissingFolderAlone)
{
    harnel::KVDatabase db;
    // The folders are not created along the way: the next check finds not even the first one,
    // "no".
    EXPECT_EQ(db.CreateDb(pathOf(QStringLiteral("no/such/folder/x.MDB"))), 0);
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("no"))));

    const QString existing = pathOf(QStringLiteral("existing.MDB"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("another program's file\n");
    file.close();
    EXPECT_EQ(db.CreateDb(existing), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("another program's file\n"));
    // A failed CreateDb leaves Key empty, whereas a failed OpenDb records the path it tried, as
    // the next test shows.
    EXPECT_EQ(db.Key, QString());
    EXPECT_EQ(db.file(), nullptr);
}

TEST_F(HarnelSchema, OpenDbCreatesNoFileAndRefusesWhatIsNoDatabase)
{
    harnel::KVDatabase db;
    const QString missing = pathOf(QStringLiteral("missing.MDB"));
    EXPECT_EQ(db.OpenDb(missing), 0);
    EXPECT_EQ(db.Key, missing);
    EXPECT_FALSE(QFile::exists(missing));

    const QString text = pathOf(QStringLiteral("x.MDB"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Begins with words known from the header of Jet files, so neither the extension nor a
    // familiar opening text is enough to be accepted.
    file.write("Standard Jet DB? no, just some text that is long enough to look like a header.\n");
    file.close();
    EXPECT_EQ(db.OpenDb(text), 0);
    EXPECT_EQ(db.Key, text);
    // With no usable file the version check still answers, with 1.0. That value therefore does not
    // prove that a file is open.
    EXPECT_EQ(db.CheckDBVersion(), 1.0f);
}

TEST_F(HarnelSchema, OpenDbOfAFailedPathKeepsTheEarlierFile)
{
    const auto db = createdDatabase();
    EXPECT_EQ(db->OpenDb(pathOf(QStringLiteral("missing.MDB"))), 0);
    // Version 2.1 can only come from the earlier file, since a database without one reports 1.0.
    EXPECT_EQ(db->CheckDBVersion(), 2.1f);
}

} // namespace
