#include "../graph/ScopedPlotHostWindows.h"
#include "StoredCaptureFixture.h"

#include <QDir>
#include <QFile>

#include <CaptureDateTexts.h>
#include <MainToolbars.h>
#include <Msgboxfrm.h>
#include <PlotHostWindows.h>
#include <PlotState.h>
#include <ProgramSettings.h>
#include <RecordBytes.h>
#include <RequestValues.h>
#include <StoredPlotCapture.h>
#include <TraceReplies.h>
#include <frmCapTraceError.h>
#include <frmPowerMeter.h>
#include <frmTip.h>
#include <optional>

namespace {

// Which buttons of both toolbars can be clicked.
QList<bool> toolbarState(frmMain& main)
{
    // Buttons are listed in bar order, Toolbar1 before Toolbar2, so two results can be compared
    // position by position.
    QList<bool> enabled;
    for (QToolBar* bar : {main.toolbars().Toolbar1, main.toolbars().Toolbar2}) {
        for (QAction* button : bar->actions())
            enabled << button->isEnabled();
    }
    return enabled;
}

class CaptureToHostWindows : public StoredCaptureTest
{
protected:
    // After the capture fixture's SetUp, whose stand-in windows they replace.
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        hosts_.emplace();
    }

    std::optional<ScopedPlotHostWindows> hosts_;
};

// Each case ties a window pool to the class name its window must report and to the name stored
// with the trace. That name must arrive both in the window title and in TraceName.
TEST_F(CaptureToHostWindows, StoredTracesOpenAWindowOfTheirClassEach)
{
    struct Case
    {
        WindowKind kind;
        const char* className;
        const char* name;
    };
    const Case cases[] = {{WindowKind::E1T1Graph, "frmE1T1Graph", "Span E1"},
        {WindowKind::NewPECDMA, "frmNewPECDMA", "Sector CDMA"},
        {WindowKind::GSMGraph, "frmGSMGraph", "Cell GSM"}, {WindowKind::CSGraph, "frmCSGraph", "Scan CS"}};
    startInstrument(stored(23, "3.20",
        {controlKind(112, "Span E1"), controlKind(144, "Sector CDMA"), controlKind(145, "Cell GSM"),
            controlKind(57, "Scan CS")}));
    selectDays();
    captureToScreen();

    for (const Case& c : cases) {
        const QList<TraceWindow*> windows = openWindows(c.kind);
        // The assertion ends the test on a wrong count, because first() must not be called on an
        // empty list.
        ASSERT_EQ(windows.size(), 1) << c.className;
        auto* host = dynamic_cast<PlotHostWindow*>(windows.first());
        ASSERT_NE(host, nullptr) << c.className;
        EXPECT_EQ(host->Name(), QLatin1String(c.className));
        EXPECT_EQ(host->windowTitle().trimmed(), QLatin1String(c.name));
        EXPECT_EQ(host->TraceName().trimmed(), QLatin1String(c.name)) << c.className;
    }
    // The whole recorded history is searched, since a refusal shown in passing would be
    // overwritten by later status texts.
    for (const QString& status : statusTexts)
        EXPECT_FALSE(status.contains(QStringLiteral("This mode is not Supported"))) << status.toStdString();
    expectIdleEnd();
}

TEST_F(CaptureToHostWindows, AChannelScanGoesToItsTextFileWhileCdmaAndE1StayRefused)
{
    startInstrument(stored(23, "3.20",
        {controlKind(57, "Scan CS"), controlKind(144, "Sector CDMA"), controlKind(112, "Span E1")}));
    user.queueFolder(folder.path());
    selectDays();
    // Taken before the run so that the buttons can be compared one by one afterwards: the capture
    // has to leave each as it found it.
    const QList<bool> before = toolbarState(*main);
    captureToDatFiles();

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    // Comparing the complete list covers both halves of the test: the scan's file must exist, and
    // a file written for the CDMA or E1 trace would make the list too long.
    ASSERT_EQ(files, QStringList {QStringLiteral("Scan CS.CS")});
    QFile file(QDir(folder.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("CHECKSUM="));
    EXPECT_EQ(toolbarState(*main), before);
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    EXPECT_TRUE(openWindows(WindowKind::CSGraph).isEmpty());
}

// Answers every save-changes box that comes up with a press on button, and counts the boxes.
class SaveBoxPresser
{
public:
    // The button is given as a pointer to member, for example &Msgboxfrm::cmdCancel, and is
    // applied to the box only at the moment of the click.
    explicit SaveBoxPresser(QPushButton* Msgboxfrm::*button)
        : button_(button)
    {
        // With an interval of zero the timer fires on each pass of the event loop, also in the
        // nested loop of a modal box, so the box is answered while the code that opened it is
        // still waiting.
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            Msgboxfrm& box = App_Main::SaveChangesBox();
            if (!box.isVisible())
                return;
            // The title is noted before the click, while the box is still up for this question.
            // There is one entry per press, so the size of captions is the number of questions
            // asked.
            captions << box.windowTitle().trimmed();
            storedui::click(box.*button_);
        });
        poll_.start();
    }

    QStringList captions;

