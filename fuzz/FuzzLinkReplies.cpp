/*
 * Schedules the input's pieces on a scripted port, sets the capture globals, and then runs either
 * one reader or a whole capture against it. Time is virtual and moves on as the program waits,
 * which is what brings the pieces and a possible abort due. Comm_Control, Comm_Handle and
 * Capture_State are globals shared with the code under test, so each input sets them before the
 * run and resets them after it.
 */
#include "FuzzHarness.h"
#include "LinkReplyFuzzInput.h"
#include "ScriptedReplyPort.h"

#include <QString>

#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <Clock.h>
#include <Identification.h>
#include <OperationSteps.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <SpeedSwitch.h>
#include <TraceReplies.h>
#include <cstddef>
#include <cstdint>

// The link's readers of the instrument's answers, each through the port on the virtual clock:
// the identification, the serial number, the drained answers of the speed switch and the end
// of transfer, the three trace-frame readers, and a whole capture's opening, frame and closing.
// The answer arrives in the input's pieces, whatever the program wrote.
namespace {

void listen(LinkReplyFuzzInput::Reader reader)
{
    using Reader = LinkReplyFuzzInput::Reader;
    QString family;
    QString model;
    QString firmware;
    quint32 serial = 0;
    QByteArray payload;
    switch (reader) {
    case Reader::Identification:
        KorvCapture::Identify_Instrument(Comm_Control, family, model, firmware, 1);
        break;
    case Reader::SerialNumber:
        SerialComm::Get_Serial_Number(Comm_Control, serial);
        break;
    case Reader::SpeedSwitch:
        SerialComm::Set_Baud_Rate(Comm_Control, 115200);
        break;
    case Reader::EndTransfer:
        SerialComm::Send_End_Transfer(Comm_Control, 0);
        break;
    case Reader::TraceFrame:
        KorvCapture::Read_Trace_Reply(Comm_Control, payload);
        break;
    case Reader::SpectrogramFrame:
        KorvCapture::Read_Spectrogram_Reply(Comm_Control, payload);
        break;
    case Reader::LegacyFrame:
        KorvCapture::Read_Trace_Reply_Bytes(Comm_Control, payload);
        break;
    // A whole capture goes through capture() instead, so nothing is read here.
    case Reader::WholeCapture:
    case Reader::Count:
        break;
    }
}

void capture()
{
    const OpenedInstrument opened = Open_Operation(Comm_Control, OperationPurpose::Capture);
    Comm_Handle = Comm_Control.handle();
    QByteArray payload;
    // The frame is read only when the opening succeeded; a failure of either one selects the
    // AbortOrError ending.
    const bool read
        = opened.result == LINK_OK && KorvCapture::Read_Trace_Reply(Comm_Control, payload) == LINK_OK;
    // Runs after a failed opening too, and is told whether the opening had switched the speed.
    Close_Operation(Comm_Control, read ? OperationEnding::CaptureNormal : OperationEnding::AbortOrError,
        opened.speedSwitched);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzharness::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LinkReplyFuzzInput input = LinkReplyFuzzInput::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    fuzzharness::EventlessClock clock;
    timing::ScopedClock scopedClock(clock);
    ScriptedReplyPort line(clock);
    qint64 arrival = 0;
    for (const LinkReplyFuzzInput::Piece& piece : input.pieces) {
        // Each delay counts from the piece before, so delays of 5 and 10 ms arrive at 5 and 15 ms.
        arrival += piece.afterMs;
        line.arriveAfter(arrival, piece.bytes);
    }
    Capture_State = CAPTURE_BUSY;
    // Zero means no abort. The change of state happens in the middle of a wait, once virtual time
    // reaches abortAtMs, so it must follow the assignment of CAPTURE_BUSY.
    if (input.abortAtMs > 0)
        clock.schedule(input.abortAtMs, [] { Capture_State = CAPTURE_ABORT; });
    // Set for each input, since the stage is a global that a previous run may have changed.
    Identify_Retry_Stage = input.retryAllowed ? 0.0 : 2.0;
    Comm_Port = 1;
    Transfer_Baud = 115200;
    Spectrogram_Flag = 0;
    // capture() leaves the opening to Open_Operation, whereas a single reader needs the port
    // opened here first and is skipped when that fails.
    if (input.reader == LinkReplyFuzzInput::Reader::WholeCapture) {
        capture();
    } else if (Comm_Control.open()) {
        Comm_Handle = Comm_Control.handle();
        listen(input.reader);
    }
    // Closed while the scripted line and its clock still exist; the handle is cleared so that the
    // next input can't use a stale one.
    Comm_Control.close();
    Comm_Handle = nullptr;
    Capture_State = CAPTURE_IDLE;
    return 0;
}
