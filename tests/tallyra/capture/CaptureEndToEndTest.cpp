/*
 * Runs stored-trace captures from the main window's menu against a simulator reached over a real
 * port. The fixture copies a sample's trace files into a temporary folder and keeps their bytes as
 * the reference. Each test registers its dialog answers first and then triggers the menu entry. It
 * goes on to compare the saved files, opened windows or error report with the sample and expects
 * the capture state to be idle again.
 */
#include "../graph/ScopedPlotHostWindows.h"
#include "EndToEndFixture.h"
#include "StoredUiDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <App_Main.h>
#include <CaptureState.h>
#include <DatReader.h>
#include <FrmDownloadDialogKV6.h>
#include <Plot.h>
#include <PlotHostWindows.h>
#include <RequestValues.h>
#include <StoredCaptureCommands.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmCapTraceError.h>
#include <frmMain.h>
#include <gtest/gtest.h>

namespace {

// The points and first and last x of a stored record as the simulator serves it (family-23
// cable-and-antenna record: count at 55, start and stop in Hz at 57 and 61).
struct StoredSweep
{
    int points = 0;
    double firstMHz = 0;
    double lastMHz = 0;
};

// Reads the reference values straight from the bytes, independently of the decoder under test.
// Positions count from 1, so the point count at 55 is in record[54] and record[55]. The record
// must hold at least 64 bytes, as the stop frequency ends there.
StoredSweep sweepOf(const QByteArray& record)
{
    const auto u32 = [&record](int position) {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            // Without the cast to quint8 a byte of 0x80 or more could be sign-extended and spoil
            // the bits already gathered.
            value = (value << 8) | quint8(record[position - 1 + i]);
        }
        return value;
    };
    const int points = (quint8(record[54]) << 8) | quint8(record[55]);
    return {points, u32(57) / 1e6, u32(61) / 1e6};
}

class CaptureE2E : public EndToEndTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as main is dereferenced on the next line.
        EndToEndTest::SetUp();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }

    // A family-23 sample with its files, its transcript written into the test's folder.
    QJsonObject sampleConfig(const QString& sample)
    {
        QJsonObject config = Simulator_Sample(sample);
        config.insert(QStringLiteral("transcript"), folder.filePath(QStringLiteral("transcript.txt")));
        // The files are copied because the simulator is started on this folder. The records list
        // grows in the order of the configuration and is never cleared, so a second call in one
        // test would double the number of files expected.
        for (const QJsonValue& trace : config.value(QStringLiteral("traces")).toArray()) {
            const QString file = trace.toObject().value(QStringLiteral("hexFile")).toString();
            QFile::copy(Simulator_Sample_Path(file), folder.filePath(file));
            records << QByteArray::fromHex(readAll(folder.filePath(file)));
        }
        return config;
    }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // A file that can't be opened reads as empty, so the trouble shows up later, in the
        // comparisons.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void startSimulator(const QString& sample = QStringLiteral("family23.json"))
    {
        simulator.start(sampleConfig(sample), QDir(folder.path()));
    }

    // Kept apart from the simulator's folder, so the listing of *.dat files finds just what the
    // capture saved.
    QTemporaryDir saved;
    QList<QByteArray> records;
};

} // namespace

