#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

namespace serial {

enum class Buffer
{
    Input,
    Output
};

// One serial line as the programs use it: opened by device path, set with a settings text such
// as "9600,N,8,1", written a byte at a time, read by polling the number of bytes waiting.
// Settings given while the port is closed are kept and applied when it opens.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    virtual bool open(const QString& device) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // False when the text is not a valid settings text or the line refuses it; the previous
    // settings then stay.
    virtual bool setSettings(const QString& settings) = 0;
    // The settings text as last accepted, spelled as it was given.
    virtual QString settings() const = 0;

    // False once the line refuses the bytes, or takes none of them for a second; a write waits
    // while the output queue is full.
    virtual bool writeByte(char byte) = 0;
    virtual bool write(QByteArrayView bytes) = 0;

    // The number of received bytes not yet read; 0 when the port is closed.
    virtual int bytesWaiting() = 0;
    // Every received byte not yet read; the input is empty afterwards.
    virtual QByteArray readAll() = 0;
    // Drops what is waiting in the given direction.
    virtual bool flush(Buffer which) = 0;
};

using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

// A new, closed port from the current factory: the termios port unless a test or the demo
// plugged in another one.
std::unique_ptr<SerialPort> makePort();

// An empty factory restores the termios port.
void setPortFactory(PortFactory factory);

// Plugs a factory in for a scope and restores the previous one at its end.
class ScopedPortFactory
{
public:
    explicit ScopedPortFactory(PortFactory factory);
    ~ScopedPortFactory();
    ScopedPortFactory(const ScopedPortFactory&) = delete;
    ScopedPortFactory& operator=(const ScopedPortFactory&) = delete;

private:
    PortFactory previous_;
};

} // namespace serial
