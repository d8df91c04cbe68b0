#pragma once

#include <QByteArray>
#include <QString>

#include <CommControl.h>
#include <SerialComm.h>

namespace pellaro {

// How a conversation with the unit ended: the table moved whole, the download's block did not
// arrive in time, the port, the identification or the transfer failed, or the user aborted.
enum class TransferOutcome
{
    Complete,
    TimedOut,
    Failed,
    Aborted
};

// Pellaro's serial link on the list editors' port layer: COM Comm_Port at 9600 baud, a pause of
// 2 ms after every byte, an exclamation icon on a port that does not open; it keeps the identity
// that the last identification reported.
class UnitLink
{
public:
    // The port number and speed text the main window keeps; every open sets the speed to "9600".
    UnitLink(const qint16& commPort, QString& baudRate);

    editorframe::SerialComm& serial() { return serial_; }
    CommControl& comm() { return comm_; }

    // False when no port is chosen or it does not open (the port layer has said why).
    bool Open_Port();
    // The identification within 10000 ms; a reply sets the model and firmware.
    editorframe::IdentifyStatus Wait_Identify_Reply();
    void Close_Port() { serial_.Close_Port(); }

    const QString& Handheld_Model() const { return Handheld_Model_; }
    double Handheld_Firmware() const { return Handheld_Firmware_; }

private:
    const qint16& commPort_;
    QString& baudRate_;
    CommControl comm_;
    editorframe::SerialComm serial_;
    QString Handheld_Model_;
    double Handheld_Firmware_ = 0;
};

// A unit takes signal-standard tables when its model ends in "H" with firmware 3.0 or later, or
// is the "VQ3645F"; both compared exactly.
bool takesSignalStandards(const QString& model, double firmware);

// Opens, identifies and closes: true when the unit takes signal-standard tables, else a stop
// box under the program's title says why.
bool Check_Unit_Compatible(UnitLink& link, const QString& programTitle);

} // namespace pellaro
