/*
 * Runs a repeating timer whose ticks walk the open databases and act on the Message property of
 * each. Start, stop and the running query all work on one shared timer, and its timeout enters
 * Poll_Messages, which lets a single tick through at a time. The tick addresses databases by
 * position; handle carries out one message and its Walk result tells the loop how to go on. A
 * failed tick stops the timer and unloads the selection dialog.
 */
#include "MessagePoll.h"

#include "DatabaseLoad.h"
#include "DatabaseServer.h"
#include "frmDbSelect.h"

#include <QTimer>

#include <CaptureState.h>

namespace Database {

namespace message_poll {

constexpr int PollIntervalMs = 800;

QTimer& timer()
{
    // Made on first use and never deleted, so no static destructor touches a QTimer after the
    // application object is gone.
    static QTimer* poll = [] {
        auto* made = new QTimer;
        made->setInterval(PollIntervalMs);
        QObject::connect(made, &QTimer::timeout, [] { Poll_Messages(); });
        return made;
    }();
    return *poll;
}

bool& tickRunning()
{
    static bool running = false;
    return running;
}

// What handling one database means for the walk: whether the position moves on, stays, or the tick
// ends early.
enum class Walk
{
    Next,
    Removed,
    // A display message waits for the instrument link.
    Wait,
    Failed,
};

bool setMessage(const harnel::client::Object& database, const QString& message)
{
    return database.set(QStringLiteral("Message"), message).ok();
}

Walk handle(const harnel::client::Object& collection, int position)
{
    const harnel::client::Object database = Item_Of(collection, qint32(position));
    const harnel::client::Reply message = database.get(QStringLiteral("Message"));
    if (!message.ok())
        return Walk::Failed;
    const QString text = message.value.toString();
    if (text == QLatin1String("Display") || text == QLatin1String("Displayall")) {
        // The message is left as it stands, so a later tick finds it again once the capture state
        // is idle.
        if (Capture_State != CAPTURE_IDLE)
            return Walk::Wait;
        const QString key = database.get(QStringLiteral("Key")).value.toString();
        const harnel::client::Reply active = database.get(QStringLiteral("ActivePlot"));
        if (!active.ok())
            return Walk::Failed;
        const qint32 plot = active.value.toInt();
        if (text == QLatin1String("Display")) {
            Load_Plot(key, plot);
        } else {
            // For Displayall, ActivePlot serves as the count: a value of 3 loads plots 1, 2 and 3,
            // and 0 loads none.
            for (qint32 j = 1; j <= plot; ++j)
                Load_Plot(key, j);
        }
        // Idling matches none of the texts tested here, so the same request is not carried out
        // again on the next tick.
        return setMessage(database, QStringLiteral("Idling")) ? Walk::Next : Walk::Failed;
    }
    if (text == QLatin1String("Close") || text == QLatin1String("End")) {
        database.call(QStringLiteral("CloseDB"));
        // Remove takes the position, not the object, so position must still be the one this
        // database was fetched with.
        if (!collection
                 .call(QStringLiteral("Remove"), {QVariant::fromValue<qint16>(static_cast<qint16>(position))})
                 .ok())
            return Walk::Failed;
        if (text == QLatin1String("End"))
            Set_Go_Database(false);
        return Walk::Removed;
    }
    return Walk::Next;
}

bool tick()
{
    const harnel::client::Object collection = Database_Collection();
    const std::optional<int> count = Count_Of(collection);
    if (!count)
        return false;
    int position = 1;
    // The count is taken once, and a removal keeps the position because the next database moves
    // down into it. With three databases and the second one closed, the positions handled are 1, 2
    // and 2.
    for (int walked = 0; walked < *count; ++walked) {
        switch (handle(collection, position)) {
        case Walk::Next:
            ++position;
            break;
        case Walk::Removed:
            break;
        case Walk::Wait:
            // Ends this tick without failing it: the databases behind the waiting one are not
            // looked at until the next tick, and the timer keeps running.
            return true;
        case Walk::Failed:
            return false;
        }
    }
    return true;
}

} // namespace message_poll

void Start_Poll()
{
    message_poll::timer().start();
}

void Stop_Poll()
{
    message_poll::timer().stop();
}

bool Poll_Running()
{
    return message_poll::timer().isActive();
}

void Poll_Messages()
{
    // A box or an opening window handles events, so the timer can fire inside a tick.
    bool& running = message_poll::tickRunning();
    if (running)
        return;
    running = true;
    const bool fine = message_poll::tick();
    running = false;
    if (!fine) {
        Set_Go_Database(false);
        // The poll stays ended until the next OK of the selection dialog, which goes with it.
        Stop_Poll();
        Unload_Database_Select();
    }
}

} // namespace Database
