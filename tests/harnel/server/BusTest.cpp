/*
 * Runs the Harnel server program as a separate process on a private session bus and checks what a
 * client gets from it: stored records, error numbers, object lifetimes, and the server's start and
 * end. Tests make objects through the fixture's create, which hands createObject the program to
 * run, then call methods on the handles and read each Reply. An object is known by the number that
 * ends its path, the server by the pid that owns its bus name. The last group pins client, bus and
 * server to one core before the bus exists, to vary how calls and answers interleave.
 */
#include "BusNames.h"
#include "HarnelClient.h"
#include "HarnelError.h"
#include "Launcher.h"
#include "PrivateSessionBus.h"
#include "RegionalNumbers.h"
#include "StorageFixtures.h"
#include "TestSupport.h"
#include "UnitText.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <pthread.h>
#include <random>
#include <sched.h>
#include <thread>

namespace {

using harnel::client::Object;
using harnel::client::Reply;

// GoogleTest builds a new fixture for each test, so each has its own bus, server and folder. Tests
// rely on this when they expect capture 1, record 1 or object number 1.
class HarnelBus : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a bus.
        ASSERT_TRUE(bus_.isConnected());
        bus_.endOwnerAtEnd(harnel::bus::ServiceName);
    }

    // The ASSERT macros cannot be used in a function that returns a value, so a failed creation is
    // recorded with EXPECT and the test goes on with whatever object came back.
    Object create(const char* classIdentifier, const QDBusConnection& bus)
    {
        Reply failure;
        Object object = harnel::client::createObject(
            bus, QString::fromLatin1(classIdentifier), QStringLiteral(HARNEL_PROGRAM), &failure);
        EXPECT_TRUE(failure.ok()) << failure.description.toStdString();
        return object;
    }
    Object create(const char* classIdentifier) { return create(classIdentifier, bus_.connection()); }

    // The numbers of the objects the server shows on the bus now.
    QStringList exportedObjects() const
    {
        const QDBusMessage reply = bus_.connection().call(
            QDBusMessage::createMethodCall(harnel::bus::ServiceName, QStringLiteral("/Harnel/obj"),
                QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect")));
        QStringList numbers;
        // An error reply gives an empty list, the same as a server that shows no objects. A test
        // that must tell the two apart also asks which pid owns the name.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return numbers;
        // Matches child nodes whose whole name is digits, so a node named 12 gives "12". The
        // pattern holds a closing parenthesis followed by a quote, which would end a plain raw
        // string, hence the re delimiter.
        static const QRegularExpression child(QStringLiteral(R"re(<node name="(\d+)"/>)re"));
        for (const QRegularExpressionMatch& match : child.globalMatch(reply.arguments().value(0).toString()))
            numbers.append(match.captured(1));
        return numbers;
    }

    // Section -1 counts from the right: /Harnel/obj/7 gives "7", the form in which exportedObjects
    // lists it.
    static QString numberOf(const Object& object) { return object.path().section(QLatin1Char('/'), -1); }

    testsupport::PrivateSessionBus bus_;
    QTemporaryDir folder_;
};

// The steps build on each other: CreateDb gives the file, NewCapture the capture number that
// LoadCapture takes, and then Store can write a record. That record is read back by number and
// compared with the bytes sent.
TEST_F(HarnelBus, StoresAndLoadsAPlotUnitForUnit)
{
    // Lower case here, mixed case for the next object: the server takes a class name in either
    // spelling.
    Object databases = create("harnel.kvdatabases");
    Object db = create("Harnel.KVDatabase");
    const QString path = folder_.filePath(QStringLiteral("bus.MDB"));
    // -1 in 16 bits is the answer for success here, not an error code.
    EXPECT_EQ(db.call(QStringLiteral("CreateDb"), {path}).value, QVariant::fromValue<qint16>(-1));
    ASSERT_TRUE(databases.call(QStringLiteral("Add"), {db.argument(), path}).ok());
    EXPECT_EQ(db.get(QStringLiteral("Key")).value.toString(), path);
    const Reply session = db.call(QStringLiteral("NewCapture"));
    EXPECT_EQ(session.value, QVariant(1));
    ASSERT_TRUE(db.call(QStringLiteral("LoadCapture"), {session.value}).ok());

    Object plot = create("Harnel.Plot");
    const QByteArray points = harnel::encodeUnits(harnel::fixtures::awkwardPoints());
    ASSERT_TRUE(
        plot.set(QStringLiteral("HeaderBuffer"), harnel::encodeUnits(harnel::fixtures::clientHeaderBuffer()))
            .ok());
    ASSERT_TRUE(plot.set(QStringLiteral("PointsBuffer"), points).ok());
    EXPECT_EQ(db.call(QStringLiteral("Store"), {plot.argument()}).value.toString(), QStringLiteral("True"));
    // Given up before the load, so that this test no longer holds the plot with the sent buffers
    // when the record is read back.
    plot.release();

    // LoadPlot answers with an object path, which objectOf turns into a handle. The number is 1
    // because this is the first record in a new file.
    const Object loaded = db.objectOf(db.call(QStringLiteral("LoadPlot"), {QVariant(qint32(1))}));
    ASSERT_FALSE(loaded.isNothing());
    EXPECT_EQ(loaded.get(QStringLiteral("PointsBuffer")).value.toByteArray(), points);
    // An undecodable buffer leaves the optional empty, and value() then throws, which GoogleTest
    // reports as a failure of this test.
    const QString header
        = harnel::decodeUnits(loaded.get(QStringLiteral("HeaderBuffer")).value.toByteArray()).value();
    EXPECT_EQ(header.count(QLatin1Char('\n')), 73);
    EXPECT_EQ(harnel::decodeUnits(loaded.get(QStringLiteral("Header")).value.toByteArray()),
        QStringLiteral("GRAPH 2.10"));
    const Object plots = db.objectOf(db.get(QStringLiteral("Plots")));
    // The list's key is text with a space before the number, " 1" for record 1, and it travels
    // inside a D-Bus variant. Equal paths show that the list gives the very object LoadPlot gave,
    // not a second one for the same record.
    EXPECT_EQ(plots
                  .objectOf(plots.call(
                      QStringLiteral("Item"), {QVariant::fromValue(QDBusVariant(QStringLiteral(" 1")))}))
                  .path(),
        loaded.path());
}

TEST_F(HarnelBus, ReportsErrorsByTheirNumbers)
{
    Object databases = create("Harnel.KVDatabases");
    Object db = create("Harnel.KVDatabase");
    // The path serves as a key here; no file is made for it. Adding under the same key again gives
    // 457 and leaves the count at 1.
    ASSERT_TRUE(databases.call(QStringLiteral("Add"), {db.argument(), QStringLiteral("/x.MDB")}).ok());
    EXPECT_EQ(databases.call(QStringLiteral("Add"), {db.argument(), QStringLiteral("/x.MDB")}).error, 457);
    EXPECT_EQ(databases.call(QStringLiteral("Count")).value, QVariant(1));
    const Reply missing = databases.call(
        QStringLiteral("Item"), {QVariant::fromValue(QDBusVariant(QStringLiteral("/y.MDB")))});
    EXPECT_TRUE(missing.ok());
    // A key that is not there is no error: the reply succeeds and carries the path "/". D-Bus does
    // not allow an empty object path, so "/" stands for no object.
    EXPECT_EQ(qvariant_cast<QDBusObjectPath>(missing.value).path(), QStringLiteral("/"));

    Reply failure;
    harnel::client::createObject(
        bus_.connection(), QStringLiteral("Harnel.Points"), QStringLiteral(HARNEL_PROGRAM), &failure);
    EXPECT_EQ(failure.error, 429);
    EXPECT_EQ(failure.description, QStringLiteral("Cannot create object"));
    harnel::client::createObject(
        bus_.connection(), QStringLiteral("Harnel.Nothing"), QStringLiteral(HARNEL_PROGRAM), &failure);
    EXPECT_EQ(failure.error, 429);

    // OpenDb is called with text elsewhere. With a number in its place no member fits the call, so
    // the error is 438, which the pipeline tests below check by the name NoSuchMember.
    EXPECT_EQ(db.call(QStringLiteral("OpenDb"), {QVariant(qint32(5))}).error, 438) << "wrong argument type";

    Object plot = create("Harnel.Plot");
    // Setting the buffer succeeds although encodeUnits did not make these bytes. The failure shows
    // up at Store, and there as text in an ordinary reply rather than as the reply's error number.
    ASSERT_TRUE(plot.set(QStringLiteral("HeaderBuffer"), QByteArray("odd")).ok());
    EXPECT_TRUE(db.call(QStringLiteral("Store"), {plot.argument()})
                    .value.toString()
                    .startsWith(QStringLiteral("Error Number 13 ")));
    const Object markers = plot.objectOf(plot.get(QStringLiteral("Markers")));
    // Unlike the lookup by an absent key above, which gives no object, index 0 is answered with an
    // error, number 9.
    EXPECT_EQ(markers.call(QStringLiteral("Item"), {QVariant::fromValue<qint16>(0)}).error, 9);
}

TEST_F(HarnelBus, APipelineGivesTheFirstFailureAndSendsNothingAfterACallThatCannotLeave)
{
    Object db = create("Harnel.KVDatabase");
    Object plot = create("Harnel.Plot");
    // The refused OpenDb does not hold back the calls behind it: the Key set after it takes
    // effect, while finish still reports the error of that first call.
    harnel::client::Pipeline sent;
    sent.call(db, QStringLiteral("OpenDb"), {QVariant(qint32(5))});
    sent.set(plot, QStringLiteral("Key"), QStringLiteral("after the failure"));
    sent.call(db, QStringLiteral("NewCapture"));
    EXPECT_EQ(sent.finish().error, harnel::ErrorNumber::NoSuchMember);
    EXPECT_EQ(plot.get(QStringLiteral("Key")).value.toString(), QStringLiteral("after the failure"))
        << "the server takes every call sent";

    // An empty handle has nowhere to send to, so this failure arises on the client's side. What
    // was sent before it stands, what comes after it is dropped, and Key therefore stays "first".
    harnel::client::Pipeline stopped;
    stopped.set(plot, QStringLiteral("Key"), QStringLiteral("first"));
    stopped.call(Object(), QStringLiteral("Count"));
    stopped.set(plot, QStringLiteral("Key"), QStringLiteral("never sent"));
    EXPECT_EQ(stopped.finish().error, harnel::ErrorNumber::ServerNotAvailable);
    EXPECT_EQ(plot.get(QStringLiteral("Key")).value.toString(), QStringLiteral("first"));

    const Object databases = create("Harnel.KVDatabases");
    // With no failure, finish gives the answer of the last call: the 0 from Count on a collection
    // just created, not the reply to the set before it.
    harnel::client::Pipeline answered;
    answered.set(plot, QStringLiteral("Key"), QStringLiteral("k"));
    answered.call(databases, QStringLiteral("Count"));
    EXPECT_EQ(answered.finish().value, QVariant(0)) << "the last call's answer";
}

TEST_F(HarnelBus, ASecondServerEnds)
{
    // Creating any object is enough to start the first server; the handle itself is not needed.
    create("Harnel.Capture");
    QProcess second;
    second.start(QStringLiteral(HARNEL_PROGRAM));
    ASSERT_TRUE(second.waitForFinished(testsupport::ServerStartMs));
    // The second process finds the bus name taken and exits with 1. The pid check after it shows
    // that the name still has an owner.
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_NE(bus_.ownerPid(harnel::bus::ServiceName), 0);
}

// The server that a test starts runs in the test's locale: the test main's C locale, or the one
// the test sets for itself.
class ServerLocale : public HarnelBus, public testing::WithParamInterface<const char*>
{
protected:
    // Linux keeps a process's starting environment here as NAME=value entries parted by NUL bytes.
    // Matching the name with its equals sign keeps a longer name with the same beginning out, and
    // the value starts one past it: for LC_ALL, six characters, at position 7. A server that
    // cannot be read gives a marker text, an unset variable an empty value.
    QByteArray serverVariable(const QByteArray& name) const
    {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(bus_.ownerPid(harnel::bus::ServiceName)));
        if (!environment.open(QIODevice::ReadOnly))
            return "<no server>";
        for (const QByteArray& entry : environment.readAll().split('\0')) {
            if (entry.startsWith(name + '='))
                return entry.mid(name.size() + 1);
        }
        return {};
    }
};

