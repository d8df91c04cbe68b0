/*
 * Triggers the main window's current-plot capture against a simulated instrument and checks what
 * is left behind: the graph window pool, the user messages, the capture globals and the commands
 * the PC sent. The fixture connects the current-plot commands to the main window once. A test then
 * starts the simulator, triggers the menu action and looks at the result as soon as trigger()
 * returns, so the capture must be over by then. The simulator is given a transcript path in the
 * test's own folder, and Sent_Commands reads the PC's side back from there.
 */
#include "EndToEndFixture.h"
#include "RecordBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QMenu>

#include <App_Main.h>
#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <GraphTraceStore.h>
#include <RequestValues.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmCapTraceError.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <gtest/gtest.h>

namespace {

class CurrentPlotEndToEnd : public EndToEndTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already dereference main,
        // which this class does not create itself.
        EndToEndTest::SetUp();
        KorvCapture::Connect_Current_Commands(*main);
        main->resize(1024, 700);
        main->show();
    }

    // The sample with its transcript written into the test's folder.
    QJsonObject sampleConfig()
    {
        QJsonObject config = Simulator_Sample(QStringLiteral("family26-return-loss.json"));
        config.insert(QStringLiteral("transcript"), transcriptPath());
        // The hex file goes into the same folder that startSimulator passes as the simulator's
        // directory. QFile::copy leaves a destination that already exists as it is.
        QFile::copy(Simulator_Sample_Path(QStringLiteral("return-loss-26.hex")),
            folder.filePath(QStringLiteral("return-loss-26.hex")));
        return config;
    }

    QString transcriptPath() const { return folder.filePath(QStringLiteral("transcript.txt")); }

    void startSimulator() { simulator.start(sampleConfig(), QDir(folder.path())); }

    // An instrument of the family whose current trace is the record, with the faults given.
    void startInstrument(int family, const QByteArray& record, const QJsonArray& faults = {})
    {
        // The record travels inside the JSON as hexadecimal text with blanks between the bytes.
        // Traces are numbered from 1, so currentTrace 1 selects the single entry of the list.
        simulator.start(
            QJsonObject {{QStringLiteral("family"), family},
                {QStringLiteral("model"), QStringLiteral("S251")},
                {QStringLiteral("firmware"), QStringLiteral("2.10")}, {QStringLiteral("serial"), 1234},
                {QStringLiteral("traces"),
                    QJsonArray {
                        QJsonObject {{QStringLiteral("hex"), QString::fromLatin1(record.toHex(' '))}}}},
                {QStringLiteral("currentTrace"), 1}, {QStringLiteral("faults"), faults},
                {QStringLiteral("transcript"), transcriptPath()}},
            QDir(folder.path()));
    }

    // The entries the Window menu lists for the open windows, as it shows them.
    QStringList windowMenuEntries()
    {
        QMenu* menu = main->menus().mnuWindow;
        // The signal is emitted by hand, so that the slots connected to it run without the menu
        // being popped up; aboutToHide below completes the pair.
        emit menu->aboutToShow();
        QStringList entries;
        for (QAction* action : menu->actions()) {
            // Checkable actions are taken to be the window entries; the other actions of the menu
            // are skipped.
            if (action->isCheckable())
                entries << action->text();
        }
        emit menu->aboutToHide();
        return entries;
    }
};

// The good case from end to end. The timer spans the whole trigger() call, so the limit of 30
// seconds covers the complete capture.
TEST_F(CurrentPlotEndToEnd, F2CapturesTheReturnLossTraceOverARealPort)
{
    startSimulator();
    QElapsedTimer elapsed;
    elapsed.start();
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    EXPECT_LT(elapsed.elapsed(), 30000);

    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    // The first user message is streamed into the failure text, since it usually tells why no
    // window opened. The isEmpty() check keeps messages()[0] from being read on an empty list.
    ASSERT_EQ(pool.count(), 1) << (user.messages().isEmpty() ? std::string()
                                                             : user.messages()[0].text.toStdString());
    // Forms in the pool are counted from 1. The cast gives null for a form of another class, and
    // the assertion below stops the test before it is dereferenced.
    auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(1));
    ASSERT_NE(window, nullptr);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.NumPoints, 130);
    EXPECT_EQ(own.Designator, QStringLiteral("Current"));
    EXPECT_EQ(own.SerialNumber, 26001234u);
    // The sample sweeps 1000 to 2000 MHz.
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][0], 1000.0);
    // The 130 points have the indices 0 to 129, so this is the last one.
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][129], 2000.0);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);

    // The whole list is compared, so a retry or an additional command fails the test as well. The
    // trace request 21 00 lies between C5 04, the speed switch, and C5 00, the switch back.
    EXPECT_EQ(Sent_Commands(transcriptPath()), (QStringList {"45", "DD", "C5 04", "21 00", "C5 00", "FF"}));

    // value(0) gives null when there is no subwindow, and the picture is then taken without
    // maximizing anything.
    if (QMdiSubWindow* frame = main->mdiArea()->subWindowList().value(0))
        frame->showMaximized();
    EXPECT_TRUE(main->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("current-plot-capture.png"))));
}