private:
    QPushButton* Msgboxfrm::*button_;
    // The connected lambda captures this. The timer is a member, so the polling ends when the
    // presser goes out of scope.
    QTimer poll_;
};

using CapturedPlotsAskBeforeClose = CaptureToHostWindows;

// Walks six unsaved captures through the three outcomes: Cancel keeps the active window, No closes
// that one, and closing the program asks once for each of the five left.
TEST_F(CapturedPlotsAskBeforeClose, FileCloseAndProgramExitAskForEveryUnsavedCapture)
{
    startInstrument(stored(23, "3.20",
        {controlKind(144, "Sector CDMA"), controlKind(145, "Cell GSM"), controlKind(112, "Span E1"),
            controlKind(57, "Scan CS"), controlKind(148, "Site GPS"), powerMeter("Feeder PM")}));
    selectDays();
    captureToScreen();
    const QList<WindowKind> kinds {WindowKind::NewPECDMA, WindowKind::GSMGraph, WindowKind::E1T1Graph,
        WindowKind::CSGraph, WindowKind::iDenGPSGraph, WindowKind::NewPowerMeter};
    for (WindowKind kind : kinds)
        ASSERT_EQ(openWindows(kind).size(), 1) << int(kind);
    // Read before File Close is triggered, because closing a window makes another one active and
    // the question must carry the title of the window it was asked for.
    const QString active = main->ActiveForm()->windowTitle().trimmed();

    {
        // The block ends this presser before the next one starts. Two alive at once would both
        // poll the same box and press different buttons.
        SaveBoxPresser cancel(&Msgboxfrm::cmdCancel);
        main->menus().mnuFileClose->trigger();
        EXPECT_EQ(cancel.captions, QStringList {active});
    }
    ASSERT_NE(main->ActiveForm(), nullptr) << "Cancel keeps the capture";
    EXPECT_EQ(main->ActiveForm()->windowTitle().trimmed(), active);
    {
        SaveBoxPresser no(&Msgboxfrm::CmdVbNo);
        main->menus().mnuFileClose->trigger();
        EXPECT_EQ(no.captions, QStringList {active});
    }
    int open = 0;
    for (WindowKind kind : kinds)
        open += int(openWindows(kind).size());
    // Six windows were open, Cancel closed none and No closed one, which leaves 6 - 1 = 5.
    EXPECT_EQ(open, 5) << "No lets the window go";

    SaveBoxPresser no(&Msgboxfrm::CmdVbNo);
    main->close();
    EXPECT_EQ(no.captions.size(), 5) << "each remaining capture asks at exit";
    for (WindowKind kind : kinds)
        EXPECT_TRUE(openWindows(kind).isEmpty()) << int(kind);
}

TEST_F(CapturedPlotsAskBeforeClose, SwitchedOffTheQuestionStaysAway)
{
    startInstrument(stored(23, "3.20", {controlKind(112, "Span E1")}));
    selectDays();
    captureToScreen();
    ASSERT_EQ(openWindows(WindowKind::E1T1Graph).size(), 1);
    // Switched off only after the capture has opened its window. The variable is global and is set
    // back to 1 at the end; the checks in between are EXPECTs, so a failure there still reaches
    // the reset.
    Unsaved_Prompt = 0;
    // Nothing should need an answer here. The presser is present so that an unexpected box is
    // counted and closed and does not leave the test waiting.
    SaveBoxPresser no(&Msgboxfrm::CmdVbNo);
    main->menus().mnuFileClose->trigger();
    EXPECT_TRUE(no.captions.isEmpty());
    EXPECT_TRUE(openWindows(WindowKind::E1T1Graph).isEmpty());
    Unsaved_Prompt = 1;
}