TEST_P(ServerLocale, IsTheTestsLocale)
{
    const std::string own = GetParam();
    // Held in an optional so that the scope lasts to the end of the test and not just to the end
    // of the if. It has to be in place before create, because a process gets its environment when
    // it starts.
    std::optional<regionalnumbers::LocaleScope> scope;
    if (own != "C")
        scope.emplace(GetParam());
    create("Harnel.Capture");
    EXPECT_EQ(serverVariable("LC_ALL").toStdString(), own + ".UTF-8");
}

// The locale doubles as the test's name suffix. GoogleTest takes just letters, digits and
// underscores there, so a value such as de_DE.UTF-8 would need another name.
INSTANTIATE_TEST_SUITE_P(TestsIgnoreMachineLocale, ServerLocale, testing::Values("C", "de_DE"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(HarnelBus, AClientThatLeavesKeepsOnlyWhatOthersReferTo)
{
    Object databases = create("Harnel.KVDatabases");
    QString dbNumber;
    QString plotNumber;
    {
        // The other client's connection closes once its last handle goes.
        QDBusConnection other = bus_.connectClient(QStringLiteral("other-client"));
        const Object db = create("Harnel.KVDatabase", other);
        const Object plot = create("Harnel.Plot", other);
        // Built from a known path, so it creates nothing: it is the first client's collection,
        // reached through the other client's connection. Add then makes that collection refer to
        // the other client's database.
        const Object databasesOfOther(other, databases.path());
        ASSERT_TRUE(
            databasesOfOther.call(QStringLiteral("Add"), {db.argument(), QStringLiteral("/kept.MDB")}).ok());
        // The numbers are copied out as text because the handles end with this block.
        dbNumber = numberOf(db);
        plotNumber = numberOf(plot);
    }
    // Without this check, the wait below would also succeed for a plot that was not shown in the
    // first place.
    ASSERT_TRUE(exportedObjects().contains(plotNumber));

    QDBusConnection::disconnectFromBus(QStringLiteral("other-client"));
    ASSERT_TRUE(testsupport::waitFor([&] { return !exportedObjects().contains(plotNumber); }));
    // The plot had nothing but its client to keep it. The database stays because the first
    // client's collection refers to it, and the collection stays because its own client is still
    // there.
    const QStringList left = exportedObjects();
    EXPECT_TRUE(left.contains(dbNumber));
    EXPECT_TRUE(left.contains(numberOf(databases)));

    // The collection held the last reference to the database, so giving it up empties the whole
    // list.
    databases.release();
    EXPECT_TRUE(testsupport::waitFor([&] { return exportedObjects().isEmpty(); }));
    EXPECT_NE(bus_.ownerPid(harnel::bus::ServiceName), 0) << "releasing everything does not end the server";
}

TEST_F(HarnelBus, ByebyeEndsTheServerAndLaterCallsStartNone)
{
    Object db = create("Harnel.KVDatabase");
    // Taken while the server still owns the name; once the name is gone the bus can no longer tell
    // which process to watch.
    const qint64 server = bus_.ownerPid(harnel::bus::ServiceName);
    ASSERT_NE(server, 0);
    EXPECT_TRUE(db.call(QStringLiteral("byebye")).ok());
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return bus_.ownerPid(harnel::bus::ServiceName) == 0; }, testsupport::ServerEndMs));
    // A call on an old handle fails with 462 and does not bring up a new server, which the last
    // check of this test confirms by the name still having no owner.
    const Reply message = db.get(QStringLiteral("Message"));
    EXPECT_EQ(message.error, 462);
    EXPECT_EQ(message.description, QStringLiteral("The server is not available"));
    // Losing the bus name and ending the process are separate events, so each has a wait of its
    // own.
    EXPECT_TRUE(
        testsupport::waitFor([&] { return !launcher::programRuns(server); }, testsupport::ServerEndMs));
    EXPECT_EQ(bus_.ownerPid(harnel::bus::ServiceName), 0);
}

