#include "BusNames.h"
#include "HarnelClient.h"
#include "MessageBox.h"
#include "PrivateSessionBus.h"
#include "Server.h"
#include "ServerWindows.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>

namespace {

using harnel::client::Object;
using harnel::client::Reply;

// A user who leaves each box open until the call that led to it has replied to its caller, or
// a bound passes; what each box said, and whether the reply came first.
class PatientUser : public ui::ScriptedUi
{
public:
    struct Box
    {
        ui::ShownMessage message;
        bool afterReply = false;
    };

    int messageBox(const ui::ShownMessage& message) override
    {
        const bool replied = testsupport::waitFor([this] { return callReplied.load(); });
        boxes.append({message, replied});
        return ScriptedUi::messageBox(message);
    }

    std::atomic<bool> callReplied = false;
    QList<Box> boxes;
};

// The server in this process on a bus of the test's own, its windows offscreen; the calls come
// from another connection on a thread of their own, as from another program.
class HarnelInProcess : public testing::Test
{
protected:
    HarnelInProcess()
        : windows_([] {})
        , server_(bus_.connection())
    {
        ui::setUiService(&user_);
        windows_.SetProductCaptions();
    }
    ~HarnelInProcess() override { ui::setUiService(nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(bus_.isConnected());
        ASSERT_TRUE(server_.start());
        caller_ = bus_.connectClient(QStringLiteral("caller"));
    }
    // The caller leaves with its bus, so that the next test's caller is a new connection.
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("caller")); }

public:
    // Runs the call on the caller's thread while this thread handles the server's events.
    template<typename Call> auto onCaller(Call call) -> decltype(call())
    {
        user_.callReplied = false;
        auto reply = std::async(std::launch::async, [&] {
            auto result = call();
            user_.callReplied = true;
            return result;
        });
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));
        return reply.get();
    }

    // Created as the client creates objects, without asking whether the server runs: it does.
    Object create(const char* classIdentifier)
    {
        const QDBusMessage reply = onCaller([&] {
            QDBusMessage message = QDBusMessage::createMethodCall(harnel::bus::ServiceName,
                harnel::bus::RootPath, harnel::bus::LibraryInterface, QStringLiteral("CreateObject"));
            message.setArguments({QString::fromLatin1(classIdentifier)});
            return caller_.call(message);
        });
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << classIdentifier << " " << reply.errorName().toStdString() << " "
            << reply.errorMessage().toStdString();
        return Object(caller_, qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path());
    }

    // The boxes shown once the call has replied: none may have been shown before.
    QList<PatientUser::Box> boxesAfter(int count)
    {
        EXPECT_TRUE(testsupport::waitFor([&] { return user_.boxes.size() >= count; }));
        return user_.boxes;
    }

protected:
    testsupport::PrivateSessionBus bus_;
    PatientUser user_;
    harnel::windows::ServerWindows windows_;
    harnel::server::Server server_;
    QDBusConnection caller_ {QString()};
    QTemporaryDir folder_;
};

struct BoxCase
{
    const char* what;
    // Makes the objects and gives the call that shows a box.
    std::function<std::function<Reply()>(HarnelInProcess&, QTemporaryDir&)> prepare;
    QString title;
};

class HarnelRepliesBeforeBoxes : public HarnelInProcess, public testing::WithParamInterface<BoxCase>
{
};

TEST_P(HarnelRepliesBeforeBoxes, TheBoxFollowsTheReply)
{
    const BoxCase& c = GetParam();
    const std::function<Reply()> call = c.prepare(*this, folder_);
    user_.boxes.clear();
    onCaller(call);
    const QList<PatientUser::Box> boxes = boxesAfter(1);
    ASSERT_FALSE(boxes.isEmpty()) << c.what;
    EXPECT_EQ(boxes.first().message.title, c.title) << c.what;
    for (const PatientUser::Box& box : boxes)
        EXPECT_TRUE(box.afterReply) << c.what << ": the caller waited on " << box.message.title.toStdString();
}