using EmptyAutoSaveSlot = CaptureToHostWindows;

// A slot the instrument lists but that holds no spectrogram (no day of its own, the rest zeros)
// is reported in the capture-error window with the other failures; no window opens for it, and
// the stored trace beside it is captured.
TEST_F(EmptyAutoSaveSlot, IsReportedAsHoldingNoPlotAndOpensNoWindow)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("Feeder A")});
    withAutoSavedSpectrogram(config, 0);
    // Has to follow withAutoSavedSpectrogram, which sets up the slot whose reply is replaced here
    // by zeros of the full reply size.
    config.autosaveSlots[0]->data = QByteArray(KorvCapture::SpectrogramReplySize, '\0');
    startInstrument(config);
    selectDays();
    captureToScreen();

    EXPECT_TRUE(openWindows(WindowKind::SpectroGraph).isEmpty());
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1) << "the stored trace is captured";
    const QStringList report = reportLines();
    ASSERT_EQ(report.size(), 1) << report.join(u'|').toStdString();
    // Auto-save slots are reported from number 500 upwards: slot 0 is #500, and slot 1 in the test
    // below is #501.
    EXPECT_EQ(report.first(), QStringLiteral("Capture Trace #500 Failed  Auto Save 0"))
        << "the line of a slot that holds no plot";
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

// An auto-saved spectrogram as the instrument sends it, its date in the form given (nullptr: the
// zeros of an unused slot): saved at 16:45, around 1960 MHz over a 20 MHz span.
QByteArray autoSavedSpectrogram(const char* date)
{
    // Handled apart because an empty date alone would still give a record with a time and
    // frequencies, not the all-zero reply of an unused slot.
    if (date == nullptr)
        return QByteArray(KorvCapture::SpectrogramReplySize, '\0');
    // The fields follow each other without gaps, counted from 1: ten date characters at 1-10,
    // eight time characters at 11-18, then the two four-byte frequencies in Hz at 19 and 23. A
    // shorter date such as 15-Dec-26 is padded with a blank to keep the time in place.
    return RecordBytes(KorvCapture::SpectrogramReplySize)
        .text(1, QByteArray(date).leftJustified(10, ' ').constData())
        .text(11, "16:45:00")
        .u32(19, 1960000000)
        .u32(23, 20000000)
        .bytes();
}

// The record and the directory each carry a date of their own, and the two are read separately.
// With 2026-12-15 in the record and 12/15/26 in the directory, the tree shows the right day while
// the window holds the zero date.
struct SpectrogramDate
{
    const char* name;
    const char* recordDate; // bytes 1-10 of the reply; nullptr: all zeros
    const char* directoryDate; // the slot's date in the auto-save directory
    QDate shownDate; // the record's date as the window holds it
    const char* day; // the download tree's key of the slot's day
};

class AutoSavedSpectrogramAnyDate : public CaptureToHostWindows,
                                    public testing::WithParamInterface<SpectrogramDate>
{
};

