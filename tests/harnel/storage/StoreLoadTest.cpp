/*
 * Stores header and points texts through a KVDatabase in a session on a new file, then checks the
 * rows they become and the texts a load rebuilds from those rows. The header is a list of lines
 * addressed by index from 0, so many tests change one line or one column and look at what comes
 * out on the other side. A failed store is checked by the error text it returns and by the box,
 * which comes only once events are processed. The last cases load rows of older schema versions,
 * where fixed lines fill in for columns the version does not read.
 */
#include "HarnelError.h"
#include "HeaderRecord.h"
#include "StorageFixtures.h"
#include "StorageTestBase.h"
#include "TestSupport.h"

namespace {

// GoogleTest makes a new object for each test, and with it a new folder and file. The first plot a
// test stores is therefore PlotID 1, which the LoadPlot(1) calls rely on.
class HarnelStoreLoad : public HarnelStorageTest
{
protected:
    void SetUp() override { db_ = databaseInSession(); }

    // Gives back the database's reply: "True", or the error text of a failed store. The default
    // points hold U+0000 and lone surrogates, so a store that names no points still carries units
    // that a cut at the first zero or a round trip through UTF-8 would lose.
    QString store(const QString& headerBuffer, const QString& points = harnel::fixtures::awkwardPoints())
    {
        harnel::Plot plot;
        plot.HeaderBuffer = headerBuffer;
        plot.PointsBuffer = points;
        return db_->Store(plot);
    }