// A database whose plot list cannot be read: another program renamed its table away.
std::function<Reply()> showFormOfAnUnreadableList(HarnelInProcess& test, QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("list.MDB"));
    const Object databases = test.create("Harnel.KVDatabases");
    const Object db = test.create("Harnel.KVDatabase");
    test.onCaller([&] { return db.call(QStringLiteral("CreateDb"), {path}); });
    test.onCaller([&] { return databases.call(QStringLiteral("Add"), {db.argument(), path}); });
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        EXPECT_TRUE(other.open());
        EXPECT_TRUE(QSqlQuery(QStringLiteral("ALTER TABLE Plots RENAME TO Gone"), other).isActive());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return [db] {
        return db.call(QStringLiteral("ShowForm"), {true, QVariant::fromValue(QDBusVariant(QString()))});
    };
}

std::function<Reply()> storeOfABrokenPlot(HarnelInProcess& test, QTemporaryDir& folder)
{
    const Object db = test.create("Harnel.KVDatabase");
    const Object plot = test.create("Harnel.Plot");
    test.onCaller(
        [&] { return db.call(QStringLiteral("CreateDb"), {folder.filePath(QStringLiteral("s.MDB"))}); });
    test.onCaller([&] { return plot.set(QStringLiteral("HeaderBuffer"), QByteArray("odd")); });
    return [db, plot] { return db.call(QStringLiteral("Store"), {plot.argument()}); };
}

std::function<Reply()> addOfNoPlot(HarnelInProcess& test, QTemporaryDir&)
{
    const Object plots = test.create("Harnel.Plots");
    return [plots] {
        return plots.call(QStringLiteral("Add"),
            {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))), QStringLiteral(" 1")});
    };
}

INSTANTIATE_TEST_SUITE_P(Harnel, HarnelRepliesBeforeBoxes,
    testing::Values(
        BoxCase {"ShowForm's list error", showFormOfAnUnreadableList, QStringLiteral("Static Mode Error")},
        BoxCase {"Store's failure", storeOfABrokenPlot, QStringLiteral("KVDatabase-Store")},
        BoxCase {"Plots.Add's error", addOfNoPlot, QStringLiteral("Error")}));

struct AddErrorCase
{
    const char* what;
    const char* argumentClass; // nullptr: no object
    int error;
};

class PlotsAddErrors : public HarnelInProcess, public testing::WithParamInterface<AddErrorCase>
{
};

// The error reaches the caller, the Part's box follows, and nothing is added.
TEST_P(PlotsAddErrors, ReachTheCallerAndShowTheBox)
{
    const AddErrorCase& c = GetParam();
    const Object plots = create("Harnel.Plots");
    const Object argument = c.argumentClass ? create(c.argumentClass) : Object();
    const Reply reply = onCaller([&] {
        return plots.call(QStringLiteral("Add"), {argument.argument(), QStringLiteral(" 1")});
    });
    EXPECT_EQ(reply.error, c.error) << c.what;
    const QList<PatientUser::Box> boxes = boxesAfter(1);
    ASSERT_EQ(boxes.size(), 1) << c.what;
    const ui::ShownMessage& box = boxes.first().message;
    EXPECT_EQ(box.text,
        QStringLiteral("Error #  %1 was generated by Harnel.Plots\r%2").arg(c.error).arg(reply.description))
        << c.what;
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.buttons, ui::vbOKOnly);
    EXPECT_EQ(
        onCaller([&] { return plots.call(QStringLiteral("Count")); }).value, QVariant::fromValue<qint16>(0));
}

INSTANTIATE_TEST_SUITE_P(Harnel, PlotsAddErrors,
    testing::Values(
        AddErrorCase {"no plot", nullptr, 91}, AddErrorCase {"a capture for a plot", "Harnel.Capture", 13}));

} // namespace