// Whatever form its date takes, a spectrogram the instrument lists in an auto-save slot opens in
// its window under the slot's title; a date the reader does not take leaves the zero date, in the
// tree's day and in the record. Only the zeros of an unused slot are reported as no plot.
TEST_P(AutoSavedSpectrogramAnyDate, OpensUnderItsTitleUnlessTheSlotAnswersZeros)
{
    const SpectrogramDate& c = GetParam();
    sim::SimConfig config = stored(23, "3.20", {});
    withAutoSavedSpectrogram(config, 1);
    // The directory's date field is nine characters wide: 12/15/26 gets one blank, 15-Dec-26 fills
    // it.
    config.autosaveSlots[1]->date = QByteArray(c.directoryDate).leftJustified(9, ' ');
    config.autosaveSlots[1]->data = autoSavedSpectrogram(c.recordDate);
    startInstrument(config);
    QStringList days;
    // Used in place of selectDays because the test also needs the tree's day keys, which can be
    // read only while the dialog is up. Clicking the top item selects the whole day before OK.
    storedui::whenShown<FrmDownloadDialogKV6>([&days](FrmDownloadDialogKV6& dialog) {
        for (const DownloadDayNode& day : dialog.tree().days())
            days << day.key;
        storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(0));
        storedui::click(dialog.CmdOK);
    });
    captureToScreen();

    EXPECT_EQ(days, QStringList {QLatin1String(c.day)});
    const QList<TraceWindow*> windows = openWindows(WindowKind::SpectroGraph);
    // The all-zero reply has no window to inspect, so this case checks the report line and ends
    // here; its shownDate is never read.
    if (c.recordDate == nullptr) {
        EXPECT_TRUE(windows.isEmpty());
        EXPECT_EQ(reportLines(), QStringList {QStringLiteral("Capture Trace #501 Failed  Auto Save 1")});
        expectIdleEnd();
        return;
    }
    EXPECT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
    ASSERT_EQ(windows.size(), 1);
    auto* host = dynamic_cast<PlotHostWindow*>(windows.first());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle().trimmed(), QStringLiteral("Auto Save 1"));
    EXPECT_EQ(host->TraceName().trimmed(), QStringLiteral("Auto Save 1"));
    const sondrel::PlotState& state = host->control().core().state();
    EXPECT_EQ(state.Spectro_Record.Date, c.shownDate);
    EXPECT_EQ(state.Spectro_Record.Time, QTime(16, 45));
    // The record holds Hz and the state holds MHz: 1960000000 becomes 1960.0 and 20000000 becomes
    // 20.0.
    EXPECT_FLOAT_EQ(state.Spectro_Record.CenterFrequency, 1960.0f);
    EXPECT_FLOAT_EQ(state.Spectro_Record.SpanFrequency, 20.0f);
    EXPECT_TRUE(state.lstParameters.contains(
        QStringLiteral("Date:\t") + c.shownDate.toString(QStringLiteral("MM/dd/yyyy"))))
        << state.lstParameters.mid(0, 3).join(u'|').toStdString();
    // The folder is created first because saving a picture does not create it. The case name is
    // part of the file name, so the cases do not overwrite each other's pictures.
    QDir().mkpath(testsupport::artifactsDir());
    host->grab().save(
        QDir(testsupport::artifactsDir())
            .filePath(QStringLiteral("autosaved-spectrogram-%1.png").arg(QLatin1String(c.name))));
    expectIdleEnd();
}

// The names become test name suffixes, where GoogleTest accepts only letters, digits and
// underscores and requires each to be unique.
INSTANTIATE_TEST_SUITE_P(Dates, AutoSavedSpectrogramAnyDate,
    testing::Values(
        SpectrogramDate {"DashedYearFirst", "2026-12-15", "12/15/26", text::Zero_Capture_Date(), "S20261215"},
        SpectrogramDate {
            "DottedInTheDirectoryToo", "15.12.2026", "15.12.26", text::Zero_Capture_Date(), "S18991230"},
        SpectrogramDate {"NamedMonth", "15-Dec-26", "15-Dec-26", QDate(2026, 12, 15), "S20261215"},
        SpectrogramDate {"UnusedSlotZeros", nullptr, "12/15/26", {}, "S20261215"}),
    [](const testing::TestParamInfo<SpectrogramDate>& info) { return std::string(info.param.name); });

using LateReadOneWindow = CaptureToHostWindows;

// The last power-meter trace answers only the request sent after its report: its reading window
// shows it, named as the instrument names it, and nothing else opens.
TEST_F(LateReadOneWindow, ALatePowerMeterTraceShowsOnceWithItsNameAndItsSaveProposesIt)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One"), powerMeter("Feeder PM")});
    config.faults = {fault(0x21, 2, sim::FaultKind::Silence, 0, 1), fault(0x11, 2, sim::FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    // The report has to be empty even though the status texts show the retry of trace #2 given up:
    // the trace that arrived late no longer counts as failed.
    EXPECT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry failed, capture next #2")));
    EXPECT_TRUE(openWindows(WindowKind::NewPowerMeter).isEmpty()) << "no second, empty window";
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    frmPowerMeter& reading = PowerMeterWindow();
    ASSERT_TRUE(reading.isVisible());
    EXPECT_EQ(reading.windowTitle().trimmed(), QStringLiteral("Feeder PM"));
    EXPECT_FALSE(reading.lblPMR->text().isEmpty());

    // Both answers are arranged before the menu item is triggered: the tip is accepted as it
    // appears, and the file dialog is cancelled. The request is still recorded, so the proposed
    // name can be checked without saving a file.
    storedui::whenShown<frmTip>([](frmTip& tip) { tip.accept(); });
    user.queueCancel();
    reading.mnuSavu->trigger();
    ASSERT_FALSE(user.fileRequests().isEmpty());
    EXPECT_EQ(user.fileRequests().last().fileName, QStringLiteral("Feeder PM.PMET"));
    reading.hide();
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

// A late E1 trace keeps its reply for its window: the window draws the trace under its name.
TEST_F(LateReadOneWindow, ALateE1TraceOpensItsWindowWithTheTrace)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("One"), controlKind(112, "Span E1")});
    config.faults = {fault(0x21, 2, sim::FaultKind::Silence, 0, 1), fault(0x11, 2, sim::FaultKind::Silence)};
    startInstrument(config);
    selectDays();
    captureToScreen();

    EXPECT_TRUE(reportLines().isEmpty()) << reportLines().join(u'|').toStdString();
    const QList<TraceWindow*> windows = openWindows(WindowKind::E1T1Graph);
    ASSERT_EQ(windows.size(), 1);
    auto* host = dynamic_cast<PlotHostWindow*>(windows.first());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle().trimmed(), QStringLiteral("Span E1"));
    // The title shows only that the name arrived. The control's trace type shows that the reply
    // itself was loaded.
    EXPECT_EQ(host->control().TraceType(), QStringLiteral("E1"));
    expectIdleEnd();
}

