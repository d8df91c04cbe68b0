/*
 * Connects to a test unit over the serial port, asks for its identity and decides from the model
 * and firmware whether it takes signal-standard tables. The check runs open, identify, judge,
 * close, and keeps its message until the port has been closed.
 */
#include "UnitLink.h"

#include <IdentityReply.h>
#include <MessageBox.h>
#include <Numbers.h>

namespace pellaro {

namespace unitlink {

constexpr int BytePauseMs = 2;
constexpr qint32 IdentifyLimitMs = 10000;

} // namespace unitlink

// Both arguments are kept by reference: a port chosen later is used by the next open, and the
// caller's variables must outlive the link.
UnitLink::UnitLink(const qint16& commPort, QString& baudRate)
    : commPort_(commPort)
    , baudRate_(baudRate)
    , serial_(comm_, editorframe::PortStyle {unitlink::BytePauseMs, ui::vbExclamation})
{
}

bool UnitLink::Open_Port()
{
    if (commPort_ == 0)
        return false;
    baudRate_ = QStringLiteral("9600");
    return serial_.Open_Port(commPort_, true);
}

editorframe::IdentifyStatus UnitLink::Wait_Identify_Reply()
{
    QByteArray reply;
    const editorframe::IdentifyStatus status = serial_.Wait_Identify_Reply(unitlink::IdentifyLimitMs, reply);
    // After any other status the model and firmware of an earlier reply stay in place, so read
    // them only after Received.
    if (status == editorframe::IdentifyStatus::Received) {
        Handheld_Model_ = identityModel(reply);
        Handheld_Firmware_ = text::val(identityFirmware(reply));
    }
    return status;
}

bool takesSignalStandards(const QString& model, double firmware)
{
    return (model.endsWith(u'H') && firmware >= 3.0) || model == QStringLiteral("VQ3645F");
}

bool Check_Unit_Compatible(UnitLink& link, const QString& programTitle)
{
    bool result = false;
    QString message;
    if (!link.Open_Port()) {
        message = QStringLiteral("Failed to open a connection with an Velmora test unit.");
    } else if (link.Wait_Identify_Reply() != editorframe::IdentifyStatus::Received) {
        message = QStringLiteral("Failed to get a proper response from the connected Velmora test unit.");
    } else {
        result = takesSignalStandards(link.Handheld_Model(), link.Handheld_Firmware());
        if (!result)
            message = QStringLiteral("Unit firmware version is not compatible with this application.");
    }
    // Reached on every path, a failed open included, and before the box, so the port is not held
    // while the box waits for the user.
    link.Close_Port();
    if (!message.isEmpty())
        ui::MsgBox(message + QStringLiteral("\r\n\r\nThe requested operation has been aborted."),
            ui::vbCritical, programTitle);
    return result;
}

} // namespace pellaro
