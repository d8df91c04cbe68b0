#include "HarnelClient.h"

#include "BusNames.h"
#include "HarnelError.h"
#include "Launcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace harnel::client {
namespace client_calls {

constexpr int DefaultTimeoutMs = 25000;
// Members that may write a whole file or wait for the user.
constexpr int LongTimeoutMs = 120000;
constexpr int ServerPollMs = 20;

int timeoutOf(const QString& member)
{
    return member == QLatin1String("Store") || member == QLatin1String("CreateDb")
            || member == QLatin1String("ShowForm")
        ? LongTimeoutMs
        : DefaultTimeoutMs;
}

QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

Reply notAvailable()
{
    return {{}, ErrorNumber::ServerNotAvailable, errorDescription(ErrorNumber::ServerNotAvailable)};
}

Reply replyOf(const QDBusMessage& message)
{
    if (message.type() == QDBusMessage::ReplyMessage)
        return {message.arguments().isEmpty() ? QVariant() : unwrapped(message.arguments().first()), 0, {}};
    const QString name = message.errorName();
    if (name.startsWith(bus::ErrorNamePrefix))
        return {{}, name.sliced(bus::ErrorNamePrefix.size()).toInt(), message.errorMessage()};
    if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")
        || name == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")
        || name == QLatin1String("org.freedesktop.DBus.Error.UnknownProperty"))
        return {{}, ErrorNumber::NoSuchMember, errorDescription(ErrorNumber::NoSuchMember)};
    return notAvailable();
}

bool serverPresent(const QDBusConnection& bus)
{
    return bus.interface() && bus.interface()->isServiceRegistered(bus::ServiceName).value();
}

// The bus answers for a server that is not there, without starting one (calls never auto-start).
bool noServer(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage
        && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"));
}

QDBusMessage methodCall(
    const QString& path, const QString& interface, const QString& member, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(bus::ServiceName, path, interface, member);
    message.setArguments(arguments);
    // A server that has ended is not started again by a call.
    message.setAutoStartService(false);
    return message;
}

QVariantList setArguments(const QString& property, const QVariant& value)
{
    return {QString(), property, QVariant::fromValue(QDBusVariant(value))};
}

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Begins a wait for the started server and ends it, whatever ends the wait.
class WaitShown
{
public:
    explicit WaitShown(StartWait* wait)
        : wait_(wait)
    {
        if (wait_)
            wait_->begin();
    }
    ~WaitShown()
    {
        if (wait_)
            wait_->end();
    }
    WaitShown(const WaitShown&) = delete;
    WaitShown& operator=(const WaitShown&) = delete;

private:
    StartWait* wait_;
};

