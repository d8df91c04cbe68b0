/*
 * Runs the shared start and finish of a conversation with an instrument on the serial port. The
 * opening works through port, identification, serial number and, for captures, line speed, with
 * the abort request polled between these steps. Its record tells the caller how far it came and
 * whether the speed was changed. The closing needs that last flag, because the capture and error
 * endings return the instrument to the initial speed only after a switch that worked.
 */
#include "OperationSteps.h"

#include "CaptureState.h"
#include "Identification.h"
#include "PortTransport.h"
#include "ProgramSettings.h"
#include "RequestSenders.h"
#include "ShellState.h"
#include "SpeedSwitch.h"

namespace {

constexpr int FamilyWithOptions = 13;

} // namespace

const QString InitialLineSettings = QStringLiteral("9600,N,8,1");

OpenedInstrument Open_Operation(CommControl& comm, OperationPurpose purpose)
{
    OpenedInstrument opened;
    opened.result = SerialComm::Open_Port(comm, Comm_Port, Initial_Baud, -1);
    if (opened.result == LINK_OK && Capture_Abort_Requested()) {
        opened.result = LINK_ABORTED;
    }
    if (opened.result != LINK_OK) {
        return opened;
    }
    opened.result = KorvCapture::Identify_Instrument(
        comm, opened.family, opened.model, opened.firmware, qint16(purpose));
    if (opened.result == LINK_OK && Capture_Abort_Requested()) {
        opened.result = LINK_ABORTED;
    }
    if (opened.result != LINK_OK) {
        return opened;
    }
    // Text that is not a number becomes 0 here.
    const int family = opened.family.toInt();
    opened.road = familyRoad(family, opened.firmware);
    const bool capture = purpose == OperationPurpose::Capture;
    // The result is not checked, so an instrument that stays silent about its options does not
    // stop the opening; Options_Reply is then empty.
    if (capture && family == FamilyWithOptions) {
        SerialComm::Get_Options(comm);
    }
    opened.result = SerialComm::Get_Serial_Number(comm, opened.serial);
    if (opened.result == LINK_OK && Capture_Abort_Requested()) {
        opened.result = LINK_ABORTED;
    }
    // Uploads leave here with speedSwitched false and stay at the opening speed.
    if (opened.result != LINK_OK || !capture) {
        return opened;
    }
    Transfer_Baud = transferSpeedFor(opened.road.speed, Transfer_Baud);
    if (opened.road.generation != FamilyGeneration::Legacy) {
        // Only a switch that succeeded is switched back at the end; a failed one is an error.
        opened.speedSwitched = SerialComm::Set_Baud_Rate(comm, Transfer_Baud) == 1;
        // The abort is tested first, so a switch that fails during an abort is reported as
        // aborted, while speedSwitched still records what happened to the line.
        if (Capture_Abort_Requested()) {
            opened.result = LINK_ABORTED;
        } else if (!opened.speedSwitched) {
            opened.result = LINK_FAILED;
        }
    }
    return opened;
}

void Close_Operation(CommControl& comm, OperationEnding ending, bool speedSwitched)
{
    if (!comm.isOpen()) {
        // This still resets Comm_Handle.
        SerialComm::Close_Port(comm);
        return;
    }
    switch (ending) {
    case OperationEnding::CaptureNormal:
        // Without a switch the first test passes unsent, and the end of transfer alone decides.
        if ((!speedSwitched || SerialComm::Set_Baud_Rate(comm, Initial_Baud) == 1)
            && SerialComm::Send_End_Transfer(comm, 0) == 1) {
            comm.setSettings(InitialLineSettings);
        }
        break;
    case OperationEnding::UploadNormal:
        SerialComm::Send_End_Transfer(comm, 0);
        comm.setSettings(InitialLineSettings);
        break;
    case OperationEnding::AbortOrError:
        if (speedSwitched) {
            SerialComm::Set_Baud_Rate(comm, Initial_Baud);
        }
        // Setting the line before the last command lets it go out at 9600 even when the switch
        // back failed.
        comm.setSettings(InitialLineSettings);
        SerialComm::Send_End_Transfer(comm, 0);
        break;
    }
    SerialComm::Close_Port(comm);
}