TEST_F(HarnelBus, ShowFormLoadsTheBrowsersAndByebyeUnloadsThemAndEnds)
{
    // Keeps both handles past the loop, so that two databases with their forms shown are still in
    // use when byebye arrives.
    QList<Object> databases;
    for (const char* name : {"first.MDB", "second.MDB"}) {
        Object db = create("Harnel.KVDatabase");
        ASSERT_EQ(db.call(QStringLiteral("CreateDb"), {folder_.filePath(QString::fromLatin1(name))}).value,
            QVariant::fromValue<qint16>(-1));
        ASSERT_TRUE(
            db.call(QStringLiteral("LoadCapture"), {db.call(QStringLiteral("NewCapture")).value}).ok());
        for (int stored = 0; stored < 2; ++stored) {
            Object plot = create("Harnel.Plot");
            ASSERT_TRUE(plot.set(QStringLiteral("HeaderBuffer"),
                                harnel::encodeUnits(harnel::fixtures::clientHeaderBuffer()))
                            .ok());
            ASSERT_EQ(
                db.call(QStringLiteral("Store"), {plot.argument()}).value.toString(), QStringLiteral("True"));
        }
        // Empty before the form is shown and "Idling" after it, so the text is a sign that
        // ShowForm did its work.
        EXPECT_EQ(db.get(QStringLiteral("Message")).value.toString(), QString());
        const Reply shown = db.call(
            QStringLiteral("ShowForm"), {true, QVariant::fromValue(QDBusVariant(QStringLiteral("Last")))});
        EXPECT_TRUE(shown.ok()) << shown.description.toStdString();
        EXPECT_EQ(db.get(QStringLiteral("Message")).value.toString(), QStringLiteral("Idling"));
        EXPECT_TRUE(db.call(QStringLiteral("ShowMDI")).ok());
        databases.append(db);
    }
    const qint64 server = bus_.ownerPid(harnel::bus::ServiceName);
    // Sent to one database, yet it ends the whole server, including what the other database has
    // shown.
    EXPECT_TRUE(databases.last().call(QStringLiteral("byebye")).ok());
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return bus_.ownerPid(harnel::bus::ServiceName) == 0; }, testsupport::ServerEndMs));
    EXPECT_TRUE(
        testsupport::waitFor([&] { return !launcher::programRuns(server); }, testsupport::ServerEndMs));
}

