#pragma once

#include <QByteArray>

#include <Clock.h>
#include <SerialPort.h>
#include <memory>

// A serial line whose replies a test schedules on the virtual clock: bytes arrive at the times
// given, whatever was written. It can also let bytes arrive between a count and the take that
// follows it.
class ScriptedReplyPort
{
public:
    explicit ScriptedReplyPort(timing::VirtualClock& clock)
        : clock_(clock)
        , line_(std::make_shared<Line>())
        , factory_([line = line_] { return std::make_unique<Port>(line); })
    {
    }

    // The bytes arrive atMs after now.
    void arriveAfter(qint64 afterMs, const QByteArray& bytes)
    {
        clock_.schedule(clock_.nowMs() + afterMs, [line = line_, bytes] { line->waiting += bytes; });
    }
    // The bytes arrive at the next take, after the count before it was answered.
    void arriveDuringNextTake(const QByteArray& bytes) { line_->duringTake = bytes; }

    QByteArray written() const { return line_->written; }

private:
    struct Line
    {
        QByteArray waiting;
        QByteArray duringTake;
        QByteArray written;
    };

    class Port : public serial::SerialPort
    {
    public:
        explicit Port(std::shared_ptr<Line> line)
            : line_(std::move(line))
        {
        }
        bool open(const QString&) override { return open_ = true; }
        bool isOpen() const override { return open_; }
        void close() override { open_ = false; }
        bool setSettings(const QString& settings) override
        {
            settings_ = settings;
            return true;
        }
        QString settings() const override { return settings_; }
        bool writeByte(char byte) override
        {
            line_->written += byte;
            return true;
        }
        bool write(QByteArrayView bytes) override
        {
            line_->written += bytes.toByteArray();
            return true;
        }
        int bytesWaiting() override { return int(line_->waiting.size()); }
        QByteArray readAll() override
        {
            QByteArray taken = line_->waiting + line_->duringTake;
            line_->waiting.clear();
            line_->duringTake.clear();
            return taken;
        }
        bool flush(serial::Buffer which) override
        {
            if (which == serial::Buffer::Input) {
                line_->waiting.clear();
            }
            return true;
        }

    private:
        std::shared_ptr<Line> line_;
        bool open_ = false;
        QString settings_ = QStringLiteral("9600,N,8,1");
    };

    timing::VirtualClock& clock_;
    std::shared_ptr<Line> line_;
    serial::ScopedPortFactory factory_;
};
