/*
 * Runs whole stored-plot captures against the simulated instrument and checks the commands it
 * received, the windows that opened, the error lines and the messages. A test builds a simulator
 * configuration, with faults where it needs them, starts the instrument, queues the answer to the
 * dialog and only then calls the capture. That order matters because the dialog comes up inside
 * the capture call, which returns when the capture has ended. The checks then read what the run
 * left behind: the command log, the error window and globals such as Transfer_Baud and
 * Public_Trace_Header.
 */
#include "StoredCaptureFixture.h"

#include <QDir>

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <PlotPropsCommands.h>
#include <PrintCommands.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <TraceReplies.h>
#include <TraceStore.h>
#include <frmCapTrace.h>
#include <frmCapTraceError.h>
#include <frmGraphProp.h>
#include <frmNewPEGraph.h>
#include <frmPlotInfo.h>

using sim::FaultKind;

namespace {

using StoredCapture = StoredCaptureTest;

} // namespace

// The support value 1100 makes the capture ask for the auto-save slots (A7 24) before the stored
// directory (18). No slot is filled here, so only the two stored traces are requested.
TEST_F(StoredCapture, AutoSaveInstrumentListsItsSlotsThenReleasesTheInstrument)
{
    sim::SimConfig config = stored(23, "1.81", {returnLoss("Feeder A"), returnLoss("Feeder B", "11:00:00")});
    config.autosaveSupport = 1100;
    startInstrument(config);
    selectDays();
    captureToScreen();

    // The whole log is compared, so the order counts: identification, the speed switch C5 04, the
    // auto-save query D9, both lists, one 21 request per trace, then the release that returns the
    // speed with C5 00.
    EXPECT_EQ(commands(),
        (QStringList {"45", "DD", "C5 04", "D9", "A7 24", "18", "21 01", "21 02", "C5 00", "13 00", "FF"}));
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 2);
    EXPECT_TRUE(reportLines().isEmpty());
    expectIdleEnd();
    EXPECT_EQ(Public_Trace_Header[0].OperatorName, QStringLiteral("-"));
}

// A filled slot is read with A7 25 and its slot number. A retry repeats that same command, unlike
// a stored trace, whose retries change from 21 to 11.
TEST_F(StoredCapture, AutoSavedSpectrogramIsFetchedFromItsSlotAndRetriedThere)
{
    sim::SimConfig config = stored(23, "1.81", {returnLoss("Feeder A")});
    withAutoSavedSpectrogram(config, 2);
    // Only the first A7 answer for slot 2 is held back (skip 0, count 1), so the second request
    // succeeds and exactly one retry is seen.
    config.faults = {fault(0xA7, 2, FaultKind::Silence, 0, 1)};
    startInstrument(config);
    // The day lists the slot first (09:00:00), then the stored trace.
    selectTraces({0});
    captureToScreen();

    EXPECT_EQ(commandsFrom(QStringLiteral("A7 25")),
        (QStringList {"A7 25 02", "A7 25 02", "C5 00", "13 00", "FF"}));
    // Slots are numbered from 500 in status texts, so slot 2 appears as 500 + 2 = 502 and cannot
    // be confused with stored trace 2.
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry 1 #502")));
    RecordingTraceView* window = onlyRecording(WindowKind::SpectroGraph);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->payload.size(), KorvCapture::SpectrogramReplySize);
    EXPECT_EQ(Spectrogram_Flag, 0.0);
}

