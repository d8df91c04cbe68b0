/*
 * Checks over the bus what a client is told when a file cannot be used: one that merely looks like
 * a database, and one on a full disk. Both suites share a base class that creates objects and
 * stores a sample plot, returning Store's answer as text. Refusals come back as values of
 * successful calls, so the tests compare values and texts rather than reply errors.
 */
#include "BusNames.h"
#include "FullDisk.h"
#include "HarnelClient.h"
#include "PrivateSessionBus.h"
#include "StorageFixtures.h"
#include "TestSupport.h"
#include "UnitText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using harnel::client::Object;
using harnel::client::Reply;

// The server as the main program reaches it: started by the first object created on a bus of
// the test's own.
class HarnelOverTheBus
{
protected:
    // This base is not a GoogleTest fixture and has no SetUp, so each test asserts the connection
    // itself.
    HarnelOverTheBus() { bus_.endOwnerAtEnd(harnel::bus::ServiceName); }

    Object create(const char* classIdentifier)
    {
        Reply failure;
        Object object = harnel::client::createObject(bus_.connection(), QString::fromLatin1(classIdentifier),
            QStringLiteral(HARNEL_PROGRAM), &failure);
        EXPECT_TRUE(failure.ok()) << failure.description.toStdString();
        return object;
    }

    // What Store answers for a trace as the main program hands it over.
    QString store(const Object& db)
    {
        Object plot = create("Harnel.Plot");
        EXPECT_TRUE(plot.set(QStringLiteral("HeaderBuffer"),
                            harnel::encodeUnits(harnel::fixtures::clientHeaderBuffer()))
                        .ok());
        EXPECT_TRUE(
            plot.set(QStringLiteral("PointsBuffer"), harnel::encodeUnits(QStringLiteral("1\n2\n3"))).ok());
        const QString answer = db.call(QStringLiteral("Store"), {plot.argument()}).value.toString();
        plot.release();
        return answer;
    }

    testsupport::PrivateSessionBus bus_;
};

class HarnelRefusesLookalikes : public HarnelOverTheBus,
                                public testing::TestWithParam<harnel::fixtures::ForeignFile>
{
protected:
    QTemporaryDir folder_;
};

TEST_P(HarnelRefusesLookalikes, OpenDbRefusesItAndAStoreLeavesItAsItWas)
{
    ASSERT_TRUE(bus_.isConnected());
    const QString path = folder_.filePath(QStringLiteral("site.MDB"));
    GetParam().write(path);
    const QByteArray before = testsupport::fileBytes(path);

    Object db = create("Harnel.KVDatabase");
    EXPECT_EQ(db.call(QStringLiteral("OpenDb"), {path}).value, QVariant::fromValue<qint16>(0));
    // Key takes the path even though the file was refused, so it does not show that a database is
    // open.
    EXPECT_EQ(db.get(QStringLiteral("Key")).value.toString(), path);
    EXPECT_TRUE(store(db).startsWith(QStringLiteral("Error Number 91 "))) << "no file was taken up";

    EXPECT_EQ(testsupport::fileBytes(path), before);
    // Hidden files are listed as well, so a journal or temporary file left beside the original
    // would be noticed.
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("site.MDB")});
}

INSTANTIATE_TEST_SUITE_P(Bus, HarnelRefusesLookalikes, testing::ValuesIn(harnel::fixtures::lookalikeFiles()),
    harnel::fixtures::ForeignFileName());

class ClearFailureTexts : public HarnelOverTheBus, public testing::Test
{
};

TEST_F(ClearFailureTexts, AStoreAfterASessionThatFoundTheDiskFullSaysTheDiskIsFull)
{
    ASSERT_TRUE(bus_.isConnected());
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("site.MDB"));
    Object db = create("Harnel.KVDatabase");
    // The file is created while there is still room; the disk is filled afterwards, so that
    // NewCapture is the first to run out.
    ASSERT_EQ(db.call(QStringLiteral("CreateDb"), {path}).value, QVariant::fromValue<qint16>(-1));
    ASSERT_TRUE(disk.fill());

    const qint32 session = db.call(QStringLiteral("NewCapture")).value.toInt();
    EXPECT_LT(session, 0) << "no session without room for it";
    // Loading the negative number succeeds. The reason surfaces at Store, which names the full
    // disk.
    ASSERT_TRUE(db.call(QStringLiteral("LoadCapture"), {session}).ok());
    EXPECT_EQ(store(db), QStringLiteral("Error Number 3026 The disk is full"));
    EXPECT_EQ(db.call(QStringLiteral("LastCapture")).value, QVariant(0)) << "nothing was stored";
}

} // namespace