TEST_F(HarnelBus, AScriptCreatesAnObjectWithDbusSend)
{
    // dbus-send only sends a message and does not run the program, so the server is started by
    // hand and must own the name before the script runs.
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral(HARNEL_PROGRAM), {}));
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return bus_.ownerPid(harnel::bus::ServiceName) != 0; }, testsupport::ServerStartMs));
    QProcess script;
    // The bus name, path and interface are written out as a script would write them, so a change
    // to the constants in BusNames.h cannot pass unnoticed here.
    script.start(QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=example.velmora.Harnel"), QStringLiteral("/Harnel"),
            QStringLiteral("example.velmora.Harnel.Library.CreateObject"),
            QStringLiteral("string:harnel.kvdatabase")});
    ASSERT_TRUE(script.waitForFinished(testsupport::ServerStartMs));
    EXPECT_EQ(script.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(script.readAllStandardOutput())
                    .contains(QStringLiteral("object path \"/Harnel/obj/1\"")));
    // dbus-send leaves the bus when it exits. Its object then has neither a client nor another
    // object to keep it and goes away.
    EXPECT_TRUE(testsupport::waitFor([&] { return exportedObjects().isEmpty(); }));
}

} // namespace

namespace {

using HarnelRecordRoundTrip = HarnelBus;

// The client sends lines 0 to 72 with no line feed after the last; a load ends every line with
// one, so the header comes back with 73 line feeds. Stored again, that text gives the same row
// and the same header: the empty piece after the last line feed is line 73, which is ignored.
TEST_F(HarnelRecordRoundTrip, TheLoadedHeaderEndsEachLineAndStoresAgainUnchanged)
{
    Object db = create("Harnel.KVDatabase");
    ASSERT_TRUE(db.call(QStringLiteral("CreateDb"), {folder_.filePath(QStringLiteral("trip.MDB"))}).ok());
    const Reply session = db.call(QStringLiteral("NewCapture"));
    ASSERT_TRUE(db.call(QStringLiteral("LoadCapture"), {session.value}).ok());
    const QString sent = harnel::fixtures::clientHeaderBuffer();
    // Guards the fixture data: 73 lines with 72 line feeds between them. With any other count the
    // checks below would prove nothing.
    ASSERT_EQ(sent.count(QLatin1Char('\n')), 72);
    // The number passed must be the one this store will get: records count up from 1 in the new
    // file, so the first call passes 1 and the second 2. A buffer that cannot be decoded comes
    // back as empty text and fails the checks.
    const auto storeAndLoad = [&](const QString& header, qint32 plotNumber) {
        Object plot = create("Harnel.Plot");
        EXPECT_TRUE(plot.set(QStringLiteral("HeaderBuffer"), harnel::encodeUnits(header)).ok());
        EXPECT_TRUE(
            plot.set(QStringLiteral("PointsBuffer"), harnel::encodeUnits(QStringLiteral("1,2,3"))).ok());
        EXPECT_EQ(
            db.call(QStringLiteral("Store"), {plot.argument()}).value.toString(), QStringLiteral("True"));
        const Object loaded = db.objectOf(db.call(QStringLiteral("LoadPlot"), {QVariant(plotNumber)}));
        return harnel::decodeUnits(loaded.get(QStringLiteral("HeaderBuffer")).value.toByteArray())
            .value_or(QString());
    };
    const QString loaded = storeAndLoad(sent, 1);
    EXPECT_EQ(loaded.count(QLatin1Char('\n')), 73);
    EXPECT_TRUE(loaded.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(loaded.section(QLatin1Char('\n'), 0, 0), sent.section(QLatin1Char('\n'), 0, 0));
    // Compared with the first loaded text, not with the sent one, which lacks the final line feed.
    EXPECT_EQ(storeAndLoad(loaded, 2), loaded);
}

} // namespace

namespace {

// Every thread of this process, and every process it starts while this lives, runs on one core:
// which of the client, the bus and the server goes next is then the scheduler's choice alone.
class OneCore
{
public:
    OneCore()
    {
        // Pid 0 means the calling thread. Its set of cores is saved before the pinning and later
        // given back to every thread.
        sched_getaffinity(0, sizeof(every_), &every_);
        cpu_set_t one;
        CPU_ZERO(&one);
        // The core this thread is running on is one it may use, which a fixed core number would
        // not guarantee.
        CPU_SET(sched_getcpu(), &one);
        pinThreads(one);
    }
    ~OneCore() { pinThreads(every_); }
    // A copy's destructor would lift the pinning while the original is still meant to hold it.
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    static void pinThreads(const cpu_set_t& cores)
    {
        // On Linux affinity belongs to a thread, not a process, so each thread id listed here is
        // set in turn. Threads and processes started later inherit it from the thread that starts
        // them.
        for (const QString& thread :
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            sched_setaffinity(thread.toInt(), sizeof(cores), &cores);
    }

    cpu_set_t every_;
};

// Stores sent through a pipeline from a thread of their own, on the one core that the bus's
// threads, the bus and the server share. At idle priority, beside a thread that keeps the core
// busy, the sender mostly runs again only after the answer to its last call is in; at normal
// priority its calls mostly leave before their answers come.
class PipelineInterleaving : public HarnelBus
{
protected:
    // Must happen here and not in SetUp: bus_ is a fixture member and is built before SetUp runs,
    // so pinning there would come too late for the bus. The reset after the last test lets other
    // suites use every core again.
    static void SetUpTestSuite() { core_.emplace(); }
    static void TearDownTestSuite() { core_.reset(); }

