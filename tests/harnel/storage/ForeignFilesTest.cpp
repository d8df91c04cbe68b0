/*
 * Writes one unsuitable file per parameter under a database name, opens it with KVDatabase and
 * expects a refusal that leaves the bytes and the folder untouched. Two instantiations run the
 * same body, one over plainly foreign files and one over databases that resemble the server's. The
 * last test is the counterpart: a second KVDatabase accepts the server's own file while the first
 * still holds it open.
 */
#include "StorageFixtures.h"
#include "StorageTestBase.h"

#include <QDir>

namespace {

class HarnelRefusesForeignFiles : public HarnelStorageTest,
                                  public testing::WithParamInterface<harnel::fixtures::ForeignFile>
{
};

TEST_P(HarnelRefusesForeignFiles, OpenDbLeavesTheFileAsItWas)
{
    const QString path = pathOf(QStringLiteral("site.MDB"));
    GetParam().write(path);
    const QByteArray before = testsupport::fileBytes(path);

    harnel::KVDatabase db;
    EXPECT_EQ(db.OpenDb(path), 0);
    EXPECT_TRUE(db.file() == nullptr || !db.file()->isOpen());
    EXPECT_EQ(testsupport::fileBytes(path), before);
    // Hidden entries are listed too, so a journal or log left beside the file fails the test.
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("site.MDB")});
}

INSTANTIATE_TEST_SUITE_P(Files, HarnelRefusesForeignFiles,
    testing::ValuesIn(harnel::fixtures::foreignFiles()), harnel::fixtures::ForeignFileName());
INSTANTIATE_TEST_SUITE_P(HarnelRefusesLookalikes, HarnelRefusesForeignFiles,
    testing::ValuesIn(harnel::fixtures::lookalikeFiles()), harnel::fixtures::ForeignFileName());

TEST_F(HarnelStorageTest, OpenDbTakesTheServersOwnFileAndItsWaitingLog)
{
    const QString path = pathOf(QStringLiteral("own.MDB"));
    {
        const auto created = createdDatabase(QStringLiteral("own.MDB"));
        created->LoadCapture(created->NewCapture());
        ASSERT_TRUE(QFile::exists(path + QStringLiteral("-wal"))) << "the store waits in the log while open";
        // Opened while created is still alive, so the session it counts is read alongside an open
        // writer.
        harnel::KVDatabase reader;
        ASSERT_EQ(reader.OpenDb(path), -1);
        EXPECT_EQ(value(reader, QStringLiteral("SELECT count(*) FROM Captures")).toInt(), 1);
        EXPECT_EQ(value(reader, QStringLiteral("PRAGMA synchronous")).toInt(), 2) << "FULL";
    }
}

} // namespace
