/*
 * Reads, counts and flushes check isOpen first, so a closed control answers with empty, 0 or
 * false.
 */
#include "CommControl.h"

#include "ComDevice.h"
#include "LineSettings.h"

bool CommControl::setSettings(const QString& settings)
{
    // The text is parsed even while closed; an open port must accept it too before it is stored.
    if (!serial::parseLineSettings(settings) || (isOpen() && !port_->setSettings(settings))) {
        return false;
    }
    settings_ = settings;
    return true;
}

bool CommControl::open()
{
    if (isOpen()) {
        return true;
    }
    port_ = serial::makePort();
    if (!port_->setSettings(settings_) || !port_->open(serial::comDevicePath(commPort_))) {
        // Dropping the port keeps isOpen false, and the next open starts with a new one.
        port_.reset();
        return false;
    }
    return true;
}

void CommControl::close()
{
    if (port_) {
        port_->close();
        port_.reset();
    }
}

QByteArray CommControl::input()
{
    return isOpen() ? port_->readAll() : QByteArray();
}

int CommControl::inBufferCount()
{
    return isOpen() ? port_->bytesWaiting() : 0;
}

bool CommControl::clearInBuffer()
{
    return isOpen() && port_->flush(serial::Buffer::Input);
}

bool CommControl::clearOutBuffer()
{
    return isOpen() && port_->flush(serial::Buffer::Output);
}
