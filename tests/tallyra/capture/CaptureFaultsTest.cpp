/*
 * Runs captures against a simulated instrument that goes silent, sends garbage, holds a broken or
 * oddly named record or cannot be reached, and checks what still arrives in windows, files and
 * messages. Each test builds its config with stored(), puts its fault rules in before
 * startInstrument(), and arms selections, folders and aborts before the capture call, because that
 * call has run to its end when the expectations read the results. Many of them finish by comparing
 * the last commands with ReleaseCommands, so a failed capture must still let go of the instrument.
 */
#include "StoredCaptureFixture.h"

#include <QDir>

#include <CaptureState.h>
#include <DatReader.h>
#include <MessageBox.h>
#include <ProgramSettings.h>
#include <TraceStore.h>
#include <frmCapTraceError.h>

using sim::FaultKind;

namespace {

using CaptureFaults = StoredCaptureTest;

// A spectrum record of a C/I measurement naming linked trace n.
QByteArray carrierToInterference(const char* name, quint8 linked)
{
    QByteArray record = StoredCaptureTest::spectrum(name);
    // Record positions count from 1, so position 345 is index 344.
    record[345 - 1] = char(linked);
    record[346 - 1] = char(1);
    return record;
}

QStringList filesIn(const QString& folder)
{
    // Sorted by name, so that the result can be compared with a literal list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST_F(CaptureFaults, AbortWhileADecoderWaitsEndsWhereItStands)
{
    sim::SimConfig config
        = stored(23, "3.20", {returnLoss("One"), spectrum("Two", true), returnLoss("Three", "12:00:00")});
    // The second trace's 58 request gets no answer, and the abort below fires on that same
    // request, so it arrives while the decoder is still waiting for data.
    config.faults = {fault(0x58, 2, FaultKind::Silence)};
    startInstrument(config);
    abortWhenReceived(QByteArray("\x58\x02", 2));
    selectDays();
    captureToScreen();

    // Trace One was delivered before the abort and stays; the third trace must never be asked for.
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    EXPECT_FALSE(received(QStringLiteral("21 03")));
    const QStringList afterTheAbort = commandsFrom(QStringLiteral("58 02"));
    EXPECT_FALSE(afterTheAbort.contains(QStringLiteral("21 03")));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

TEST_F(CaptureFaults, GarbageReplyIsReportedAndNothingIsDelivered)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One")});
    // Both 21 and 11 for trace 1 answer garbage, so neither request yields a readable record.
    config.faults = {fault(0x21, 1, FaultKind::Garbage), fault(0x11, 1, FaultKind::Garbage)};
    for (sim::FaultRule& rule : config.faults) {
        rule.bytes = 300;
    }
    startInstrument(config);
    selectDays();
    captureToScreen();

    EXPECT_EQ(reportLines().value(0), QStringLiteral("Capture Trace #1 Failed  One"));
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

TEST_F(CaptureFaults, FramedRecordThatDoesNotDecodeIsReportedAndTheNextGoesOn)
{
    // The record holds a date, a time and a name but no measurement, so it fails to decode while
    // the report can still name it.
    RecordBytes cut(190);
    cut.text(21, "01/15/2024").text(31, "09:00:00").text(39, "Cut           ");
    startInstrument(stored(23, "3.20", {cut.bytes(), returnLoss("Whole")}));
    selectDays();
    captureToScreen();

    EXPECT_EQ(reportLines(), QStringList {QStringLiteral("Capture Trace #1 Failed  Cut")});
    const QList<TraceWindow*> windows = openWindows(WindowKind::NewPEGraph);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Whole"));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

TEST_F(CaptureFaults, MissingLinkedTraceEndsTheCaptureWithNeitherTraceDelivered)
{
    // The first record links to trace 9, but the instrument stores only two.
    startInstrument(
        stored(23, "3.20", {carrierToInterference("Carrier", 9), returnLoss("Next", "12:00:00")}));
    selectDays();
    captureToScreen();

    ASSERT_FALSE(user.messages().isEmpty());
    const ui::ShownMessage& shown = user.messages().last();
    EXPECT_EQ(shown.text, QStringLiteral("No valid trace found!"));
    EXPECT_EQ(shown.title, QStringLiteral("C/I trace Capture error"));
    EXPECT_EQ(shown.icon, ui::vbCritical);
    EXPECT_TRUE(received(QStringLiteral("21 09")));
    // Unlike a record that does not decode, a missing link ends the whole capture, so trace 2 is
    // never requested.
    EXPECT_FALSE(received(QStringLiteral("21 02")));
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

TEST_F(CaptureFaults, LinkedPairGoesIntoOneFile)
{
    startInstrument(stored(23, "3.20", {carrierToInterference("Carrier", 2), spectrum("Interference")}));
    // Only the first entry is ticked (index 0 is trace 1); trace 2 must come along through the
    // link and share the file.
    selectTraces({0});
    user.queueFolder(folder.path());
    captureToDatFiles();

    ASSERT_EQ(filesIn(folder.path()), QStringList {QStringLiteral("Carrier.dat")});
    // Clears the shared headers, so that the values checked below come from the file and not from
    // the capture.
    App_Main::ResetPublicHeader();
    ASSERT_EQ(File_IO::Read_Dat_File(folder.filePath(QStringLiteral("Carrier.dat"))), 1);
    EXPECT_EQ(Public_Trace_Header[0].TraceCount, 2);
    EXPECT_EQ(Public_Trace_Header[1].NumPoints, 401);
}

TEST_F(CaptureFaults, NamesFromTheInstrumentStayInTheFolderAndNeverReplaceAFile)
{
    // Two traces share one name with path parts in it: "../A/B" is stored as "_A_B", and the
    // second gets "(1)" instead of overwriting the first.
    startInstrument(stored(23, "3.20", {returnLoss("../A/B"), returnLoss("../A/B", "11:00:00")}));
    selectDays();
    // The trailing blanks must not lead to a different folder.
    user.queueFolder(folder.path() + QStringLiteral("  "));
    captureToDatFiles();

    EXPECT_EQ(
        filesIn(folder.path()), (QStringList {QStringLiteral("_A_B(1).dat"), QStringLiteral("_A_B.dat")}));
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/..")).entryList({QStringLiteral("*.dat")}).isEmpty());
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Saving Process Completed!"));
    EXPECT_EQ(user.folderRequests().size(), 1);
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

TEST_F(CaptureFaults, CancelledFolderPickerWritesNothing)
{
    startInstrument(stored(23, "3.20", {returnLoss("One"), returnLoss("Two", "11:00:00")}));
    selectDays();
    // A null folder stands for a cancelled picker.
    user.queueFolder(QString());
    captureToDatFiles();

    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
    for (const ui::ShownMessage& shown : user.messages()) {
        EXPECT_NE(shown.text, QStringLiteral("Saving Process Completed!"));
    }
    EXPECT_FALSE(received(QStringLiteral("21 02")));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

TEST_F(CaptureFaults, UnopenablePortStopsBeforeTheInstrument)
{
    startInstrument(stored(23, "3.20", {returnLoss("One")}));
    // Set after the simulator has started, so an empty command list shows that the port check came
    // first.
    Comm_Port = 0;
    captureToScreen();
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text,
        QStringLiteral("Plot Capture cannot continue.\rPlease check your COM port settings."));
    EXPECT_TRUE(commands().isEmpty());
    expectIdleEnd();
}

TEST_F(CaptureFaults, SilentDirectoryEndsWithTheSerialError)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One")});
    // No trace number is given here, because the request for the list carries none.
    config.faults = {fault(0x18, std::nullopt, FaultKind::Silence)};
    startInstrument(config);
    captureToScreen();
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(
        user.messages().last().text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

TEST_F(CaptureFaults, ClosingTheMainWindowWhileTheListIsReadAbortsAndCloses)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One")});
    config.faults = {fault(0x18, std::nullopt, FaultKind::Silence)};
    startInstrument(config);
    // The extra flag closes the main window too, so below it may already be deleted.
    abortWhenReceived(QByteArray("\x18", 1), true);
    captureToScreen();
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    EXPECT_TRUE(main.isNull() || main->hasEnded());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}
