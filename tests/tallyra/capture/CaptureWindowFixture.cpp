/*
 * Runs the main window on virtual time against a simulated instrument and records what a capture
 * does. SetUp clears global capture state, registers the window factories and creates the main
 * window; startInstrument then puts the simulated port in place, and pressF2 starts the capture
 * from the menu. Results are read from the recording windows, the status texts and the engine's
 * transcript. Listeners on the virtual clock note status changes and can abort a run midway, and
 * they are removed before the windows they watch are destroyed.
 */
#include "CaptureWindowFixture.h"

#include "../shell/ShellFixture.h"
#include "CaptureTestState.h"

#include <App_Main.h>
#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <GraphWindowFactory.h>
#include <Identification.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <StatusPanels.h>
#include <TraceStore.h>

bool RecordingTraceView::DisplayTraceB(QByteArray& StringBuffer)
{
    payload = StringBuffer;
    return true;
}

// The copy and draw calls share one list, so a test can check their order as well as their
// arguments. Public index 2 copied to local index 1 is noted as "header 2>1".
bool RecordingTraceView::Copy_Trace_Header_From_Public(qint16 Pub_index, qint16 local_index)
{
    calls << QStringLiteral("header %1>%2").arg(Pub_index).arg(local_index);
    return true;
}

bool RecordingTraceView::Copy_Trace_Data_From_Public(qint16 Pub_index, qint16 local_index)
{
    calls << QStringLiteral("data %1>%2").arg(Pub_index).arg(local_index);
    return true;
}

bool RecordingTraceView::Display_Graph_Now(qint16 the_draw_option)
{
    calls << QStringLiteral("draw %1").arg(the_draw_option);
    return true;
}

void CaptureWindowTest::SetUp()
{
    Reset_Capture_Test_State();
    Current_Plot_Capture = CURRENT_NONE;
    Spectrogram_Flag = 0;
    Captured_Trace_Mode = 0;

    App_Main::ResetWindowPools();
    for (WindowKind kind : AllWindowKinds) {
        const qint16 type = controlTypeOf(kind);
        App_Main::RegisterWindowFactory(kind, [type] { return new RecordingTraceView(type); });
    }
    // Comes after the loop, so that the real graph window replaces the recording one registered
    // there for the same pool.
    App_Main::RegisterGraphWindow();

    App_Main::SetProgramIdentity();
    main = App_Main::CreateMainWindow();
    KorvCapture::Connect_Current_Commands(*main);
    main->show();
    // A text is added only when it differs from the last one, so A, A, B, A is recorded as A, B,
    // A. The panel is looked at only when the clock advances, so a text replaced between two
    // advances is not recorded.
    statusListener_ = virtualClock.onAdvance([this](qint64) {
        if (Status_Message_Panel
            && (statusTexts.isEmpty() || statusTexts.last() != Status_Message_Panel->text()))
            statusTexts << Status_Message_Panel->text();
    });
}

void CaptureWindowTest::TearDown()
{
    // Removed first, because the listener reads the status panel, which must not happen once the
    // main window is being taken down.
    virtualClock.removeAdvanceListener(statusListener_);
    Close_Capture_Windows();
    delete main;
    App_Main::ResetWindowPools();
    Comm_Control.close();
    Comm_Handle = nullptr;
}

QList<TraceWindow*> CaptureWindowTest::openWindows(WindowKind kind)
{
    WindowPool& pool = App_Main::Pool(kind);
    QList<TraceWindow*> windows;
    // Slots count from 1 up to and including count(). A slot marked as in use may have no form,
    // and the second test keeps null pointers out of the list.
    for (int slot = 1; slot <= pool.count(); ++slot) {
        if (pool.States(slot)->Free == 0 && pool.existingForm(slot))
            windows << pool.existingForm(slot);
    }
    return windows;
}

RecordingTraceView* CaptureWindowTest::onlyRecording(WindowKind kind)
{
    const QList<TraceWindow*> windows = openWindows(kind);
    // Null stands for no window, for several, and for one that is not a recording view, so a
    // single null check covers all three.
    return windows.size() == 1 ? dynamic_cast<RecordingTraceView*>(windows.first()) : nullptr;
}

void CurrentPlotTest::TearDown()
{
    if (abortListener_)
        virtualClock.removeAdvanceListener(*abortListener_);
    CaptureWindowTest::TearDown();
}

sim::SimConfig CurrentPlotTest::instrument(
    quint16 family, const QByteArray& firmware, const QByteArray& record)
{
    sim::SimConfig config;
    config.family = family;
    config.model = "KV2600 ";
    config.firmware = firmware;
    // The value is above 2147483647, the signed 32-bit limit, and so needs the unsigned suffix.
    config.serial = 4000000001u;
    config.traces.push_back(sim::StoredTrace {record, {}, {}, {}});
    config.currentTrace = 1;
    return config;
}

QByteArray CurrentPlotTest::frame(quint8 mode, int bodySize)
{
    QByteArray body(bodySize, '\0');
    // Index 13 of the body is frame position 16: two length bytes come first and positions count
    // from 1. bodySize must therefore be at least 14. The length word leaves itself out: a body of
    // 40 gives 00 28 and a frame of 42 bytes.
    body[13] = char(mode);
    QByteArray framed;
    framed.append(char(bodySize >> 8)).append(char(bodySize & 0xFF));
    return framed + body;
}

void CurrentPlotTest::startInstrument(sim::SimConfig config)
{
    engine = std::make_shared<sim::SimEngine>(std::move(config));
    ports.emplace(engine);
    factory.emplace(ports->factory());
}

void CurrentPlotTest::pressF2()
{
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();
}

QStringList CurrentPlotTest::commands() const
{
    QStringList sent;
    for (const auto& entry : engine->transcript().entries()) {
        if (entry.direction == sim::Transcript::Direction::FromPc && !entry.bytes.isEmpty())
            sent << QString::fromLatin1(entry.bytes.toHex(' ').toUpper());
    }
    return sent;
}

void CurrentPlotTest::abortWhenReceived(const QByteArray& prefix, bool closing)
{
    abortListener_ = virtualClock.onAdvance([this, prefix, closing](qint64) {
        for (const auto& entry : engine->transcript().entries()) {
            // The transcript is searched from its start on each advance. The busy check makes the
            // abort happen once per run, as the state is no longer busy afterwards. Call
            // startInstrument first, since the engine is used here.
            if (entry.direction == sim::Transcript::Direction::FromPc && entry.bytes.startsWith(prefix)
                && Capture_State == CAPTURE_BUSY) {
                Capture_State = CAPTURE_ABORT;
                if (closing)
                    App_Closing = -1;
            }
        }
    });
}

void CurrentPlotTest::expectIdleEnd() const
{
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    EXPECT_TRUE(main->menus().mnuCapture->menuAction()->isEnabled());
    EXPECT_FALSE(Comm_Control.isOpen());
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Current_Plot_Capture, CURRENT_NONE);
}