    // The server is the test's child, not started as a client starts it (in a session of its
    // own): the scheduler weighs a session against another before the threads within them.
    void SetUp() override
    {
        HarnelBus::SetUp();
        server_.start(QStringLiteral(HARNEL_PROGRAM));
        // The name must have an owner before the first create, which would otherwise start a
        // server of its own in another session.
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return bus_.ownerPid(harnel::bus::ServiceName) != 0; }, testsupport::ServerStartMs));
    }
    void TearDown() override
    {
        // Killed and waited for while the bus is still up: bus_ belongs to the base class and is
        // destroyed after this.
        server_.kill();
        server_.waitForFinished();
    }

    static harnel::client::Reply sendFromThread(
        bool answersFirst, const std::function<harnel::client::Reply()>& send)
    {
        harnel::client::Reply reply;
        // Tells the busy thread to stop. The reply needs no lock, because it is read after join,
        // when the sender has finished writing it.
        std::atomic<bool> sent = false;
        std::thread sender([&] {
            if (answersFirst) {
                // SCHED_IDLE requires priority 0, which the empty braces give. The policy applies
                // to this thread alone and ends with it.
                const sched_param none {};
                pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
            }
            reply = send();
            sent = true;
        });
        // With the core kept busy, an idle sender that is put aside waits long for its next turn.
        std::optional<std::thread> busy;
        if (answersFirst) {
            busy.emplace([&] {
                while (!sent) { }
            });
        }
        // The sender is joined first, since the busy thread loops until the sender sets the flag.
        // Both must be joined before returning, as destroying a joinable std::thread terminates
        // the program.
        sender.join();
        if (busy)
            busy->join();
        return reply;
    }

