#include "StoredTraceLoop.h"

#include "CaptureDelivery.h"
#include "CaptureFamilies.h"
#include "CaptureGlobals.h"
#include "HeaderIdentity.h"
#include "TraceKindDecode.h"
#include "TraceReplies.h"
#include "frmCapTraceError.h"

#include <CaptureState.h>
#include <PortTransport.h>
#include <RequestSenders.h>
#include <TraceStore.h>

namespace {

constexpr qint16 T1Mode = 113;
constexpr int RetriesPerTrace = 3;
constexpr int ReadTraceMark = 4;
constexpr int LateAttempts = 3;

// The slot's requests and reader: an auto-saved spectrogram has its own (for its retries too);
// the newer families request with 21, the others with 11, and every retry uses 11.
class SlotTransfer
{
public:
    SlotTransfer(const StoredCaptureRun& run, qint16 n)
        : n_(n)
        , spectrogram_((*run.entries)[size_t(n)].Mode == AutoSaveSpectrogramMode
              && KorvCapture::May_Keep_AutoSaves(run.family, run.firmware))
        , newer_(run.road.request == TraceRequestCommand::Current)
    {
    }

    void request() const
    {
        if (spectrogram_) {
            requestSpectrogram();
        } else if (newer_) {
            SerialComm::Request_Trace(Comm_Control, n_);
        } else {
            SerialComm::Request_Trace_Legacy(Comm_Control, n_);
        }
    }

    void requestRetry() const
    {
        if (spectrogram_) {
            requestSpectrogram();
        } else {
            SerialComm::Request_Trace_Legacy(Comm_Control, n_);
        }
    }

    LinkResult read(QByteArray& payload) const
    {
        return spectrogram_ ? KorvCapture::Read_Spectrogram_Reply(Comm_Control, payload)
                            : KorvCapture::Read_Trace_Reply(Comm_Control, payload);
    }

private:
    void requestSpectrogram() const { SerialComm::Request_AutoSave_Trace(Comm_Control, n_); }

    qint16 n_;
    bool spectrogram_;
    bool newer_;
};

// The kind byte of a reply read into the capture globals (an empty payload keeps the last).
void noteKind(StoredCaptureRun& run, qint16 n, const QByteArray& payload)
{
    int mode = int(Captured_Trace_Mode);
    if (!payload.isEmpty()) {
        mode = payload.size() >= KorvCapture::ModeBytePosition
            ? quint8(payload[KorvCapture::ModeBytePosition - 1])
            : 0;
    }
    Captured_Mode_Special = KorvCapture::Is_Special_Cable_Kind(run.family, mode) ? 1 : 0;
    if (mode == 96 && KorvCapture::Stores_T1_Under_96(run.family)) {
        mode = T1Mode;
        (*run.entries)[size_t(n)].Mode = T1Mode;
    }
    Captured_Trace_Mode = mode;
}

class TraceLoop
{
public:
    explicit TraceLoop(StoredCaptureRun& run)
        : run_(run)
    {
    }

    CaptureStep run()
    {
        KorvCapture::Clear_Capture_Errors();
        for (size_t i = 1; i < run_.selection.size(); ++i) {
            if (run_.selection[i] == -1) {
                finalN_ = qint16(i);
            }
        }
        for (size_t i = 1; i < run_.selection.size(); ++i) {
            if (run_.selection[i] != -1) {
                continue;
            }
            lastN_ = qint16(i);
            const CaptureStep step = captureSlot(lastN_);
            if (step != CaptureStep::Continue && step != CaptureStep::NotDelivered) {
                return step;
            }
        }
        run_.setStatus(QStringLiteral("Plot Capture Completed!"));
        if (lastN_ > 0 && retry_ < LateAttempts) {
            return lateAttempts(lastN_);
        }
        return CaptureStep::NormalEnd;
    }

private:
    CaptureStep captureSlot(qint16 n)
    {
        if (run_.destination() == CaptureDestination::DatFiles && !run_.folderChosen) {
            run_.setStatus(QStringLiteral("Capturing Trace "));
        }
        Capture_Trace_Number = n;
        Capture_Trace_Number_2 = n;
        retry_ = 0;
        const SlotTransfer transfer(run_, n);
        send(transfer, Request::First);
        for (;;) {
            if (Capture_Abort_Requested()) {
                return CaptureStep::AbortEnd;
            }
            QByteArray payload;
            const LinkResult read = readSent(transfer, payload);
            if (Capture_Abort_Requested()) {
                return CaptureStep::AbortEnd;
            }
            noteKind(run_, n, payload);
            if (read == LINK_OK) {
                retry_ = ReadTraceMark;
                return decodeAndDeliver(n, payload, false);
            }
            ++retry_;
            if (retry_ > RetriesPerTrace) {
                retry_ = 0;
                // The last trace still has its late attempts: a trace they bring is no failure, so
                // its line waits for them.
                if (n != finalN_) {
                    KorvCapture::Report_Stored_Trace_Failure(n, title(n));
                }
                run_.setStatus(QStringLiteral("Retry failed, capture next #%1").arg(n));
                // Its reply is drained before the next request, or read by the late attempts.
                send(transfer, Request::First);
                replyAbandoned_ = true;
                return CaptureStep::Continue;
            }
            run_.setStatus(QStringLiteral("Retry %1 #%2").arg(retry_).arg(n));
            send(transfer, Request::Retry);
        }
    }