// The value returned for D9 decides whether the slots are listed, and the firmware decides whether
// D9 is sent at all. The stored directory is read in every case.
TEST_F(StoredCapture, TheAutoSaveAnswerChoosesTheList)
{
    struct Case
    {
        const char* firmware;
        std::optional<quint16> value;
        bool query;
        bool autoSaveList;
    };
    // The values sit in neighbouring pairs around two borders: 600 lists the slots and 601 does
    // not, 1300 does not and 1301 does. Without a value the slots are not listed, and firmware
    // 1.16 is not even asked.
    for (const Case& c : {Case {"1.81", 1300, true, false}, Case {"1.81", 600, true, true},
             Case {"1.81", 601, true, false}, Case {"1.81", 1301, true, true},
             Case {"1.81", std::nullopt, true, false}, Case {"1.16", 0, false, false}}) {
        sim::SimConfig config = stored(23, c.firmware, {returnLoss("Feeder A")});
        config.autosaveSupport = c.value;
        // Each case needs its own start: the last one expects no D9 although earlier cases sent
        // it, which holds only with a fresh command log.
        startInstrument(config);
        selectDays();
        captureToScreen();
        EXPECT_EQ(received(QStringLiteral("D9")), c.query) << c.firmware;
        EXPECT_EQ(received(QStringLiteral("A7 24")), c.autoSaveList) << c.value.value_or(0);
        EXPECT_TRUE(received(QStringLiteral("18")));
        EXPECT_EQ(lastCommands(), ReleaseCommands);
    }
}

// The family can override the user's speed setting and writes the result back to Transfer_Baud.
// Family 6 brings 115200 down to 56000 and family 12 raises 9600 to 115200, while the settings
// given to families 10 and 7 are kept.
TEST_F(StoredCapture, TheFamilyChoosesTheSpeed)
{
    struct Case
    {
        quint16 family;
        qint32 setting;
        const char* speedCommand;
        qint32 settingAfter;
    };
    for (const Case& c : {Case {10, 19200, "C5 01", 19200}, Case {6, 115200, "C5 03", 56000},
             Case {7, 38400, "C5 02", 38400}, Case {12, 9600, "C5 04", 115200}}) {
        // Set anew for each case, because the capture before it may have changed the global.
        Transfer_Baud = c.setting;
        startInstrument(stored(c.family, "2.00", {returnLoss("Feeder A")}));
        selectDays();
        captureToScreen();
        // The first C5 command is the switch up; the later C5 00 belongs to the release. value(0)
        // gives an empty string when no C5 was sent, so the check fails instead of reading past
        // the list.
        EXPECT_EQ(commandsFrom(QStringLiteral("C5")).value(0), QLatin1String(c.speedCommand)) << c.family;
        EXPECT_EQ(Transfer_Baud, c.settingAfter) << c.family;
        EXPECT_EQ(lastCommands(), ReleaseCommands) << c.family;
    }
}

// This road has no directory: the user types plot numbers and each is requested with 35. As the
// speed is never switched, the release is only 13 00 and FF, and lastCommands() would not match
// ReleaseCommands.
TEST_F(StoredCapture, OldestFamilyAsksForPlotNumbersAndStaysAt9600)
{
    const QByteArray legacy = decoderfixtures::recordOf(decoderfixtures::Kind::Legacy);
    // Plot 5 is not in the instrument: skipped without a report.
    startInstrument(stored(4, "5.10", {returnLoss("One"), legacy}));
    // Has to be queued before the capture, since the modal dialog blocks the capture call until
    // something answers it.
    storedui::whenShown<frmCapTrace>([](frmCapTrace& dialog) {
        storedui::typeText(dialog.txtTraces, QStringLiteral("2,5"));
        storedui::click(dialog.cmdOK);
    });
    captureToScreen();
    // Both typed numbers are requested. Plot 5 brings neither a window nor an error line, so one
    // window is expected from two requests.
    EXPECT_EQ(commandsFrom(QStringLiteral("35")), (QStringList {"35 02", "35 05", "13 00", "FF"}));
    EXPECT_TRUE(commandsFrom(QStringLiteral("C5")).isEmpty());
    EXPECT_TRUE(reportLines().isEmpty());
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    expectIdleEnd();
}