    static inline std::optional<OneCore> core_;
    QProcess server_;
};

TEST_F(PipelineInterleaving, EveryStoreGivesTheSameAnswerAndRecordHoweverTheAnswersInterleave)
{
    Object db = create("Harnel.KVDatabase");
    ASSERT_TRUE(
        db.call(QStringLiteral("CreateDb"), {folder_.filePath(QStringLiteral("interleaved.MDB"))}).ok());
    ASSERT_TRUE(db.call(QStringLiteral("LoadCapture"), {db.call(QStringLiteral("NewCapture")).value}).ok());
    const QByteArray header = harnel::encodeUnits(harnel::fixtures::clientHeaderBuffer());
    // The store's number goes into its points, so store 7 sends "7,2,3" and a record that got
    // another store's points is noticed.
    const auto pointsOf = [](int store) { return harnel::encodeUnits(QStringLiteral("%1,2,3").arg(store)); };

    // A new seed for each run; the trace prints it when a check fails, so that the same sequence
    // of choices can be drawn again.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    constexpr int Stores = 40;
    constexpr int StoreCalls = 3;
    for (int store = 1; store <= Stores; ++store) {
        // A call the server refuses goes before one of the store's calls, after them, or not at all.
        const int refusedAt = std::uniform_int_distribution<int>(0, StoreCalls + 1)(random);
        const bool refused = refusedAt <= StoreCalls;
        const bool answersFirst = std::bernoulli_distribution()(random);
        SCOPED_TRACE(testing::Message() << "store " << store << ", refused call at " << refusedAt
                                        << (answersFirst ? ", answers first" : ", calls first"));
        Object plot = create("Harnel.Plot");
        const Reply answer = sendFromThread(answersFirst, [&] {
            harnel::client::Pipeline pipeline;
            const std::function<void()> calls[] = {
                [&] { pipeline.set(plot, QStringLiteral("HeaderBuffer"), header); },
                [&] { pipeline.set(plot, QStringLiteral("PointsBuffer"), pointsOf(store)); },
                [&] { pipeline.call(db, QStringLiteral("Store"), {plot.argument()}); },
            };
            // Runs one round more than there are store calls, to make room for a refused call at
            // the end. With refusedAt 1 the order is HeaderBuffer, OpenDb, PointsBuffer, Store.
            for (int call = 0; call <= StoreCalls; ++call) {
                if (call == refusedAt)
                    pipeline.call(db, QStringLiteral("OpenDb"), {QVariant(qint32(5))});
                if (call < StoreCalls)
                    calls[call]();
            }
            // Comes after the Store that names the plot and before the answers are collected, so
            // the release too can fall among answers still on their way.
            plot.release();
            return pipeline.finish();
        });
        // The refused call decides the answer wherever it stood, even after a Store that
        // succeeded. Whether that Store took effect is checked by the loop at the end.
        if (refused)
            EXPECT_EQ(answer.error, harnel::ErrorNumber::NoSuchMember);
        else
            EXPECT_EQ(answer.value.toString(), QStringLiteral("True"));
    }

    // The server took every call sent: each store is a whole record, whatever came before it.
    for (int store = 1; store <= Stores; ++store) {
        // Store number and record number agree only if each of the 40 stores made one record,
        // those with a refused call included.
        const Object loaded = db.objectOf(db.call(QStringLiteral("LoadPlot"), {QVariant(qint32(store))}));
        ASSERT_FALSE(loaded.isNothing()) << "record " << store;
        EXPECT_EQ(loaded.get(QStringLiteral("PointsBuffer")).value.toByteArray(), pointsOf(store))
            << "record " << store;
    }
}

} // namespace
