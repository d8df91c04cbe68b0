/*
 * Walks the marked plot numbers and takes each through request, read, decode and delivery over the
 * one Comm_Control. The stages share element 0 of the public trace store, so a plot must be
 * delivered before the next one starts. An abort request is looked for between the stages and ends
 * the whole loop, while a plot that fails or is absent only moves it on to the next number.
 */
#include "PlotNumberLoop.h"

#include "CaptureDatabase.h"
#include "HeaderIdentity.h"
#include "PublicTraceDisplay.h"
#include "TraceDecoders.h"
#include "TraceReplies.h"
#include "frmCapTraceError.h"

#include <APIDeclares.h>
#include <CaptureState.h>
#include <LegacyTraceLayout.h>
#include <RequestSenders.h>

namespace {

constexpr int RequestsPerPlot = 10;
constexpr int PlotPauseMs = 100;
constexpr qint16 FamilyWithMarkers = 1;

// Delivered and Skipped both let the loop continue; only Abort stops it.
enum class PlotEnd
{
    Delivered,
    Skipped,
    Abort,
};

LinkResult requestPlot(const StoredCaptureRun& run, qint16 n)
{
    // A late byte of an earlier reply would shift this frame.
    Comm_Control.input();
    return run.road.request == TraceRequestCommand::LegacyB
        ? SerialComm::Request_Trace_Legacy_B(Comm_Control, n)
        : SerialComm::Request_Trace_Legacy(Comm_Control, n);
}

void deliverPlot(StoredCaptureRun& run, qint16 n)
{
    if (run.toDatabase) {
        if (CaptureDatabaseClient* database = KorvCapture::Capture_Database()) {
            database->Store_Plot(run.dbKey, QStringLiteral("Capture%1").arg(n));
        }
        return;
    }
    QByteArray noPayload;
    KorvCapture::Display_Public_Trace(QStringLiteral("Capture %1").arg(n), 1, noPayload, QString());
}

PlotEnd decodePlot(StoredCaptureRun& run, qint16 n, QByteArray& buffer)
{
    const DecodeOutcome decoded = KorvCapture::Decode_Legacy_Trace(run.family, buffer, Legacy_Layout);
    run.lastLinkResult = decoded ? LINK_OK : LINK_FAILED;
    if (Capture_Abort_Requested()) {
        return PlotEnd::Abort;
    }
    if (!decoded) {
        KorvCapture::Report_Plot_Failure(n);
        return PlotEnd::Skipped;
    }
    // Family 1 needs a second request for its markers. The outcome is kept in lastLinkResult, but
    // a failed marker read does not hold back the plot.
    if (run.family == FamilyWithMarkers) {
        APIDeclares::Wait_ms(PlotPauseMs);
        SerialComm::Request_Markers(Comm_Control, n);
        run.lastLinkResult = KorvCapture::Read_Marker_Reply(Comm_Control);
        if (Capture_Abort_Requested()) {
            return PlotEnd::Abort;
        }
    }
    KorvCapture::Set_Header_Identity(run.model, run.firmware, run.serial);
    deliverPlot(run, n);
    // Cleared only after delivery, so a plot that was skipped or given up earlier keeps its -1.
    run.selection[size_t(n)] = 0;
    return Capture_Abort_Requested() ? PlotEnd::Abort : PlotEnd::Delivered;
}

// Repeats the request after a failed read. A reply of LINK_NO_TRACE ends the plot at once without
// a report, whereas the tenth failure is reported.
PlotEnd capturePlot(StoredCaptureRun& run, qint16 n)
{
    run.setStatus(QStringLiteral("Capturing #%1").arg(n));
    QByteArray buffer;
    for (int attempt = 1;; ++attempt) {
        run.lastLinkResult = requestPlot(run, n);
        if (Capture_Abort_Requested()) {
            return PlotEnd::Abort;
        }
        // Done before every read, since the decoder fills only the fields its family and domain
        // have and would leave the rest from the previous plot.
        KorvCapture::Reset_Carried_Header_Fields();
        const LinkResult read = KorvCapture::Read_Trace_Reply_Bytes(Comm_Control, buffer);
        if (Capture_Abort_Requested()) {
            return PlotEnd::Abort;
        }
        if (read == LINK_OK) {
            return decodePlot(run, n, buffer);
        }
        if (read == LINK_NO_TRACE) {
            APIDeclares::Wait_ms(PlotPauseMs);
            return PlotEnd::Skipped;
        }
        run.setStatus(QStringLiteral("Retry %1 #%2").arg(attempt).arg(n));
        if (attempt >= RequestsPerPlot) {
            KorvCapture::Report_Plot_Failure(n);
            return PlotEnd::Skipped;
        }
    }
}

} // namespace

namespace KorvCapture {

CaptureStep Run_Plot_Number_Loop(StoredCaptureRun& run)
{
    Clear_Capture_Errors();
    // Starts at 1 because index 0 stands for no plot.
    for (size_t n = 1; n < run.selection.size(); ++n) {
        if (run.selection[n] == -1 && capturePlot(run, qint16(n)) == PlotEnd::Abort) {
            return CaptureStep::AbortEnd;
        }
    }
    return CaptureStep::NormalEnd;
}

} // namespace KorvCapture
