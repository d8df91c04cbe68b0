/*
 * Sends the instrument two-byte commands, a command byte and one argument byte, and then drains
 * the answer. The bytes go out through the global Comm_Handle, while port settings and the drain
 * use the CommControl passed in. Each return of the two senders goes through hideProgressWith.
 */
#include "SpeedSwitch.h"

#include "APIDeclares.h"
#include "LinkCommand.h"
#include "PortTransport.h"
#include "ProgressDialogAccess.h"
#include "ReplyWait.h"
#include "frmInProgress.h"

#include <array>

namespace SerialComm {

namespace {

// The index is the code byte put on the wire, so reordering the entries changes what is sent:
// 38400 sits at index 2 and goes out as 2.
constexpr std::array<qint32, 5> SpeedOfCode {9600, 19200, 38400, 56000, 115200};

qint16 hideProgressWith(qint16 result)
{
    App_Main::HideInProgress();
    return result;
}

} // namespace

std::optional<quint8> speedCode(qint32 baud)
{
    for (size_t code = 0; code < SpeedOfCode.size(); ++code) {
        if (SpeedOfCode[code] == baud) {
            return quint8(code);
        }
    }
    return std::nullopt;
}

qint16 Set_Baud_Rate(CommControl& comm, qint32 baud)
{
    if (const std::optional<quint8> code = speedCode(baud)) {
        const char command[] = {char(CMD_SET_BAUD), char(*code)};
        if (Send_Bytes(Comm_Handle, QByteArrayView(command, 2)) != 1) {
            return hideProgressWith(0);
        }
        // The command has to go out at the old speed, so the PC side changes only after this wait.
        APIDeclares::Wait_ms(300);
        if (!comm.setSettings(QStringLiteral("%1,n,8,1").arg(baud))) {
            return hideProgressWith(0);
        }
    }
    drainReply(comm);
    return hideProgressWith(1);
}

qint16 Send_End_Transfer(CommControl& comm, qint32 arg)
{
    if (arg < 0 || arg > 255) {
        return hideProgressWith(0);
    }
    const char command[] = {char(CMD_END_TRANSFER), char(arg)};
    if (Send_Bytes(Comm_Handle, QByteArrayView(command, 2)) != 1) {
        return hideProgressWith(0);
    }
    drainReply(comm);
    return hideProgressWith(1);
}

} // namespace SerialComm