// Lets a moment pass before the next look at the bus: the caller's windows go on meanwhile,
// answering the user only once a window of the caller's has taken the input.
void pause(const StartWait* wait)
{
    if (!wait) {
        QThread::msleep(ServerPollMs);
        return;
    }
    QEventLoop moment;
    QTimer::singleShot(ServerPollMs, &moment, &QEventLoop::quit);
    moment.exec(wait->takesInput() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

// Real time, whatever clock the program's own waits use: the server comes up in real time.
bool startServer(const QDBusConnection& bus, const ServerStart& start)
{
    qint64 pid = 0;
    if (!launcher::current().startProgram(start.program, &pid))
        return false;
    const WaitShown shown(start.wait);
    QElapsedTimer waited;
    waited.start();
    while (!serverPresent(bus)) {
        // A program that ended may have found another server holding the name.
        if (!launcher::programRuns(pid))
            return serverPresent(bus);
        if (waited.elapsed() > start.boundMs || (start.wait && start.wait->givenUp())) {
            launcher::endProgram(pid);
            return false;
        }
        pause(start.wait);
    }
    return true;
}

} // namespace client_calls

Object::Object()
    : bus_(QString())
    , path_(bus::NoObjectPath)
{
}

Object::Object(QDBusConnection bus, QString path)
    : bus_(std::move(bus))
    , path_(std::move(path))
{
}

bool Object::isNothing() const
{
    return path_.isEmpty() || path_ == bus::NoObjectPath;
}

QVariant Object::argument() const
{
    return QVariant::fromValue(QDBusObjectPath(isNothing() ? bus::NoObjectPath : path_));
}

QDBusMessage Object::message(
    const QString& interface, const QString& member, const QVariantList& arguments) const
{
    return client_calls::methodCall(path_, interface, member, arguments);
}

Reply Object::send(
    const QString& interface, const QString& member, const QVariantList& arguments, int timeoutMs) const
{
    if (isNothing())
        return client_calls::notAvailable();
    return client_calls::replyOf(bus_.call(message(interface, member, arguments), QDBus::Block, timeoutMs));
}

Reply Object::get(const QString& property) const
{
    return send(client_calls::PropertiesInterface, QStringLiteral("Get"), {QString(), property},
        client_calls::DefaultTimeoutMs);
}

Reply Object::set(const QString& property, const QVariant& value) const
{
    return send(client_calls::PropertiesInterface, QStringLiteral("Set"),
        client_calls::setArguments(property, value), client_calls::DefaultTimeoutMs);
}

Reply Object::call(const QString& member, const QVariantList& arguments) const
{
    return send(QString(), member, arguments, client_calls::timeoutOf(member));
}

Object Object::objectOf(const Reply& reply) const
{
    if (!reply.ok() || reply.value.metaType() != QMetaType::fromType<QDBusObjectPath>())
        return {};
    return Object(bus_, qvariant_cast<QDBusObjectPath>(reply.value).path());
}

void Object::release()
{
    if (isNothing())
        return;
    // Nothing waits for the answer: the server takes the release before any later call of ours.
    bus_.send(client_calls::methodCall(
        bus::RootPath, bus::LibraryInterface, QStringLiteral("Release"), {argument()}));
    path_ = bus::NoObjectPath;
}

void Pipeline::set(const Object& object, const QString& property, const QVariant& value)
{
    send(object,
        object.message(client_calls::PropertiesInterface, QStringLiteral("Set"),
            client_calls::setArguments(property, value)),
        client_calls::DefaultTimeoutMs);
}

void Pipeline::call(const Object& object, const QString& member, const QVariantList& arguments)
{
    send(object, object.message(QString(), member, arguments), client_calls::timeoutOf(member));
}

void Pipeline::send(const Object& object, const QDBusMessage& message, int timeoutMs)
{
    if (unsent_)
        return;
    // Decided before sending, never from whether an answer is already in: a quick server can
    // answer before asyncCall's caller looks, and what follows must go all the same.
    if (object.isNothing() || !object.bus_.isConnected()) {
        unsent_ = client_calls::notAvailable();
        return;
    }
    pending_.append(object.bus_.asyncCall(message, timeoutMs));
}

Reply Pipeline::finish()
{
    std::optional<Reply> failure;
    Reply last;
    for (QDBusPendingCall& call : pending_) {
        call.waitForFinished();
        last = client_calls::replyOf(call.reply());
        if (!failure && !last.ok())
            failure = last;
    }
    return failure ? *failure : unsent_.value_or(last);
}

Object createObject(
    const QDBusConnection& bus, const QString& classIdentifier, const ServerStart& start, Reply* failure)
{
    const QDBusMessage create = client_calls::methodCall(
        bus::RootPath, bus::LibraryInterface, QStringLiteral("CreateObject"), {classIdentifier});
    // Asked straight away: the server is nearly always there, and asking the bus first would
    // cost every object a second round trip.
    QDBusMessage answer = bus.call(create, QDBus::Block, client_calls::DefaultTimeoutMs);
    if (client_calls::noServer(answer)) {
        answer = client_calls::startServer(bus, start)
            ? bus.call(create, QDBus::Block, client_calls::DefaultTimeoutMs)
            : QDBusMessage();
    }
    const Reply reply = answer.type() == QDBusMessage::InvalidMessage ? client_calls::notAvailable()
                                                                      : client_calls::replyOf(answer);
    if (failure)
        *failure = reply;
    return Object(bus, QString()).objectOf(reply);
}

Object createObject(
    const QDBusConnection& bus, const QString& classIdentifier, const QString& serverPath, Reply* failure)
{
    return createObject(bus, classIdentifier, ServerStart {serverPath}, failure);
}

} // namespace harnel::client