TEST_F(CaptureE2E, StoredTracesGoToDatFilesOverARealPort)
{
    startSimulator();
    // The handler must be in place before the menu entry is triggered, since trigger() returns
    // after the capture has run and the dialog has to be answered meanwhile.
    storedui::whenShown<FrmDownloadDialogKV6>([](FrmDownloadDialogKV6& dialog) {
        for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day) {
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        }
        EXPECT_EQ(dialog.lblSerial->text(), QStringLiteral("305419896"));
        EXPECT_TRUE(dialog.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("download-dialog.png"))));
        storedui::click(dialog.cmdSaveall);
    });
    user.queueFolder(saved.path());
    QElapsedTimer elapsed;
    elapsed.start();
    main->menus().mnuCapturedatfiles->trigger();
    EXPECT_LT(elapsed.elapsed(), 60000);

    // Files are matched to records by index, so sorting by name has to give the same order as the
    // sample's list of traces.
    const QStringList files
        = QDir(saved.path()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    QStringList shown;
    for (const ui::ShownMessage& m : user.messages()) {
        shown << m.text;
    }
    ASSERT_EQ(files.size(), records.size())
        << shown.join(QLatin1Char('|')).toStdString() << " / "
        << CapTraceErrorWindow().CapTraceError->toPlainText().toStdString();
    for (int i = 0; i < records.size(); ++i) {
        // Clears what the previous file left in the global header, so a read that fills in nothing
        // can't pass on old values.
        App_Main::ResetPublicHeader();
        ASSERT_EQ(File_IO::Read_Dat_File(QDir(saved.path()).filePath(files[i])), 1) << files[i].toStdString();
        const StoredSweep sweep = sweepOf(records[i]);
        EXPECT_EQ(Public_Trace_Header[0].NumPoints, sweep.points) << files[i].toStdString();
        EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][0], sweep.firstMHz);
        EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][sweep.points - 1], sweep.lastMHz);
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Saving Process Completed!"));
    // The transcript comes from the simulator's side, so it shows what arrived over the port.
    // These three commands must close the session in this order.
    const QStringList commands = Sent_Commands(folder.filePath(QStringLiteral("transcript.txt")));
    EXPECT_EQ(commands.mid(commands.size() - 3), (QStringList {"C5 00", "13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

namespace {

// The trace-view windows against the simulator program, as scripts/run starts it.
class CaptureToHostWindowsE2E : public CaptureE2E
{
protected:
    // Capture > stored plots to the screen with the one entry of the download tree that shows the
    // title chosen; whether the tree listed it.
    bool captureOnly(const QString& title)
    {
        // Set by the handler while the dialog is open. Capturing it by reference works because
        // trigger() below doesn't return until the dialog is done.
        bool listed = false;
        storedui::whenShown<FrmDownloadDialogKV6>([&listed, &title](FrmDownloadDialogKV6& dialog) {
            for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day) {
                QTreeWidgetItem* date = dialog.OrgTree->topLevelItem(day);
                for (int trace = 0; trace < date->childCount(); ++trace) {
                    // The title may be any part of the entry's text, and each entry that contains
                    // it is clicked, so a test should pass text that fits a single entry. The date
                    // is expanded first, because the children of a collapsed item aren't on screen
                    // to be clicked.
                    if (date->child(trace)->text(0).contains(title)) {
                        listed = true;
                        dialog.OrgTree->expandItem(date);
                        storedui::clickItem(dialog.OrgTree, date->child(trace));
                    }
                }
            }
            // Pressed even when no entry matched, so the dialog is answered and the test can go on
            // to report listed as false.
            storedui::click(dialog.CmdOK);
        });
        main->menus().mnuCaptureMultiple->trigger();
        return listed;
    }

    ScopedPlotHostWindows hosts_;
};

} // namespace

TEST_F(CaptureToHostWindowsE2E, TheE1SampleOpensItsTraceViewWindowOverARealPort)
{
    startSimulator(QStringLiteral("family23-e1.json"));
    const bool listed = captureOnly(QStringLiteral("Span E1"));

    QList<PlotHostWindow*> hosts;
    // Other kinds of subwindow may be open too; the cast keeps just the trace-view hosts.
    for (QMdiSubWindow* frame : main->mdiArea()->subWindowList()) {
        if (auto* host = dynamic_cast<PlotHostWindow*>(frame->widget()))
            hosts << host;
    }
    EXPECT_TRUE(listed);
    ASSERT_EQ(hosts.size(), 1) << user.messages().value(0).text.toStdString();
    PlotHostWindow* e1 = hosts.first();
    EXPECT_EQ(e1->Name(), QStringLiteral("frmE1T1Graph"));
    EXPECT_EQ(e1->windowTitle().trimmed(), QStringLiteral("Span E1"));
    EXPECT_EQ(e1->get_measurement_mode(), 112);
    EXPECT_EQ(e1->control().TraceType(), QStringLiteral("E1"));
    // The sample's test ran a whole hour, and its screen says so.
    QStringList times;
    for (const picturebox::Primitive& drawn : e1->control().core().boxes().E1T1Holder.primitives()) {
        // Keeps just the texts drawn at this one height, which is where the start and end times
        // are expected.
        if (drawn.kind == picturebox::Primitive::Kind::Text && drawn.from.y() == 364)
            times << drawn.text;
    }
    EXPECT_TRUE(times.contains(QStringLiteral("08:00:00"))) << times.join(u'|').toStdString();
    EXPECT_TRUE(times.contains(QStringLiteral("09:00:00 AM"))) << times.join(u'|').toStdString();
    // From 08:00:00 to 09:00:00 is one hour, written here with a leading field for days. The same
    // hour gives the 3600 seconds expected in the table below.
    EXPECT_EQ(e1->control().core().state().E1T1_Record.ElapsedTime, QStringLiteral("00:01:00:00"));
    // The parameter table counts the hour's seconds: error-free and available seconds.
    QStringList table;
    for (const picturebox::Primitive& drawn : e1->control().core().boxes().ParamBox.primitives()) {
        if (drawn.kind == picturebox::Primitive::Kind::Text)
            table << drawn.text;
    }
    // The table is a flat list in drawing order, so a value is the text that follows its label. If
    // a label is missing, indexOf gives -1 and the first entry is compared instead, which then
    // fails the check.
    EXPECT_EQ(table.value(table.indexOf(QStringLiteral("EFS")) + 1), QStringLiteral("3600"))
        << table.join(u'|').toStdString();
    EXPECT_EQ(table.value(table.indexOf(QStringLiteral("AS")) + 1), QStringLiteral("3596"))
        << "4 seconds unavailable";
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

using EmptyAutoSaveSlotE2E = CaptureToHostWindowsE2E;

// The family-23 sample instrument lists auto-save slot 0, which holds no spectrogram.
TEST_F(EmptyAutoSaveSlotE2E, TheSampleInstrumentsUnusedSlotIsReportedAndOpensNothingOverARealPort)
{
    startSimulator(QStringLiteral("family23.json"));
    const bool listed = captureOnly(QStringLiteral("Auto Save 0"));

    // Proves that the slot was really offered and chosen; otherwise the absence of a window would
    // say nothing.
    EXPECT_TRUE(listed);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty()) << "no window for an unused slot";
    const QStringList report = CapTraceErrorWindow().CapTraceError->toPlainText().split(u'\n');
    // Splitting an empty text also gives one entry, so this size alone doesn't prove that a
    // failure was reported; the check of the wording does.
    ASSERT_EQ(report.size(), 1) << report.join(u'|').toStdString();
    EXPECT_TRUE(report.first().contains(QStringLiteral(" Failed  Auto Save 0")))
        << report.first().toStdString();
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

using CaptureErrorLinesAsWrittenStoredOverAPort = CaptureE2E;

// The sample's first trace is missing from the instrument when it is asked for: its line names it
// by number and title, and the second trace is still captured.
TEST_F(CaptureErrorLinesAsWrittenStoredOverAPort, AMissingStoredTraceIsListedByNumberAndTitle)
{
    QJsonObject config = sampleConfig(QStringLiteral("family23.json"));
    // With the auto-save entries left in, clicking every day would also ask for the unused slot,
    // and its failure would add a line to the report.
    config.remove(QStringLiteral("autosaveSlots"));
    config.remove(QStringLiteral("autosaveSupport"));
    QJsonArray faults;
    // Trace 1 is made to fail for both commands, so it stays missing whichever of them the capture
    // uses to ask for it.
    for (const char* command : {"21", "11"}) {
        faults.append(QJsonObject {{QStringLiteral("command"), QLatin1String(command)},
            {QStringLiteral("trace"), 1}, {QStringLiteral("kind"), QStringLiteral("notrace")}});
    }
    config.insert(QStringLiteral("faults"), faults);
    // Started directly, since startSimulator would build the configuration afresh without these
    // edits and add the records a second time.
    simulator.start(config, QDir(folder.path()));
    storedui::whenShown<FrmDownloadDialogKV6>([](FrmDownloadDialogKV6& dialog) {
        for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day) {
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        }
        storedui::click(dialog.CmdOK);
    });
    main->menus().mnuCaptureMultiple->trigger();

    // The whole text is compared, so a further line, for instance about the second trace, would
    // fail the test.
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(),
        QStringLiteral("Capture Trace #1 Failed  Feeder A"));
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1) << "the second trace is still captured";
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}
