#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <utility>

// The late-bound client of the trace database server: objects created by class identifier,
// their members got, set and called by name. Members take and give the bus's types: Integer as
// qint16, Long as qint32, Single and Double as double, Boolean, String, Variant as
// QDBusVariant, objects as QDBusObjectPath ("/" none), the hand-over texts as bytes
// (encodeUnits).
namespace harnel::client {

// What a member gave: its value, or the error number and description it raised.
struct Reply
{
    QVariant value;
    int error = 0;
    QString description;

    bool ok() const { return error == 0; }
};

class Object
{
public:
    // No object.
    Object();
    Object(QDBusConnection bus, QString path);

    bool isNothing() const;
    QString path() const { return path_; }
    // The object as an argument of a member.
    QVariant argument() const;

    Reply get(const QString& property) const;
    Reply set(const QString& property, const QVariant& value) const;
    Reply call(const QString& member, const QVariantList& arguments = {}) const;
    // The object a reply names; no object for an error or "/".
    Object objectOf(const Reply& reply) const;
    // Lets the server drop the object once nothing refers to it.
    void release();

private:
    friend class Pipeline;

    QDBusMessage message(
        const QString& interface, const QString& member, const QVariantList& arguments) const;
    Reply send(
        const QString& interface, const QString& member, const QVariantList& arguments, int timeoutMs) const;

    QDBusConnection bus_;
    QString path_;
};

// Calls sent one after another without awaiting each answer: the server takes them in the order
// sent, and a round trip through the bus costs more than most calls' work. A call that cannot be
// sent (no object, no bus) is not followed by the ones after it.
class Pipeline
{
public:
    void set(const Object& object, const QString& property, const QVariant& value);
    void call(const Object& object, const QString& member, const QVariantList& arguments = {});
    // Awaits every answer, once: the first failure, or the last call's answer.
    Reply finish();

private:
    void send(const Object& object, const QDBusMessage& message, int timeoutMs);

    QList<QDBusPendingCall> pending_;
    std::optional<Reply> unsent_;
};

// What the user meets while a client waits for the server it started: the wait handles events,
// so the windows stay alive, but the user's input only once a window of the caller's takes it.
class StartWait
{
public:
    virtual ~StartWait() = default;
    // Once when the wait begins and once when it ends, whatever ended it.
    virtual void begin() = 0;
    virtual void end() = 0;
    // True while a modal window of the caller's takes the user's input.
    virtual bool takesInput() const = 0;
    // True once the user gave up waiting.
    virtual bool givenUp() const = 0;
};

// How long the server that a client started may take to take its name on the bus. Idle, that is
// a tenth of a second; on two cores shared with other work, a start took over 10 s one time in
// seven, the longest 39 s: a client that gave up sooner told its user the server was not
// available while it was still starting.
constexpr int ServerStartMs = 60000;

// The server program a client starts when none is on the bus, how long it waits for it and what
// the user meets meanwhile (nothing: no event is handled while waiting).
struct ServerStart
{
    QString program;
    int boundMs = ServerStartMs;
    StartWait* wait = nullptr;
};

// Creates an object by its class identifier ("Harnel.KVDatabase"). When no server is on the bus,
// starts the program and waits until it has taken its name, has ended or the bound has passed;
// a program given up on is ended.
Object createObject(const QDBusConnection& bus, const QString& classIdentifier, const ServerStart& start,
    Reply* failure = nullptr);
Object createObject(const QDBusConnection& bus, const QString& classIdentifier, const QString& serverPath,
    Reply* failure = nullptr);

} // namespace harnel::client
