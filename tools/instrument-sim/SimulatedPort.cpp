/*
 * Puts the engine behind the serial port interface. Each operation that depends on arrived bytes
 * first calls collectDue(), which moves what the engine has due by now into received_, so the
 * engine advances only when the port is used. Ports from one factory share the engine and the
 * event log, while received_ and the settings belong to each port.
 */
#include "SimulatedPort.h"

#include "Clock.h"
#include "LineSettings.h"

namespace sim {

namespace {

qint64 now()
{
    return timing::clock().nowMs();
}

} // namespace

SimulatedPort::SimulatedPort(
    std::shared_ptr<SimEngine> engine, std::shared_ptr<EventLog> log, QList<qint32> refusedSpeeds)
    : engine_(std::move(engine))
    , settings_(QStringLiteral("9600,N,8,1"))
    , log_(std::move(log))
    , refusedSpeeds_(std::move(refusedSpeeds))
{
}

bool SimulatedPort::open(const QString&)
{
    if (!open_) {
        open_ = true;
        // The result is thrown away on purpose: bytes that fell due while the port was closed do
        // not turn up in the new session.
        engine_->takeDue(now(), baud());
    }
    return true;
}

void SimulatedPort::close()
{
    open_ = false;
    received_.clear();
}

bool SimulatedPort::setSettings(const QString& settings)
{
    const auto parsed = serial::parseLineSettings(settings);
    if (!parsed || refusedSpeeds_.contains(parsed->baud)) {
        return false;
    }
    // Collected before the settings change, because bytes due until now arrived at the old speed;
    // afterwards they would be judged by the new one.
    collectDue();
    settings_ = settings;
    if (open_) {
        // Tells the engine of the new speed at once, so a waiting speed acknowledgement starts now
        // rather than at the next read.
        engine_->advanceTo(now(), baud());
    }
    return true;
}

bool SimulatedPort::writeByte(char byte)
{
    return write(QByteArrayView(&byte, 1));
}

bool SimulatedPort::write(QByteArrayView bytes)
{
    if (!open_) {
        return false;
    }
    collectDue();
    record(EventKind::Write, bytes.toByteArray());
    engine_->receive(bytes, now(), baud());
    return true;
}

int SimulatedPort::bytesWaiting()
{
    collectDue();
    return int(received_.size());
}

QByteArray SimulatedPort::readAll()
{
    collectDue();
    record(EventKind::Read, received_);
    return std::exchange(received_, {});
}

bool SimulatedPort::flush(serial::Buffer which)
{
    if (!open_) {
        return false;
    }
    // Brings in the bytes already due, so that an input flush discards them too instead of leaving
    // them for the next read.
    collectDue();
    if (which == serial::Buffer::Input) {
        received_.clear();
    }
    record(which == serial::Buffer::Input ? EventKind::FlushInput : EventKind::FlushOutput);
    return true;
}

qint32 SimulatedPort::baud() const
{
    // Can be dereferenced because setSettings() stores only text that has parsed.
    return serial::parseLineSettings(settings_)->baud;
}

void SimulatedPort::collectDue()
{
    if (open_) {
        received_.append(engine_->takeDue(now(), baud()));
    }
}

void SimulatedPort::record(EventKind kind, QByteArray bytes)
{
    log_->append({now(), kind, std::move(bytes)});
}

SimulatedPortFactory::SimulatedPortFactory(std::shared_ptr<SimEngine> engine)
    : engine_(std::move(engine))
{
}

serial::PortFactory SimulatedPortFactory::factory()
{
    // The list is shared with the factory object but copied into each port, so a speed refused
    // later affects new ports, even from a function handed out earlier.
    return [engine = engine_, log = log_, refused = refusedSpeeds_]() -> std::unique_ptr<serial::SerialPort> {
        return std::make_unique<SimulatedPort>(engine, log, *refused);
    };
}

} // namespace sim