    int rowCount(const char* table) const
    {
        return value(*db_, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // The UPDATE has no WHERE and changes every plot row, so callers store exactly one plot first.
    // The column name is pasted into the statement because SQL binds values only. A failed ASSERT
    // leaves this helper but not the calling test.
    void setColumn(const char* column, const QVariant& content)
    {
        QSqlQuery query(db_->file()->database());
        query.prepare(QStringLiteral("UPDATE Plots SET %1 = ?").arg(QLatin1String(column)));
        query.addBindValue(content);
        ASSERT_TRUE(query.exec());
    }

    // A rebuilt buffer ends with a line feed, so 73 lines split into 74 pieces, the last one
    // empty. The check also takes that piece off; without it the list would not compare equal to
    // clientHeaderLines().
    static QStringList loadedLines(const harnel::Plot& plot)
    {
        QStringList lines = plot.HeaderBuffer.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with a line feed";
        return lines;
    }

    std::shared_ptr<harnel::KVDatabase> db_;
};

// The kind of the expected value picks the comparison: an invalid QVariant stands for NULL, a
// QString is compared as text, and a number is compared as a double.
struct ColumnCase
{
    const char* column;
    QVariant expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const ColumnCase& c, std::ostream* os)
{
    *os << c.column;
}

class HarnelStoreLoadRow : public HarnelStoreLoad, public testing::WithParamInterface<ColumnCase>
{
};

TEST_P(HarnelStoreLoadRow, KeepsTheClientsLinesColumnByColumn)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    const QVariant stored
        = value(*db_, QStringLiteral("SELECT %1 FROM Plots").arg(QLatin1String(GetParam().column)));
    // In Qt 6 a variant holding a null QString is not itself null, so YLabel's QString() goes to
    // the text branch. There a stored NULL and a stored empty text both pass; only TX and BaseLine
    // demand NULL.
    if (GetParam().expected.isNull()) {
        EXPECT_TRUE(stored.isNull()) << stored.toString().toStdString();
    } else if (GetParam().expected.typeId() == QMetaType::QString) {
        EXPECT_EQ(stored.toString(), GetParam().expected.toString());
    } else {
        EXPECT_DOUBLE_EQ(stored.toDouble(), GetParam().expected.toDouble());
    }
}

// Trailing blanks belong to the expected texts: "MHz   " and "RG-58               " must be stored
// with their padding. The fractions -50.5, -10.25 and 0.5 are exact in binary, so they compare
// equal even after a single-precision column. PointsBuffer holds just the word EMPTY, because a
// row of version 2.10 keeps its points elsewhere.
INSTANTIATE_TEST_SUITE_P(Columns, HarnelStoreLoadRow,
    testing::Values(ColumnCase {"CaptureID", 1}, ColumnCase {"PlotID", 1},
        ColumnCase {"Site", QStringLiteral(" ")}, ColumnCase {"Sector", QStringLiteral(" ")},
        ColumnCase {"Feed", QStringLiteral(" ")}, ColumnCase {"Header", QStringLiteral("GRAPH 2.10")},
        ColumnCase {"MainTitle", QStringLiteral("Return Loss")}, ColumnCase {"YLabel", QString()},
        ColumnCase {"ThickLines", -1}, ColumnCase {"YStyle", 1}, ColumnCase {"ScaleMin", -50.5},
        ColumnCase {"LimitOn", 3}, ColumnCase {"LimitValue", -10.25}, ColumnCase {"DataType", 0},
        ColumnCase {"DMReadout", 0}, ColumnCase {"XUnit", QStringLiteral("MHz   ")},
        ColumnCase {"MeasUnit", QStringLiteral("dB    ")}, ColumnCase {"PlotType", 1},
        ColumnCase {"NumPoints", 550}, ColumnCase {"Version", QStringLiteral("1.00")},
        ColumnCase {"DistanceMarker3Point", 30}, ColumnCase {"StopDistance", 100},
        ColumnCase {"InsertionLoss", 0.5}, ColumnCase {"StartFrequency", 1500},
        ColumnCase {"StopFrequency", 2500}, ColumnCase {"Description", QStringLiteral("Capture 1")},
        ColumnCase {"TraceCount", 1}, ColumnCase {"FreqMultiplierToHz", 1e6},
        ColumnCase {"StampDate", QStringLiteral("Dec 15, 2026   ")},
        ColumnCase {"Designator", QStringLiteral("Trace A")}, ColumnCase {"CalStatus", 1},
        ColumnCase {"DtfCableType", QStringLiteral("RG-58               ")}, ColumnCase {"PowerOutput", 10},
        ColumnCase {"Model", QStringLiteral("S331D     ")},
        ColumnCase {"SerialNumber", QStringLiteral("12345678")},
        ColumnCase {"PointsBuffer", QStringLiteral("EMPTY")}, ColumnCase {"TX", QVariant()},
        ColumnCase {"BaseLine", QVariant()}));

TEST_F(HarnelStoreLoad, FixtureIsTheClients73Lines)
{
    EXPECT_EQ(harnel::fixtures::clientHeaderLines().size(), 73);
}

TEST_F(HarnelStoreLoad, WritesFourMarkersFromTheirLines)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    EXPECT_EQ(
        column(*db_, QStringLiteral("SELECT MarkerNumber FROM Markers")), (QList<QVariant> {1, 2, 3, 4}));
    // "True" and "False" have no leading number.
    EXPECT_EQ(column(*db_, QStringLiteral("SELECT Status FROM Markers")), (QList<QVariant> {0, 0, 1, 0}));
    EXPECT_EQ(
        column(*db_, QStringLiteral("SELECT ArrayPoint FROM Markers")), (QList<QVariant> {10, 20, 30, 40}));
    EXPECT_EQ(column(*db_, QStringLiteral("SELECT Frequency FROM Markers")),
        (QList<QVariant> {1500.5, 1600.0, 1700.25, 1800.0}));
    EXPECT_EQ(
        column(*db_, QStringLiteral("SELECT DeltaStatus FROM Markers")), (QList<QVariant> {0, 1, 0, 0}));
    EXPECT_EQ(
        column(*db_, QStringLiteral("SELECT Value FROM Markers")), (QList<QVariant> {0.0, 0.0, 0.0, 0.0}));
}

// The load is not an exact echo: a line that went through a numeric column comes back in the form
// of the stored number. The expected list is the client's own with those lines replaced.
TEST_F(HarnelStoreLoad, LoadGivesBack73LinesAndThePointsUnitForUnit)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    const std::shared_ptr<harnel::Plot> plot = db_->LoadPlot(1);
    // Plots are filed under a key made of a blank and the plot number, here " 1".
    EXPECT_EQ(db_->Plots()->ItemByKey(QStringLiteral(" 1")), plot);
    EXPECT_EQ(plot->Header, QStringLiteral("GRAPH 2.10"));
    EXPECT_EQ(plot->PointsBuffer, harnel::fixtures::awkwardPoints());

