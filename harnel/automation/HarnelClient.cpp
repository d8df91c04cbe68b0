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
#include <QThread>

namespace harnel::client {
namespace client_calls {

constexpr int DefaultTimeoutMs = 25000;
// Members that may write a whole file or wait for the user.
constexpr int LongTimeoutMs = 120000;
constexpr int ServerStartMs = 10000;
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

// Real time, not the program's clock: the program's events must not run meanwhile.
bool startServer(const QDBusConnection& bus, const QString& serverPath)
{
    if (!launcher::current().startProgram(serverPath))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!serverPresent(bus)) {
        if (waited.elapsed() > ServerStartMs)
            return false;
        QThread::msleep(ServerPollMs);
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

Reply Object::send(
    const QString& interface, const QString& member, const QVariantList& arguments, int timeoutMs) const
{
    if (isNothing())
        return client_calls::notAvailable();
    return client_calls::replyOf(
        bus_.call(client_calls::methodCall(path_, interface, member, arguments), QDBus::Block, timeoutMs));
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

Reply Object::setEach(const QList<std::pair<QString, QVariant>>& values) const
{
    if (isNothing())
        return client_calls::notAvailable();
    // All on their way before the first answer is awaited: the server takes them in order, and
    // each round trip through the bus costs more than the work it carries.
    QList<QDBusPendingCall> pending;
    for (const auto& [property, value] : values) {
        pending.append(bus_.asyncCall(client_calls::methodCall(path_, client_calls::PropertiesInterface,
                                          QStringLiteral("Set"), client_calls::setArguments(property, value)),
            client_calls::DefaultTimeoutMs));
    }
    Reply first;
    for (QDBusPendingCall& call : pending) {
        call.waitForFinished();
        const Reply reply = client_calls::replyOf(call.reply());
        if (first.ok() && !reply.ok())
            first = reply;
    }
    return first;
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

Object createObject(
    const QDBusConnection& bus, const QString& classIdentifier, const QString& serverPath, Reply* failure)
{
    const QDBusMessage create = client_calls::methodCall(
        bus::RootPath, bus::LibraryInterface, QStringLiteral("CreateObject"), {classIdentifier});
    // Asked straight away: the server is nearly always there, and asking the bus first would
    // cost every object a second round trip.
    QDBusMessage answer = bus.call(create, QDBus::Block, client_calls::DefaultTimeoutMs);
    if (client_calls::noServer(answer)) {
        answer = client_calls::startServer(bus, serverPath)
            ? bus.call(create, QDBus::Block, client_calls::DefaultTimeoutMs)
            : QDBusMessage();
    }
    const Reply reply = answer.type() == QDBusMessage::InvalidMessage ? client_calls::notAvailable()
                                                                      : client_calls::replyOf(answer);
    if (failure)
        *failure = reply;
    return Object(bus, QString()).objectOf(reply);
}

} // namespace harnel::client
