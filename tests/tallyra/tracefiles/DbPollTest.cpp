/*
 * Polls for messages that a database browser leaves in a database object, and checks what the
 * program does with them. The tests usually store two records, load the wanted ones into Plots,
 * leave a message with a plot key and call Poll_Messages by hand, so that a message is handled at
 * a known moment. Results show in the graph windows opened, the message boxes and the Message
 * property, which returns to "Idling" once a display request is dealt with. The public trace store
 * is shared by storing, displaying and reading back.
 */
#include "DatabaseFixture.h"

#include <QTest>

#include <BusNames.h>
#include <CaptureState.h>
#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <DatabaseStore.h>
#include <MessagePoll.h>
#include <TraceStore.h>
#include <csignal>

namespace {

// A database with the records "Mast A" (magnitudes from -1) and "Mast B" (from -2), and the
// browser played by the test: it loads records into the database's Plots and leaves messages.
class DbPoll : public DatabaseTest
{
protected:
    // Both records come from the same filled trace and differ in name and first magnitude, which
    // is what tells them apart later. They get the keys 1 and 2 in the order they are stored.
    harnel::client::Object withTwoRecords(const QString& name)
    {
        const QString path = pathOf(name);
        harnel::client::Object database = createWithSession(path);
        fillReturnLoss(1);
        // Store_Plot answers -1 for success. EXPECT is used because ASSERT needs a function that
        // returns void.
        EXPECT_EQ(Database::Store_Plot(path, QStringLiteral("Mast A")), -1);
        Public_Trace_Mag[0][0] = -2;
        EXPECT_EQ(Database::Store_Plot(path, QStringLiteral("Mast B")), -1);
        return database;
    }
    void leave(const harnel::client::Object& database, const QString& message, qint32 activePlot)
    {
        // The key is set before the message, so that the message never stands there with an older
        // key. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(database.set(QStringLiteral("ActivePlot"), activePlot).ok());
        ASSERT_TRUE(database.set(QStringLiteral("Message"), message).ok());
    }
    static QString messageOf(const harnel::client::Object& database)
    {
        return database.get(QStringLiteral("Message")).value.toString();
    }
    static QStringList captions()
    {
        QStringList titles;
        for (const TraceWindow* window : graphWindows())
            titles << window->windowTitle();
        return titles;
    }
    // The first magnitude of a window's trace, read back through its copy member.
    static double firstMagnitudeOf(TraceWindow* window)
    {
        // 99 is there to be overwritten: if the copy did nothing, the result would be 99 and not a
        // magnitude left over from storing.
        Public_Trace_Mag[0][0] = 99;
        window->Copy_Trace_Data_To_Public(0, 0);
        return Public_Trace_Mag[0][0];
    }
};

TEST_F(DbPoll, DisplayOpensTheRecordOnceTheInstrumentIsFree)
{
    const harnel::client::Object database = withTwoRecords(QStringLiteral("poll.MDB"));
    loadRecord(database, 2);
    leave(database, QStringLiteral("Display"), 2);

    Capture_State = CAPTURE_BUSY;
    Database::Poll_Messages();
    EXPECT_TRUE(graphWindows().isEmpty());
    // A poll during a busy capture must leave the message in place, because the second poll below
    // acts on it without it being left again.
    EXPECT_EQ(messageOf(database), QStringLiteral("Display"));

    Capture_State = CAPTURE_IDLE;
    Database::Poll_Messages();
    ASSERT_EQ(captions(), QStringList {QStringLiteral("Mast B")});
    EXPECT_EQ(firstMagnitudeOf(graphWindows().first()), -2);
    EXPECT_EQ(messageOf(database), QStringLiteral("Idling"));
}

TEST_F(DbPoll, DisplayAllOpensEveryRecordInOrder)
{
    const harnel::client::Object database = withTwoRecords(QStringLiteral("all.MDB"));
    loadRecord(database, 1);
    loadRecord(database, 2);
    leave(database, QStringLiteral("Displayall"), 2);
    Database::Poll_Messages();
    EXPECT_EQ(captions(), (QStringList {QStringLiteral("Mast A"), QStringLiteral("Mast B")}));
    EXPECT_EQ(messageOf(database), QStringLiteral("Idling"));
    EXPECT_TRUE(ui_.messages().size() == 1) << testsupport::joined(shownTexts());
}

TEST_F(DbPoll, AKeyWithoutARecordSaysSoAndIdles)
{
    const harnel::client::Object database = withTwoRecords(QStringLiteral("gap.MDB"));
    // Neither record has the key 7. The message must still go back to "Idling", or the next poll
    // would meet the same request again.
    leave(database, QStringLiteral("Display"), 7);
    Database::Poll_Messages();
    EXPECT_TRUE(graphWindows().isEmpty());
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Unable to load plot 7"));
    EXPECT_EQ(messageOf(database), QStringLiteral("Idling"));
}

TEST_F(DbPoll, ACloseFromTheFirstDatabaseStillPollsTheSecond)
{
    const harnel::client::Object first = withTwoRecords(QStringLiteral("first.MDB"));
    const harnel::client::Object second = withTwoRecords(QStringLiteral("second.MDB"));
    leave(first, QStringLiteral("Close"), 0);
    loadRecord(second, 1);
    leave(second, QStringLiteral("Display"), 1);
    Database::Poll_Messages();
    // The close takes the first database out of the collection during the poll, so the second
    // moves up to item 1. Its own message must still be handled in that same poll.
    EXPECT_EQ(Database::Count_Of(Database::Database_Collection()), 1);
    EXPECT_EQ(Database::Item_Of(Database::Database_Collection(), qint32(1))
                  .get(QStringLiteral("Key"))
                  .value.toString(),
        pathOf(QStringLiteral("second.MDB")));
    EXPECT_EQ(captions(), QStringList {QStringLiteral("Mast A")});
}

TEST_F(DbPoll, AnEndedServerStopsThePollAndUnloadsTheSelectionDialog)
{
    withTwoRecords(QStringLiteral("end.MDB"));
    frmDbSelect* dialog = chooseFileDatabase();
    ASSERT_NE(dialog, nullptr);
    // Cancel hides the dialog without unloading it, which leaves something for the poll to unload
    // once the server has gone.
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    ASSERT_EQ(Database::Database_Select(), dialog) << "hidden, still loaded";
    Database::Start_Poll();
    Database::Set_Go_Database(true);
    const qint64 server = bus_.ownerPid(harnel::bus::ServiceName);
    // kill with a process id of 0 would signal the test's own process group, so the test has to
    // stop here if the name has no owner.
    ASSERT_GT(server, 0);
    ::kill(static_cast<pid_t>(server), SIGKILL);
    // The signal takes effect some time after kill returns; polling before the bus has dropped the
    // name could still find the server.
    ASSERT_TRUE(testsupport::waitFor(
        [this] { return bus_.ownerPid(harnel::bus::ServiceName) == 0; }, testsupport::ServerEndMs));
    Database::Poll_Messages();
    EXPECT_FALSE(Database::Poll_Running());
    EXPECT_FALSE(main_->menus().mnuGoDatabase->isEnabled());
    EXPECT_EQ(Database::Database_Select(), nullptr);
}

} // namespace