    QStringList expected = harnel::fixtures::clientHeaderLines();
    for (const int markerLine : {13, 14, 16})
        expected[markerLine] = QStringLiteral("0");
    expected[30] = QStringLiteral("0");
    for (int pointLine = 41; pointLine <= 44; ++pointLine)
        expected[pointLine] = QStringLiteral("0");
    expected[53] = QStringLiteral("1500");
    expected[54] = QStringLiteral("2500");
    EXPECT_EQ(loadedLines(*plot), expected);
    EXPECT_EQ(plot->Markers()->Count(), 4);
    // Markers count from 1, so Item(3) is the third stored frequency, 1700.25, which a float holds
    // exactly.
    EXPECT_FLOAT_EQ(plot->Markers()->Item(3)->Frequency, 1700.25f);
}

// The first load may change the form of numbers, so the comparison is between two loads and not
// with the client's buffer. It also shows that a store accepts the final line feed a loaded buffer
// has and the client's lacks.
TEST_F(HarnelStoreLoad, StoresALoadedBufferAsTheSameRow)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    const QString loaded = db_->LoadPlot(1)->HeaderBuffer;
    ASSERT_EQ(store(loaded), QStringLiteral("True"));
    const QString reloaded = db_->LoadPlot(2)->HeaderBuffer;
    EXPECT_EQ(reloaded, loaded);
}

// The order matters to a caller: the reply is returned while no box has been shown yet, and the
// box appears during the wait with the same text. The bad line belongs to a marker, yet the plot
// row must be absent too, so a failure may not leave half a trace behind.
TEST_F(HarnelStoreLoad, ABadMarkerLineFailsBeforeTheBoxAndLeavesNoRow)
{
    QStringList lines = harnel::fixtures::clientHeaderLines();
    lines[22] = QStringLiteral("abc");
    const QString result = store(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(result, harnel::errorNumberText(harnel::Error(13)));
    EXPECT_TRUE(ui_.messages().isEmpty()) << "the reply goes before the box";
    ASSERT_TRUE(testsupport::waitFor([this] { return !ui_.messages().isEmpty(); }));
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("KVDatabase-Store"));
    EXPECT_EQ(ui_.messages().first().text, result);
    EXPECT_EQ(rowCount("Plots"), 0);
    EXPECT_EQ(rowCount("Markers"), 0);
}

// One header line replaced by a bad text, with the number of the error it must give. The number
// depends on how the line is converted: "abc" as line style gives 13, while "many" as trace count
// gives 3421.
struct BadBufferCase
{
    const char* what;
    int line;
    const char* text;
    int error;
};

void PrintTo(const BadBufferCase& c, std::ostream* os)
{
    *os << c.what;
}

class HarnelStoreLoadBadLine : public HarnelStoreLoad, public testing::WithParamInterface<BadBufferCase>
{
};

TEST_P(HarnelStoreLoadBadLine, FailsWithItsErrorAndWritesNothing)
{
    QStringList lines = harnel::fixtures::clientHeaderLines();
    lines[GetParam().line] = QString::fromLatin1(GetParam().text);
    const QString result = store(lines.join(QLatin1Char('\n')));
    // The blank after the number keeps error 6 from matching a longer number that begins with 6.
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error Number %1 ").arg(GetParam().error)));
    EXPECT_EQ(failureBox(), result);
    EXPECT_EQ(rowCount("Plots"), 0);
}

// Each text misses its limit in its own way: 40000 is above 32767, 1E+39 is above the largest
// single of about 3.4E+38, and the title has 65 characters. "70000 on" is not refused for its
// trailing word; its leading number is read and then does not fit.
INSTANTIATE_TEST_SUITE_P(Lines, HarnelStoreLoadBadLine,
    testing::Values(BadBufferCase {"line style not a number", 5, "abc", 13},
        BadBufferCase {"points beyond a short integer", 35, "40000", 6},
        BadBufferCase {"scale beyond a single", 7, "1E+39", 6},
        BadBufferCase {
            "title too long", 1, "1234567890123456789012345678901234567890123456789012345678901234x", 3163},
        BadBufferCase {"leading number beyond its column", 11, "70000 on", 6},
        BadBufferCase {"trace count not a number", 56, "many", 3421}));

