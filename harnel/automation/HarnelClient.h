#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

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
    // Sets several properties in order; the first failure, or success.
    Reply setEach(const QList<std::pair<QString, QVariant>>& values) const;
    Reply call(const QString& member, const QVariantList& arguments = {}) const;
    // The object a reply names; no object for an error or "/".
    Object objectOf(const Reply& reply) const;
    // Lets the server drop the object once nothing refers to it.
    void release();

private:
    Reply send(
        const QString& interface, const QString& member, const QVariantList& arguments, int timeoutMs) const;

    QDBusConnection bus_;
    QString path_;
};

// Creates an object by its class identifier ("Harnel.KVDatabase"). When no server is on the bus,
// starts the one at serverPath and waits for it, at most 10 s, without handling events.
Object createObject(const QDBusConnection& bus, const QString& classIdentifier, const QString& serverPath,
    Reply* failure = nullptr);

} // namespace harnel::client
