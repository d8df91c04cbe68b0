/*
 * Hands a decoded trace to a window, the database or a file, as the run's destination says.
 * Deliver_Stored_Trace picks the path, and a path that finds a linked interference trace named in
 * public trace 0 has it fetched and decoded before anything is shown or written. The paths work on
 * global state, above all the two public trace headers, so the main trace must already be decoded
 * into trace 0 when delivery starts. A CaptureStep travels back up, and a path stops at once when
 * the linked fetch returns anything but Continue.
 */
#include "CaptureDelivery.h"

#include "CaptureDatabase.h"
#include "CaptureFamilies.h"
#include "CaptureGlobals.h"
#include "DatFileNames.h"
#include "PlotKindFiles.h"
#include "PublicTraceDisplay.h"
#include "SafeFileName.h"
#include "TraceDecoders.h"
#include "TraceReplies.h"
#include "frmCapTraceError.h"

#include <APIDeclares.h>
#include <CaptureState.h>
#include <DatWriter.h>
#include <FileDialog.h>
#include <MessageBox.h>
#include <RequestSenders.h>
#include <SaTraceLayout.h>
#include <TraceStore.h>

namespace {

constexpr qint16 SpectrumMeasMode = 9;
constexpr qint16 PowerMeterMeasMode = 64;
constexpr qint16 StoredLinkedPoints = 401;
constexpr int ScreenLinkPauseMs = 300;
constexpr int PowerMeterRefusalPauseMs = 45;

// For the screen the trace must also be in mode 9; the stored destinations link on the other
// conditions alone.
bool hasLinkedTrace(CaptureDestination destination)
{
    const TraceHeader& h = Public_Trace_Header[0];
    return h.LinkedTraceNumber != 0 && h.CIMeasurement == 1.0
        && KorvCapture::May_Link_Interference_Trace(h.InstrumentFamily, h.FirmwareVersion.trimmed())
        && (destination != CaptureDestination::Screen || h.MeasMode == SpectrumMeasMode);
}

// Fetches and decodes the interference trace a C/I trace names as public trace 1.
CaptureStep captureLinkedTrace(StoredCaptureRun& run, qint16 n, QByteArray& payload)
{
    const CaptureDestination destination = run.destination();
    const bool stored = destination != CaptureDestination::Screen;
    Captured_Interference_Type = Interference_Type;
    // Kept because the linked trace's name is read from public trace 0 after the decode; that name
    // then moves to trace 1 and this one is put back.
    const QString firstName = Public_Trace_Header[0].Designator;
    // Marks the request and decode as belonging to the linked trace; it is set back to 0 on every
    // way out from here.
    Linked_Trace_Capture = 1.0;
    if (!stored) {
        APIDeclares::Wait_ms(ScreenLinkPauseMs);
    }
    SerialComm::Request_Trace(Comm_Control, qint16(Public_Trace_Header[0].LinkedTraceNumber));
    KorvCapture::Read_Trace_Reply(Comm_Control, payload);
    // Tested before the empty payload, so an abort ends the capture without the message box.
    if (Capture_Abort_Requested()) {
        Linked_Trace_Capture = 0.0;
        return CaptureStep::AbortEnd;
    }
    if (payload.isEmpty()) {
        Linked_Trace_Capture = 0.0;
        ui::MsgBox(QStringLiteral("No valid trace found!"), ui::vbCritical,
            QStringLiteral("C/I trace Capture error"));
        return CaptureStep::AbortEnd;
    }
    KorvCapture::Set_SA_Layout(run.family, SA_Layout, run.firmware);
    Capture_Mode_Tag.clear();
    if (stored) {
        Public_Trace_Header[0].TraceCount = 2;
    }
    const DecodeOutcome decoded = KorvCapture::Decode_SA_Trace(run.family, payload, SA_Layout);
    Linked_Trace_Capture = 0.0;
    if (Capture_Abort_Requested()) {
        return CaptureStep::AbortEnd;
    }
    // Unlike a missing reply, a failed decode gives NotDelivered and not AbortEnd.
    if (!decoded) {
        KorvCapture::Report_Stored_Trace_Failure(n, (*run.entries)[size_t(n)].Title);
        return CaptureStep::NotDelivered;
    }
    TraceHeader& first = Public_Trace_Header[0];
    TraceHeader& linked = Public_Trace_Header[1];
    linked.Designator = first.Designator;
    linked.SubTitle = first.Designator;
    first.Designator = firstName;
    first.SubTitle = firstName;
    if (stored) {
        linked.NumPoints = StoredLinkedPoints;
        payload.clear();
        first.TraceCount = 2;
    }
    // The first trace's Interference_Type was saved before the request; the value read now, after
    // the decode, is kept for the linked one.
    Captured_Interference_Type_2 = Interference_Type;
    return CaptureStep::Continue;
}

CaptureStep deliverToDatabase(StoredCaptureRun& run, qint16 n, QByteArray& payload)
{
    run.setStatus(QStringLiteral("Capturing  ") + Public_Trace_Header[0].Designator);
    // A power meter trace is not stored, yet Continue is returned so that the run can go on.
    if (Public_Trace_Header[0].MeasMode == PowerMeterMeasMode) {
        run.setStatus(QStringLiteral("Power Meter Mode is not Supported  "));
        APIDeclares::Wait_ms(PowerMeterRefusalPauseMs);
        return CaptureStep::Continue;
    }
    if (hasLinkedTrace(CaptureDestination::Database)) {
        if (const CaptureStep linked = captureLinkedTrace(run, n, payload); linked != CaptureStep::Continue) {
            return linked;
        }
    }
    if (CaptureDatabaseClient* database = KorvCapture::Capture_Database()) {
        database->Store_Plot(run.dbKey, QStringLiteral("Capture%1").arg(n));
    }
    return CaptureStep::Continue;
}

CaptureStep deliverToDatFile(StoredCaptureRun& run, qint16 n, QByteArray& payload)
{
    if (hasLinkedTrace(CaptureDestination::DatFiles)) {
        if (const CaptureStep linked = captureLinkedTrace(run, n, payload); linked != CaptureStep::Continue) {
            return linked;
        }
    }
    if (!run.folderChosen) {
        const QString chosen = ui::ShowFolder({run.folder, QString()});
        if (chosen.isEmpty()) {
            return CaptureStep::QuietEnd;
        }
        QString folder = chosen;
        // Trailing spaces go and a closing slash is ensured, so "/data/caps " becomes
        // "/data/caps/".
        while (folder.endsWith(QLatin1Char(' '))) {
            folder.chop(1);
        }
        run.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        run.folderChosen = true;
    }
    TraceHeader& h = Public_Trace_Header[0];
    bool saved = false;
    // The list entry's Mode, not the decoded header, decides between a plot-kind file and a .dat
    // file.
    if (const KorvCapture::PlotKindFile* kind = KorvCapture::plotKindFileOf((*run.entries)[size_t(n)].Mode)) {
        // The designator already ends with the kind's extension.
        const QString name = h.Designator.endsWith(kind->extension, Qt::CaseInsensitive)
            ? h.Designator.chopped(kind->extension.size())
            : h.Designator;
        const QString path = KorvCapture::Free_File_Path(
            run.folder, KorvCapture::Safe_File_Base_Name(name), kind->extension, h.Designator);
        run.setStatus(QStringLiteral("Saving trace  ") + h.Designator);
        saved = KorvCapture::Save_Plot_Kind_File(*kind, payload, path);
        if (!saved)
            ui::MsgBox(QStringLiteral("Error saving file: ") + path);
    } else {
        const QString extension = QStringLiteral(".dat");
        const QString path = KorvCapture::Free_File_Path(
            run.folder, KorvCapture::Safe_File_Base_Name(h.Designator), extension, h.Designator);
        run.setStatus(QStringLiteral("Saving trace  ") + h.Designator + QStringLiteral(".dat "));
        saved = File_IO::Write_Dat_File(path) == 1;
    }
    // The end of the capture says how many files are missing.
    ++run.filesToWrite;
    // filesToWrite already includes this attempt; a cancelled folder choice returned earlier and
    // counts in neither total.
    if (!saved)
        ++run.filesNotWritten;
    // Cleared only now, since a plot-kind file is written from the payload and both branches name
    // their file after the designator.
    payload.clear();
    h.Designator.clear();
    h.SubTitle.clear();
    return CaptureStep::Continue;
}

CaptureStep deliverToScreen(StoredCaptureRun& run, qint16 n, QByteArray& payload, const QString& name)
{
    QString shownName = name;
    if (hasLinkedTrace(CaptureDestination::Screen)) {
        if (const CaptureStep linked = captureLinkedTrace(run, n, payload); linked != CaptureStep::Continue) {
            return linked;
        }
        // With a linked trace the given name is dropped, so the window takes its "Capture n"
        // caption.
        shownName.clear();
    }
    KorvCapture::Display_Public_Trace(QStringLiteral("Capture %1").arg(n), 1, payload, shownName);
    payload.clear();
    return CaptureStep::Continue;
}

} // namespace

namespace KorvCapture {

CaptureStep Deliver_Stored_Trace(StoredCaptureRun& run, qint16 n, QByteArray& payload, const QString& name)
{
    CaptureStep step = CaptureStep::Continue;
    switch (run.destination()) {
    case CaptureDestination::Database:
        step = deliverToDatabase(run, n, payload);
        break;
    case CaptureDestination::DatFiles:
        step = deliverToDatFile(run, n, payload);
        break;
    case CaptureDestination::Screen:
        step = deliverToScreen(run, n, payload, name);
        break;
    }
    // An abort request replaces only Continue; NotDelivered and the ending steps are passed on
    // unchanged.
    if (step == CaptureStep::Continue && Capture_Abort_Requested()) {
        return CaptureStep::AbortEnd;
    }
    return step;
}

} // namespace KorvCapture