// The client's 73 lines plus four make 77, which gives error 9; plus three make 76, which is
// accepted. The failing store must run first, while the file is still at 1.2, to show that the
// line count is checked before anything in the file changes.
TEST_F(HarnelStoreLoad, A77thLineFailsBeforeTheFileIsUpgraded)
{
    const QString path = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(path, 1.2f);
    harnel::KVDatabase old;
    ASSERT_EQ(old.OpenDb(path), -1);
    old.LoadCapture(1);
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer() + QStringLiteral("\n73\n74\n75\n76");
    EXPECT_EQ(old.Store(plot), harnel::errorNumberText(harnel::Error(9)));
    EXPECT_EQ(failureBox(), harnel::errorNumberText(harnel::Error(9)));
    EXPECT_EQ(old.CheckDBVersion(), 1.2f);
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer() + QStringLiteral("\n73\n74\n75");
    EXPECT_EQ(old.Store(plot), QStringLiteral("True"));
}

// Missing lines count as empty and do not fail the store. Four marker rows are written even though
// the buffer has no marker lines.
TEST_F(HarnelStoreLoad, AnEmptyBufferStoresZerosAndAnEmptyHeader)
{
    ASSERT_EQ(store(QString(), QString()), QStringLiteral("True"));
    EXPECT_EQ(value(*db_, QStringLiteral("SELECT Header FROM Plots")), QVariant(QString()));
    EXPECT_EQ(value(*db_, QStringLiteral("SELECT NumPoints FROM Plots")).toInt(), 0);
    EXPECT_EQ(rowCount("Markers"), 4);
    // A row without a header has record version 1.0, which keeps its points in PointsBuffer.
    EXPECT_EQ(db_->LoadPlot(1)->PointsBuffer, QStringLiteral("EMPTY"));
}

// The new Capture object replaces the session's and matches no capture row, so the plot cannot be
// linked and the store fails with 3201.
TEST_F(HarnelStoreLoad, WithoutASessionTheRowNamesNoCapture)
{
    db_->Capture() = std::make_shared<harnel::Capture>();
    EXPECT_EQ(store(harnel::fixtures::clientHeaderBuffer()), harnel::errorNumberText(harnel::Error(3201)));
    EXPECT_EQ(failureBox(), harnel::errorNumberText(harnel::Error(3201)));
}

TEST_F(HarnelStoreLoad, LineBreaksInAColumnBecomeBlanksSoLinesKeepTheirPlace)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    setColumn("SubTitle", QStringLiteral("North\r\nface"));
    const QStringList lines = loadedLines(*db_->LoadPlot(1));
    ASSERT_EQ(lines.size(), 73);
    EXPECT_EQ(lines[2], QStringLiteral("North  face"));
    EXPECT_EQ(lines[55], QStringLiteral("Capture 1"));
}

// The units run from 1 to 65535 at i = 9362 and then wrap, giving 6 at i = 9363. They pass through
// the surrogate range on the way, so the text is both long and not valid UTF-16.
TEST_F(HarnelStoreLoad, LongPointsComeBackWhole)
{
    QString points;
    for (int i = 0; i < 16385; ++i)
        points += QChar(static_cast<char16_t>(i * 7 + 1));
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer(), points), QStringLiteral("True"));
    EXPECT_EQ(db_->LoadPlot(1)->PointsBuffer, points);
}

// A load always builds a new Plot and puts it in place of the one under the same key. A pointer
// from an earlier load stays valid but is no longer the one in the collection.
TEST_F(HarnelStoreLoad, LoadingTwiceKeepsOnePlotUnderTheKey)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    const auto first = db_->LoadPlot(1);
    const auto second = db_->LoadPlot(1);
    EXPECT_EQ(db_->Plots()->Count(), 1);
    EXPECT_EQ(db_->Plots()->ItemByKey(QStringLiteral(" 1")), second);
    EXPECT_NE(first, second);
}

// A number without a row is no error: the caller gets a plot with four markers, filed under its
// key like a found one, and has to tell the difference by the header.
TEST_F(HarnelStoreLoad, AMissingPlotLoadsEmptyUnderItsKey)
{
    const auto plot = db_->LoadPlot(42);
    EXPECT_EQ(db_->Plots()->ItemByKey(QStringLiteral(" 42")), plot);
    EXPECT_FALSE(plot->Header.startsWith(QStringLiteral("GRAPH")));
    EXPECT_EQ(plot->Markers()->Count(), 4);
}

struct HeaderVersionCase
{
    const char* header;
    int line;
    const char* text;
};

void PrintTo(const HeaderVersionCase& c, std::ostream* os)
{
    *os << c.header << " line " << c.line;
}