// The first read uses 21 and the retries use 11. With one silent 21 and two silent 11s, the third
// retry, which is the fourth read, brings the trace.
TEST_F(StoredCapture, TraceAnsweredAtTheFourthReadIsCapturedWithoutAReport)
{
    QList<QByteArray> records;
    for (int n = 1; n <= 7; ++n) {
        // The byte arrays behind constData() live only until the end of this statement, so the
        // pointers must not be stored for later use. For n = 3 the record is named "Trace 3" with
        // the time 10:03:00.
        records << returnLoss(QStringLiteral("Trace %1").arg(n).toLatin1().constData(),
            QStringLiteral("10:%1:00").arg(n, 2, 10, QLatin1Char('0')).toLatin1().constData());
    }
    sim::SimConfig config = stored(23, "3.20", records);
    config.faults = {fault(0x21, 7, FaultKind::Silence, 0, 1), fault(0x11, 7, FaultKind::Silence, 0, 2)};
    startInstrument(config);
    // Tree nodes count from 0 and traces from 1, so node 6 is trace 7.
    selectTraces({6});
    captureToScreen();

    EXPECT_EQ(commandsFrom(QStringLiteral("21")),
        (QStringList {"21 07", "11 07", "11 07", "11 07", "C5 00", "13 00", "FF"}));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry 3 #7")));
    EXPECT_TRUE(reportLines().isEmpty());
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
}