// The oldest generation's decoder names no trace: the current plot of a family-0 instrument opens
// on the capture's own caption, the digit 0 and "Capture ", with an empty sub-title.
TEST_F(CurrentPlotEndToEnd, LegacyCurrentCaptionIsTheCapturesOwn)
{
    // 93 bytes are followed by 130 points of 8 bytes, 1133 bytes in all, which agrees with the
    // NumPoints expected below.
    RecordBytes legacy(93 + 8 * 130);
    legacy.text(16, "100500").text(24, "011005").u8(92, 0x35);
    startInstrument(0, legacy.bytes());
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();

    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    ASSERT_EQ(pool.count(), 1) << (user.messages().isEmpty() ? std::string()
                                                             : user.messages()[0].text.toStdString());
    auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("0Capture "));
    // The menu puts its own number and a blank before the caption: "&1 " comes from the menu,
    // while the 0 belongs to the window title.
    EXPECT_EQ(windowMenuEntries(), QStringList {QStringLiteral("&1 0Capture ")});
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.NumPoints, 130);
    EXPECT_EQ(own.SubTitle, QString());
    EXPECT_EQ(own.Designator, QString());
    EXPECT_TRUE(user.messages().isEmpty());
    // This family is asked with 11 00 and gets no C5 command, neither before the trace nor after
    // it.
    EXPECT_EQ(Sent_Commands(transcriptPath()), (QStringList {"45", "DD", "11 00", "FF"}));
    EXPECT_EQ(Current_Plot_Capture, CURRENT_NONE);
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

// A complete frame that is too short for the return-loss trace it announces does not decode:
// the error end, with the end of transfer, and no window.
TEST_F(CurrentPlotEndToEnd, FrameTooShortForItsKindTakesTheErrorEnd)
{
    RecordBytes shortFrame(50);
    startInstrument(26, shortFrame.bytes());
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();

    EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).count(), 0);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    // The error window lists traces that could not be read. This one was read but not decoded, so
    // the list stays empty and the user gets a message instead.
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QString());
    const QStringList sent = Sent_Commands(transcriptPath());
    // A single request shows that a failed decode is not tried again.
    EXPECT_EQ(sent.filter(QStringLiteral("21 00")).size(), 1);
    // The error end puts 13 00 between the switch back and FF; the good case above goes from C5 00
    // straight to FF.
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList {"C5 00", "13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

using CaptureErrorLinesAsWrittenOverAPort = CurrentPlotEndToEnd;

// An instrument with nothing on its screen answers every request with no trace: the current road
// lists trace 0 with its two trailing blanks, the oldest generation says nothing.
TEST_F(CaptureErrorLinesAsWrittenOverAPort, F2WithoutACurrentPlotOnBothRoads)
{
    RecordBytes legacy(93 + 8 * 130);
    legacy.text(16, "100500").text(24, "011005").u8(92, 0x35);
    // The order of the roads matters: family 26 leaves a line in the error window, so the empty
    // text expected of family 0 also requires that line to be gone again.
    const struct
    {
        int family;
        QByteArray record;
        const char* request;
        const char* text;
    } roads[]
        = {{26, RecordBytes(50).bytes(), "21", "Capture Trace #0 Failed  "}, {0, legacy.bytes(), "11", ""}};
    for (const auto& road : roads) {
        // The fault is tied to the command byte each road uses for its trace request, 21 or 11, so
        // the identification before it is still answered.
        startInstrument(road.family, road.record,
            QJsonArray {QJsonObject {{QStringLiteral("command"), QLatin1String(road.request)},
                {QStringLiteral("kind"), QStringLiteral("notrace")}}});
        main->menus().mnuCaptureCurrentPlottoScreen->trigger();

        EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QLatin1String(road.text))
            << road.family;
        EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).count(), 0) << road.family;
        EXPECT_TRUE(user.messages().isEmpty()) << road.family;
        EXPECT_EQ(Capture_State, CAPTURE_IDLE);
        // Both passes use the same simulator object, so it is stopped before the next pass starts
        // it with another configuration.
        simulator.stop();
    }
}

} // namespace