class HarnelStoreLoadHeaderVersion : public HarnelStoreLoad,
                                     public testing::WithParamInterface<HeaderVersionCase>
{
};

TEST_P(HarnelStoreLoadHeaderVersion, ReadsTheColumnsOfTheRowsVersion)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    setColumn("Header", QString::fromLatin1(GetParam().header));
    setColumn("PointsBuffer", QStringLiteral("old points"));
    const auto plot = db_->LoadPlot(1);
    const QStringList lines = loadedLines(*plot);
    ASSERT_EQ(lines.size(), 73);
    EXPECT_EQ(lines[GetParam().line], QString::fromLatin1(GetParam().text));
}

// GRAPH 1.25 reads as 1.2, GRAPH 3 as 2.1, GRAPHX below 1.1.
INSTANTIATE_TEST_SUITE_P(Headers, HarnelStoreLoadHeaderVersion,
    testing::Values(HeaderVersionCase {"GRAPH 1.25", 69, "0"}, HeaderVersionCase {"GRAPH 1.25", 70, "-999"},
        HeaderVersionCase {"GRAPH 1.25", 72, "-30"}, HeaderVersionCase {"GRAPH 1.25", 25, ""},
        HeaderVersionCase {"GRAPH 3", 25, "S331D     "}, HeaderVersionCase {"GRAPH 3", 72, "10"},
        HeaderVersionCase {"GRAPHX", 62, "-999"}, HeaderVersionCase {"GRAPHX", 64, "N/A"},
        HeaderVersionCase {"GRAPHX", 58, ""}, HeaderVersionCase {"GRAPHX", 0, "GRAPHX"}));

// Both places hold a text at once, so the result shows which one was read. Version 2.1 is the
// first here to leave PointsBuffer aside; 2.00 still reads it.
TEST_F(HarnelStoreLoad, PointsComeFromTheColumnOfTheRowsVersion)
{
    ASSERT_EQ(store(harnel::fixtures::clientHeaderBuffer()), QStringLiteral("True"));
    setColumn("PointsBuffer", QStringLiteral("old points"));
    setColumn("Header", QStringLiteral("GRAPH 3"));
    EXPECT_EQ(db_->LoadPlot(1)->PointsBuffer, harnel::fixtures::awkwardPoints());
    setColumn("Header", QStringLiteral("GRAPH 2.00"));
    EXPECT_EQ(db_->LoadPlot(1)->PointsBuffer, QStringLiteral("old points"));
}

// Derives from the storage base directly, since it opens a file of its own and needs no session to
// load a plot.
class HarnelStoreLoadOlderRow : public HarnelStorageTest, public testing::WithParamInterface<float>
{
};

TEST_P(HarnelStoreLoadOlderRow, LoadsAnOlderFilesRowWithItsFixedLines)
{
    const QString path = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(path, GetParam());
    harnel::KVDatabase db;
    ASSERT_EQ(db.OpenDb(path), -1);
    const auto plot = db.LoadPlot(1);
    EXPECT_EQ(plot->PointsBuffer, QStringLiteral("1\n2\n3"));
    QStringList lines = plot->HeaderBuffer.split(QLatin1Char('\n'));
    // 73 lines and the empty piece after the final line feed.
    ASSERT_EQ(lines.size(), 74);
    EXPECT_EQ(lines[1], QStringLiteral("Old trace"));
    EXPECT_EQ(lines[51], QStringLiteral("3"));
    EXPECT_EQ(lines[17], QStringLiteral("10"));
    EXPECT_EQ(lines[18], QStringLiteral("20"));
    EXPECT_EQ(lines[19], QStringLiteral("0")) << "a marker without a row";
    EXPECT_EQ(lines[25], QString());
    if (GetParam() < 1.1f) {
        EXPECT_EQ(lines.mid(57, 16),
            (QStringList {"1000000", "", "", "", "0", "-999", "0", "N/A", "0", "0", "N/A", "N/A", "-999",
                "-999", "-999", "-30"}));
    }
    EXPECT_EQ(db.CheckDBVersion(), GetParam()) << "a load upgrades nothing";
}

INSTANTIATE_TEST_SUITE_P(Versions, HarnelStoreLoadOlderRow, testing::Values(1.0f, 1.1f, 1.3f, 2.0f));

} // namespace