    enum class Request
    {
        First,
        Retry
    };

    // After a read that failed, its reply may still be coming: read after the next request, it
    // would be taken for that one's. The line is drained first, and while it does not become
    // quiet nothing is requested.
    void send(const SlotTransfer& transfer, Request request)
    {
        requested_ = !replyAbandoned_ || KorvCapture::Drain_Abandoned_Reply(Comm_Control);
        if (!requested_) {
            return;
        }
        replyAbandoned_ = false;
        request == Request::Retry ? transfer.requestRetry() : transfer.request();
    }

    // A read with nothing requested times out at once; one that fails leaves its reply behind.
    LinkResult readSent(const SlotTransfer& transfer, QByteArray& payload)
    {
        const LinkResult read = requested_ ? transfer.read(payload) : LINK_TIMEOUT;
        replyAbandoned_ = read != LINK_OK;
        return read;
    }

    CaptureStep lateAttempts(qint16 n)
    {
        const SlotTransfer transfer(run_, n);
        for (;;) {
            QByteArray payload;
            const LinkResult read = readSent(transfer, payload);
            if (Capture_Abort_Requested()) {
                return abortLateAttempts(n);
            }
            if (read == LINK_OK) {
                noteKind(run_, n, payload);
                const CaptureStep step = decodeAndDeliver(n, payload, true);
                return step == CaptureStep::Continue || step == CaptureStep::NotDelivered
                    ? CaptureStep::NormalEnd
                    : step;
            }
            ++retry_;
            if (retry_ >= LateAttempts) {
                // The line of its first reads, then the line of the late ones.
                KorvCapture::Report_Stored_Trace_Failure(n, title(n));
                KorvCapture::Report_Stored_Trace_Failure(n, title(n));
                return CaptureStep::NormalEnd;
            }
            run_.setStatus(QStringLiteral("Retry %1 #%2").arg(retry_).arg(n));
            send(transfer, Request::First);
            if (Capture_Abort_Requested()) {
                return abortLateAttempts(n);
            }
        }
    }

    // An abort ends the late attempts with the line the trace's first reads earned.
    CaptureStep abortLateAttempts(qint16 n)
    {
        KorvCapture::Report_Stored_Trace_Failure(n, title(n));
        return CaptureStep::AbortEnd;
    }

    CaptureStep decodeAndDeliver(qint16 n, QByteArray& payload, bool late)
    {
        const qint16 mode = (*run_.entries)[size_t(n)].Mode;
        // An unused slot would open as a spectrogram of the zero date at the bottom of the scale.
        if (mode == AutoSaveSpectrogramMode && !KorvCapture::Holds_AutoSaved_Spectrogram(payload)) {
            KorvCapture::Report_Stored_Trace_Failure(n, title(n));
            return CaptureStep::NotDelivered;
        }
        KorvCapture::Reset_Carried_Header_Fields();
        const DecodeOutcome decoded = late ? KorvCapture::Decode_Late_Trace(run_, mode, payload)
                                           : KorvCapture::Decode_Stored_Trace(run_, mode, payload);
        if (Capture_Abort_Requested()) {
            return CaptureStep::AbortEnd;
        }
        if (!decoded) {
            // A late trace that is not delivered keeps the line its first reads earned.
            if (late) {
                KorvCapture::Report_Stored_Trace_Failure(n, title(n));
            }
            KorvCapture::Report_Stored_Trace_Failure(n, title(n));
            return CaptureStep::NotDelivered;
        }
        announce();
        KorvCapture::Set_Header_Identity(run_.model, run_.firmware, run_.serial);
        // The reading window already shows a late power-meter trace: a control window beside it
        // would show the same trace a second time.
        if (late && run_.destination() == CaptureDestination::Screen
            && KorvCapture::Shown_In_Reading_Window(mode)) {
            return CaptureStep::Continue;
        }
        return KorvCapture::Deliver_Stored_Trace(run_, n, payload, late ? QString() : title(n));
    }

    void announce()
    {
        if (run_.destination() != CaptureDestination::DatFiles) {
            run_.setStatus(QStringLiteral("Capturing  ") + Public_Trace_Header[0].SubTitle);
        } else if (run_.status == QLatin1String("Capturing Trace ")) {
            run_.setStatus(QStringLiteral("A folder needs to be selected to save the .dat files"));
        }
    }

    QString title(qint16 n) const { return (*run_.entries)[size_t(n)].Title; }

    StoredCaptureRun& run_;
    qint16 finalN_ = 0; // the last selected trace
    qint16 lastN_ = 0;
    int retry_ = 0;
    bool requested_ = false; // the last request went out
    bool replyAbandoned_ = false; // a reply was asked for and not read whole
};

} // namespace

namespace KorvCapture {

CaptureStep Run_Stored_Trace_Loop(StoredCaptureRun& run)
{
    return TraceLoop(run).run();
}

} // namespace KorvCapture
