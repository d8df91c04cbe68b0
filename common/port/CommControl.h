#pragma once

#include "SerialPort.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The program's serial-port control: the COM port number and settings text are kept while the
// port is closed, opening makes a port from the serial layer's factory on the device of that
// COM port, reads return everything waiting.
class CommControl
{
public:
    qint16 commPort() const { return commPort_; }
    void setCommPort(qint16 port) { commPort_ = port; }

    QString settings() const { return settings_; }
    // False for a text the line does not accept; the previous settings then stay.
    bool setSettings(const QString& settings);

    bool isOpen() const { return port_ && port_->isOpen(); }
    // False when the device of the COM port is missing or held by another program.
    bool open();
    void close();

    // Every byte waiting, removed from the input; empty when the port is closed.
    QByteArray input();
    int inBufferCount();
    bool clearInBuffer();
    bool clearOutBuffer();

    // The open port's handle for byte writes; nullptr while the port is closed.
    serial::SerialPort* handle() const { return isOpen() ? port_.get() : nullptr; }

private:
    qint16 commPort_ = 1;
    QString settings_ = QStringLiteral("9600,N,8,1");
    std::unique_ptr<serial::SerialPort> port_;
};