// The failing trace stands in the middle, so the test shows both that its failure is reported and
// that the capture goes on to trace 3.
TEST_F(StoredCapture, TraceNeverAnsweredIsReportedAndTheNextIsCaptured)
{
    sim::SimConfig config = stored(
        23, "3.20", {returnLoss("One"), returnLoss("Two", "11:00:00"), returnLoss("Three", "12:00:00")});
    // Both commands have to be silenced, because a fault on 21 alone would let the first retry
    // with 11 succeed.
    config.faults = {fault(0x21, 2, FaultKind::Silence), fault(0x11, 2, FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    // One line only: a trace followed by another is not asked for again after its report, unlike
    // the last trace of a selection.
    EXPECT_EQ(reportLines(), QStringList {QStringLiteral("Capture Trace #2 Failed  Two")});
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry failed, capture next #2")));
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 2);
    EXPECT_TRUE(received(QStringLiteral("21 03")));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

// The power meter stands between two supported traces, to show that refusing it does not end the
// capture.
TEST_F(StoredCapture, DatabaseStoresEachTraceAndRefusesPowerMeters)
{
    startInstrument(
        stored(23, "3.20", {returnLoss("One"), powerMeter("Meter"), returnLoss("Three", "13:00:00")}));
    selectDays();
    captureToDatabase();

    // The stored names keep the trace's own number, so the refused second trace leaves a gap and
    // Capture3 follows Capture1.
    EXPECT_EQ(database.stored, (QStringList {"db1:Capture1", "db1:Capture3"}));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Power Meter Mode is not Supported  ")));
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

// An empty selection is found only after the directory was read at the switched speed, so the full
// release is still due although no trace was requested.
TEST_F(StoredCapture, NothingSelectedSaysSoAndReleasesTheInstrument)
{
    startInstrument(stored(23, "3.20", {returnLoss("One")}));
    selectTraces({});
    captureToScreen();
    // Stops the test here when no message came, since last() must not be called on an empty list.
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral(" No traces selected!"));
    EXPECT_FALSE(received(QStringLiteral("21 01")));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

using CaptureErrorLinesAsWritten = StoredCaptureTest;

// A silent trace, a missing one and an auto-saved spectrogram that stays silent through its late
// attempts too: the directory road's lines, each slot under its own number.
TEST_F(CaptureErrorLinesAsWritten, EachFailedTraceGetsTheLineOfItsNumberAndTitle)
{
    sim::SimConfig config = stored(23, "1.81", {returnLoss("One"), returnLoss("Two", "11:00:00")});
    withAutoSavedSpectrogram(config, 0);
    // Each trace is faulted under every command that may ask for it. Slot 0 needs three rules: A7
    // with its slot number, and 11 and 21 with its trace number 500.
    config.faults = {fault(0x21, 1, FaultKind::Silence), fault(0x11, 1, FaultKind::Silence),
        fault(0x21, 2, FaultKind::NoTrace), fault(0x11, 2, FaultKind::NoTrace),
        fault(0xA7, 0, FaultKind::Silence), fault(0x11, 500, FaultKind::Silence),
        fault(0x21, 500, FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    // The last trace is listed after its first reads and again after the late ones.
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(),
        QStringLiteral("Capture Trace #1 Failed  One\n"
                       "Capture Trace #2 Failed  Two\n"
                       "Capture Trace #500 Failed  Auto Save 0\n"
                       "Capture Trace #500 Failed  Auto Save 0"));
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    // save() does not create folders and its result is not checked, so the folder has to exist
    // first. The picture is kept for viewing; the test's verdict does not depend on it.
    QDir().mkpath(testsupport::artifactsDir());
    CapTraceErrorWindow().grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("capture-error-lines.png")));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

// The last trace gets another round of requests after its failure was reported. When that round
// fails too, a second line with the same text is added.
TEST_F(CaptureErrorLinesAsWritten, TheLastTraceSilentThroughItsLateReadsTooIsListedTwice)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One"), returnLoss("Two", "11:00:00")});
    config.faults = {fault(0x21, 2, FaultKind::Silence), fault(0x11, 2, FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(),
        QStringLiteral("Capture Trace #2 Failed  Two\nCapture Trace #2 Failed  Two"));
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

// The rule for 11 has no limit while the one for 21 covers a single answer, so the trace can
// arrive only through a second 21 sent in the late round.
TEST_F(CaptureErrorLinesAsWritten, TheLastTraceAnsweringAfterItsReportIsDeliveredAndNotListed)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One"), returnLoss("Two", "11:00:00")});
    // Its first request and the three retries stay silent; the request sent after the report
    // is answered.
    config.faults = {fault(0x21, 2, FaultKind::Silence, 0, 1), fault(0x11, 2, FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    // Success in the late round must leave no line behind for trace 2.
    EXPECT_TRUE(reportLines().isEmpty()) << "a trace that arrived is not reported as failed";
    const QList<TraceWindow*> windows = openWindows(WindowKind::NewPEGraph);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Two"));
    EXPECT_EQ(lastCommands(), ReleaseCommands);
}

TEST_F(StoredCapture, EmptyDatSelectionEndsAfterSayingSo)
{
    startInstrument(stored(23, "3.20", {returnLoss("One")}));
    selectTraces({});
    captureToDatFiles();
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral(" No traces selected!"));
    // Looks at every message, not just the last, so that a completion text shown before the final
    // one is caught as well.
    for (const ui::ShownMessage& message : user.messages()) {
        EXPECT_NE(message.text, QStringLiteral("Saving Process Completed!"));
    }
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

// A PC port that cannot run at the transfer speed: the capture takes its error ending at once,
// leaves the port at the initial speed, asks for no list and saves nothing.
TEST_F(StoredCapture, StoredCaptureSpeedSwitchFailsWithTheErrorEnding)
{
    startInstrument(stored(23, "3.20", {returnLoss("One")}));
    // No dialog answer is queued in this test, because the capture must end before it reaches the
    // trace list.
    ports->refuseSpeed(115200);
    captureToDatFiles();

    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(
        user.messages().last().text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    // The instrument has already been told to switch when the PC port refuses, so C5 04 is in the
    // log. Only the first three commands are fixed here; what follows is limited by the checks
    // below.
    EXPECT_EQ(commands().mid(0, 3), (QStringList {"45", "DD", "C5 04"}));
    EXPECT_FALSE(received(QStringLiteral("18")));
    EXPECT_FALSE(received(QStringLiteral("C5 00")));
    EXPECT_EQ(Comm_Control.settings(), QStringLiteral("9600,N,8,1"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    expectIdleEnd();
}

// Makes two captures from one instrument, with a user action on the first window in between. Such
// an action changes global display flags, and the second capture shows whether they leak into a
// newly captured trace.
class StoredCaptureFreshTraces : public StoredCaptureTest
{
protected:
    // The base set-up comes first because it provides the main window whose menu commands are
    // connected here. The date globals outlive a test, so they are reset before the first capture.
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        plotpropscommands::Connect_PlotProps_Commands(*main);
        printcommands::Connect_Print_Commands(*main);
        Date_Reformat_Request = 0;
        Plot_Date_Order = PlotDateOrder::Unset;
        // The two raw limits differ (15000 and 25000), so a limit carried over from the first
        // window would show in the second.
        startInstrument(stored(23, "3.20",
            {returnLoss("Feeder A", "10:30:00", 130, 15000),
                returnLoss("Feeder B", "11:00:00", 130, 25000)}));
    }

    // Captures the directory's trace n to the screen; its window.
    frmNewPEGraph* captureTrace(int n)
    {
        // Windows of earlier captures stay open, so the new one is found by comparing with this
        // list. When nothing new opened, the result is null and callers must check it.
        const QList<TraceWindow*> before = openWindows(WindowKind::NewPEGraph);
        selectTraces({n});
        captureToScreen();
        for (TraceWindow* window : openWindows(WindowKind::NewPEGraph)) {
            if (!before.contains(window)) {
                return qobject_cast<frmNewPEGraph*>(window);
            }
        }
        return nullptr;
    }

    static const TraceHeader& own(frmNewPEGraph* window) { return window->traces().Local_Trace_Header[0]; }
    // Reads the limit from the chart's model, that is, what is drawn, so it can be compared with
    // the value in the trace header.
    static double drawnLimit(frmNewPEGraph* window)
    {
        return window->Pegraph->model().get(chart::HorzLineAnnotation, 0).toDouble();
    }
};

// The plot properties dialog, opened and cancelled, leaves the next display not fresh; a trace
// captured after it still has its date brought to the stored form, as its information shows.
TEST_F(StoredCaptureFreshTraces, KeepTheStoredFormOfTheirDateAfterThePlotProperties)
{
    frmNewPEGraph* first = captureTrace(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(own(first).StampDate.trimmed(), QStringLiteral("Jan/15/2024"));
    storedui::whenShown<frmGraphProp>([](frmGraphProp& dialog) { storedui::click(dialog.cmdCancel); });
    main->menus().mnuViewPlotProperties->trigger();
    // The state under test: unless the cancelled dialog left this flag at 0, the second capture
    // would prove nothing.
    ASSERT_EQ(Fresh_Trace_Flag, 0);

    frmNewPEGraph* second = captureTrace(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(own(second).StampDate.trimmed(), QStringLiteral("Jan/15/2024"));
    QString information;
    // The script writes to a local by reference. This works because the menu command below returns
    // only after the dialog has been closed.
    storedui::whenShown<frmPlotInfo>([&information](frmPlotInfo& dialog) {
        information = dialog.infoText();
        storedui::click(dialog.CmdClose);
    });
    main->menus().mnuViewPlotInfo->trigger();
    EXPECT_TRUE(information.contains(QStringLiteral("Jan/15/2024"))) << information.toStdString();
}

// A right press on a chart keeps the next display's limit where it is shown; a captured single
// limit still stands at its own value.
TEST_F(StoredCaptureFreshTraces, DrawTheirOwnSingleLimitAfterARightPress)
{
    frmNewPEGraph* first = captureTrace(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(own(first).LimitStatus, LIMIT_SINGLE_ON);
    EXPECT_DOUBLE_EQ(drawnLimit(first), own(first).LimitValue);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(first->Pegraph->rect().center()),
        QPointF(first->Pegraph->mapToGlobal(first->Pegraph->rect().center())), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(first->Pegraph, &press);
    // The right press brings up the popup menu, which is closed before the next capture drives its
    // own dialog.
    main->menus().mnuPopup1->hide();
    ASSERT_EQ(Limit_Value_Source, 0);

    frmNewPEGraph* second = captureTrace(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(own(second).LimitStatus, LIMIT_SINGLE_ON);
    // Guards the last check: with equal limits, a line left at the first trace's value would pass
    // unnoticed.
    ASSERT_NE(own(second).LimitValue, own(first).LimitValue);
    EXPECT_DOUBLE_EQ(drawnLimit(second), own(second).LimitValue);
}
