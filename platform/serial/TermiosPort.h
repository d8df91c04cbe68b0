#pragma once

#include "SerialPort.h"

namespace serial {

// A POSIX terminal device in raw mode: no flow control, no modem-line control of the
// process, opened exclusively (TIOCEXCL against other opens, a non-blocking flock against
// other programs that lock), non-blocking reads and writes.
//
// The terminal layer holds only about 4 KB where the programs count on an input buffer that
// takes a whole reply (up to 32 KB), and its count of waiting bytes never grows beyond that:
// the port therefore moves what has arrived into a queue of its own whenever it is asked, and
// counts and reads from there.
class TermiosPort : public SerialPort
{
public:
    TermiosPort();
    ~TermiosPort() override;
    TermiosPort(const TermiosPort&) = delete;
    TermiosPort& operator=(const TermiosPort&) = delete;

    bool open(const QString& device) override;
    bool isOpen() const override { return fd_ >= 0; }
    void close() override;

    bool setSettings(const QString& settings) override;
    QString settings() const override { return settings_; }

    bool writeByte(char byte) override;
    bool write(QByteArrayView bytes) override;

    int bytesWaiting() override;
    QByteArray readAll() override;
    bool flush(Buffer which) override;

private:
    bool applySettings(const QString& settings);
    void takeFromDevice();

    int fd_ = -1;
    QString settings_;
    QByteArray received_;
};

} // namespace serial