using DatabaseCaptureKinds = StoredCaptureTest;

TEST_F(DatabaseCaptureKinds, ATickThatCannotStaySaysWhyAndTheOthersAreStored)
{
    sim::SimConfig config = stored(23, "3.20", {returnLoss("Feeder A"), controlKind(112, "Span E1")});
    withAutoSavedSpectrogram(config, 0);
    startInstrument(config);

    struct Press
    {
        QString entry; // a text the entry shows; "" presses the day
        QString shown;
        bool ticked;
    };
    const QString instruction = QStringLiteral("Please click to select the plot(s) you wish to capture to "
                                               "the PC.\nClick the OK button to continue.");
    const QString e1 = QStringLiteral("E1 plots can't be stored in a database. Capture them to the screen "
                                      "and save them from their window.");
    // The accepted entry comes last on purpose: its press must bring back the normal instruction
    // and remove the red left by the two refusals before it.
    const QList<Press> presses {{QStringLiteral("Span E1"), e1, false},
        {QStringLiteral("Auto Save 0"),
            QStringLiteral(
                "SPG plots can't be stored in a database. Capture them to the screen and save them "
                "from their window."),
            false},
        {QStringLiteral("Feeder A"), instruction, true}};
    QStringList seen;
    storedui::whenShown<FrmDownloadDialogKV6>([&](FrmDownloadDialogKV6& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Plots Download to Database"));
        QTreeWidgetItem* day = dialog.OrgTree->topLevelItem(0);
        for (const Press& press : presses) {
            // An entry missing from the tree is passed over without a failure in this loop. The
            // count of seen texts after the capture is what reveals it.
            for (int e = 0; e < day->childCount(); ++e) {
                if (!day->child(e)->text(0).contains(press.entry))
                    continue;
                storedui::clickItem(dialog.OrgTree, day->child(e));
                seen << dialog.lblInstruction1->text();
                EXPECT_EQ(dialog.lblInstruction1->text(), press.shown) << press.entry.toStdString();
                const bool red = dialog.lblInstruction1->styleSheet().contains(QStringLiteral("red"));
                EXPECT_EQ(red, !press.ticked) << press.entry.toStdString();
            }
        }
        QDir().mkpath(testsupport::artifactsDir());
        storedui::clickItem(dialog.OrgTree, day->child(0));
        dialog.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("download-refused-tick.png")));
        // The second click on the same entry undoes the first, so taking the picture does not
        // change the selection that OK confirms.
        storedui::clickItem(dialog.OrgTree, day->child(0));
        storedui::click(dialog.CmdOK);
    });
    // Capture_Plots is called directly here, so the globals that choose the destination are set by
    // hand: store on, text files off.
    Capture_To_Store = 1.0;
    Capture_To_Dat_Files = 0;
    qint16 toDatabase = 1;
    KorvCapture::Capture_Plots(toDatabase, QStringLiteral("db1"));

    EXPECT_EQ(seen.size(), presses.size()) << "every entry was found in the tree";
    // Three entries were pressed but one is stored, since the E1 trace and the spectrogram were
    // refused their ticks.
    EXPECT_EQ(database.stored, QStringList {QStringLiteral("db1:Capture1")});
}

} // namespace
