#pragma once

#include "SerialPort.h"
#include "SimEngine.h"

#include <QList>

#include <memory>

namespace sim {

// The engine behind the serial port interface, on the current clock: what the program writes
// reaches the instrument at the clock's time, and a reply byte becomes readable once the clock
// has reached its time. Every write, read and flush is recorded for tests.
class SimulatedPort : public serial::SerialPort
{
public:
    enum class EventKind
    {
        Write,
        Read,
        FlushInput,
        FlushOutput
    };

    struct Event
    {
        qint64 timeMs = 0;
        EventKind kind = EventKind::Write;
        QByteArray bytes; // written or read
    };

    using EventLog = QList<Event>;

    // Ports that share a log record into it one after another. The PC's side refuses the
    // speeds listed, as an adapter that cannot run at them does.
    explicit SimulatedPort(std::shared_ptr<SimEngine> engine,
        std::shared_ptr<EventLog> log = std::make_shared<EventLog>(), QList<qint32> refusedSpeeds = {});

    bool open(const QString& device) override;
    bool isOpen() const override { return open_; }
    void close() override;

    bool setSettings(const QString& settings) override;
    QString settings() const override { return settings_; }

    bool writeByte(char byte) override;
    bool write(QByteArrayView bytes) override;

    int bytesWaiting() override;
    QByteArray readAll() override;
    bool flush(serial::Buffer which) override;

    const EventLog& events() const { return *log_; }

private:
    qint32 baud() const;
    void collectDue();
    void record(EventKind kind, QByteArray bytes = {});

    std::shared_ptr<SimEngine> engine_;
    bool open_ = false;
    QString settings_;
    QByteArray received_;
    std::shared_ptr<EventLog> log_;
    QList<qint32> refusedSpeeds_;
};

// A port factory whose ports all talk to the one engine, so that its state (speed, uploads,
// transcript) lasts across the operations of a test; their events go to one log.
class SimulatedPortFactory
{
public:
    explicit SimulatedPortFactory(std::shared_ptr<SimEngine> engine);

    serial::PortFactory factory();
    const SimulatedPort::EventLog& events() const { return *log_; }
    // The ports made from now on cannot be set to this speed.
    void refuseSpeed(qint32 baud) { refusedSpeeds_->append(baud); }

private:
    std::shared_ptr<SimEngine> engine_;
    std::shared_ptr<QList<qint32>> refusedSpeeds_ = std::make_shared<QList<qint32>>();
    std::shared_ptr<SimulatedPort::EventLog> log_ = std::make_shared<SimulatedPort::EventLog>();
};

} // namespace sim
