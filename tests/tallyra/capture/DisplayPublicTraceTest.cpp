/*
 * Checks which window a captured trace is shown in and how that window is labelled. Each test
 * fills the shared globals first (trace headers, captured mode, spectrogram flag, current-plot
 * state), because Display_Public_Trace reads its choice from them as well as from its arguments.
 * It then looks up the opened windows by kind and checks title, trace name, payload and pool slot.
 * Most window kinds are stood in for by a RecordingTraceView that notes what it was handed, while
 * the frequency window is checked as a real frmNewPEGraph.
 */
#include "CaptureWindowFixture.h"

#include <APIDeclares.h>
#include <App_Main.h>
#include <CaptureGlobals.h>
#include <GraphTraceStore.h>
#include <MessageBox.h>
#include <PublicTraceDisplay.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <frmNewPEGraph.h>

namespace {

struct WindowCase
{
    const char* name;
    // Kind 2 gives the Smith window even with mode 145, which under kind 1 gives the GSM window.
    qint16 kind;
    qint16 measMode;
    // Kept apart from measMode because the two can differ: 96 with a captured mode of 113 is a T1
    // trace, while 96 with 96 and the spectrogram flag at 100 is a spectrogram.
    double capturedTraceMode;
    double spectrogramFlag;
    bool current; // delivered by the current-plot capture
    const char* traceName; // the caller's name
    WindowKind expectedKind;
    const char* caption;
    const char* expectedTraceName;
    // The number that ends a stored spectrogram's name: "Auto Save 12" gives 12, "Sweep ab" gives
    // none.
    std::optional<qint16> traceNum;
    // The copy and draw calls the window must have recorded, in order; empty for the kinds that
    // take the raw payload instead.
    QStringList calls;
};

// The Smith window gets header and data of trace 0, then of trace 1, and is drawn after both are
// in.
const QStringList SmithCopies {"header 0>0", "data 0>0", "header 1>1", "data 1>1", "draw 0"};

class DisplayPublicTraceRows : public CaptureWindowTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(DisplayPublicTraceRows, TraceChoosesItsWindowAndLabels)
{
    const WindowCase& c = GetParam();
    Public_Trace_Header[0].MeasMode = c.measMode;
    Public_Trace_Header[0].SubTitle = QStringLiteral("Site 7");
    Captured_Trace_Mode = c.capturedTraceMode;
    Spectrogram_Flag = c.spectrogramFlag;
    Current_Plot_Capture = c.current ? CURRENT_DECODED : CURRENT_NONE;
    // The length is given because the first byte is zero: without it the text would end there and
    // the payload would be empty. Two bytes and the nine of "raw reply" make 11.
    QByteArray payload("\x00\x30raw reply", 11);

    KorvCapture::Display_Public_Trace(
        QStringLiteral("0Capture "), c.kind, payload, QString::fromLatin1(c.traceName));

    RecordingTraceView* window = onlyRecording(c.expectedKind);
    ASSERT_NE(window, nullptr);
    // The right window alone isn't enough; a second one of another kind would show that two
    // branches ran.
    for (WindowKind other : AllWindowKinds) {
        if (other != c.expectedKind) {
            EXPECT_TRUE(openWindows(other).isEmpty());
        }
    }
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(window->traceName, QString::fromLatin1(c.expectedTraceName));
    EXPECT_EQ(window->traceNum, c.traceNum);
    EXPECT_EQ(window->calls, c.calls);
    // A window filled by copy calls gets no payload, so the recorded calls decide which of the two
    // is expected.
    EXPECT_EQ(window->payload, c.calls.isEmpty() ? payload : QByteArray());
    EXPECT_EQ(window->Tag, QStringLiteral("1"));
    // The slot number matches the Tag: the first window of a pool has Tag "1" and its state under
    // index 1.
    EXPECT_EQ(App_Main::Pool(c.expectedKind).States(1)->Modified, -1);
    EXPECT_TRUE(window->isVisible());
}

// A current capture is labelled "Current" in both title and trace name, even when the caller names
// it "Auto Save 3". A stored one takes the subtitle "Site 7" as title and the caller's name, or
// "0Capture " if that is empty, as trace name; a stored spectrogram uses its name for both. Mode
// 67 is the exception: though current, it keeps "Site 7" and "HIPM 1".
INSTANTIATE_TEST_SUITE_P(Rows, DisplayPublicTraceRows,
    ::testing::Values(WindowCase {"SmithWhateverTheMode", 2, 145, 0, 0, true, "", WindowKind::NewPESmith,
                          "0Capture ", "", {}, SmithCopies},
        WindowCase {"E1", 1, 112, 112, 0, true, "", WindowKind::E1T1Graph, "Current", "Current", {}, {}},
        WindowCase {
            "T1Stored", 1, 96, 113, 0, false, "Span A", WindowKind::E1T1Graph, "Site 7", "Span A", {}, {}},
        WindowCase {"Cdma", 1, 144, 144, 0, true, "", WindowKind::NewPECDMA, "Current", "Current", {}, {}},
        WindowCase {"Gsm", 1, 145, 145, 0, false, "", WindowKind::GSMGraph, "Site 7", "0Capture ", {}, {}},
        WindowCase {"EvDo", 1, 146, 146, 0, true, "", WindowKind::EvDOGraph, "Current", "Current", {}, {}},
        WindowCase {
            "GpsTester", 1, 148, 148, 0, true, "", WindowKind::iDenGPSGraph, "Current", "Current", {}, {}},
        WindowCase {"Iden", 1, 147, 147, 0, true, "", WindowKind::iDenGraph, "Current", "Current", {}, {}},
        WindowCase {
            "PowerMeter", 1, 64, 64, 0, true, "", WindowKind::NewPowerMeter, "Current", "Current", {}, {}},
        WindowCase {"PowerMonitor", 1, 65, 65, 0, false, "Mon 2", WindowKind::NewPowerMeter, "Site 7",
            "Mon 2", {}, {}},
        WindowCase {"HighAccuracyPowerMeterKeepsItsSubtitle", 1, 67, 67, 0, true, "HIPM 1",
            WindowKind::NewPowerMeter, "Site 7", "HIPM 1", {}, {}},
        WindowCase {"T1", 1, 113, 113, 0, true, "", WindowKind::E1T1Graph, "Current", "Current", {}, {}},
        WindowCase {
            "ChannelScanner", 1, 57, 57, 0, true, "", WindowKind::CSGraph, "Current", "Current", {}, {}},
        WindowCase {"SpectrogramOfAnAutoSaveSlot", 1, 0, 0, 100.0, false, "Auto Save 3",
            WindowKind::SpectroGraph, "Auto Save 3", "Auto Save 3", 3, {}},
        WindowCase {"SpectrogramNameWithoutNumber", 1, 9, 9, 100.0, false, "Sweep ab",
            WindowKind::SpectroGraph, "Sweep ab", "Sweep ab", {}, {}},
        WindowCase {"CurrentSpectrogram", 1, 0, 0, 100.0, true, "Auto Save 3", WindowKind::SpectroGraph,
            "Current", "Current", {}, {}},
        WindowCase {"T1ModeOfAnotherCaptureIsASpectrogram", 1, 96, 96, 100.0, false, "Auto Save 12",
            WindowKind::SpectroGraph, "Auto Save 12", "Auto Save 12", 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using DisplayPublicTrace = CaptureWindowTest;

TEST_F(DisplayPublicTrace, FrequencyWindowGetsTheTenTracesAndTheGraphCaption)
{
    // Every slot gets its own values, slot 3 for instance "T3" and 103.0, so a trace copied to the
    // wrong place shows up.
    for (int trace = 0; trace < TraceSlots; ++trace) {
        Public_Trace_Header[trace].Designator = QStringLiteral("T%1").arg(trace);
        Public_Trace_Header[trace].NumPoints = 2;
        Public_Trace_Freq[trace][1] = 100.0 + trace;
    }
    QByteArray payload;
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QString());
    // The first call ran without a subtitle and falls back to the caption passed in; from here on
    // the subtitle wins.
    Public_Trace_Header[0].SubTitle = QStringLiteral("Feeder A");
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QString());

    const QList<TraceWindow*> windows = openWindows(WindowKind::NewPEGraph);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("0Capture "));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Feeder A"));
    auto* graph = qobject_cast<frmNewPEGraph*>(windows[0]);
    ASSERT_NE(graph, nullptr);
    for (int trace = 0; trace < TraceSlots; ++trace) {
        EXPECT_EQ(graph->traces().Local_Trace_Header[trace].Designator, QStringLiteral("T%1").arg(trace));
        EXPECT_EQ(graph->traces().Local_Trace_Freq[trace][1], 100.0 + trace);
    }
    for (int slot : {1, 2}) {
        EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).States(slot)->Modified, -1);
    }
}

TEST_F(DisplayPublicTrace, TwoCallsOpenTwoSlotsOfOnePool)
{
    Public_Trace_Header[0].MeasMode = 145;
    QByteArray payload("first");
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QStringLiteral("A"));
    // The same variable is reused on purpose: the first window must still hold "first" afterwards,
    // which fails if it merely refers to the caller's payload.
    payload = "second";
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QStringLiteral("B"));

    const QList<TraceWindow*> windows = openWindows(WindowKind::GSMGraph);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->Tag, QStringLiteral("1"));
    EXPECT_EQ(windows[1]->Tag, QStringLiteral("2"));
    EXPECT_EQ(dynamic_cast<RecordingTraceView*>(windows[0])->payload, QByteArray("first"));
    EXPECT_EQ(dynamic_cast<RecordingTraceView*>(windows[1])->payload, QByteArray("second"));
    for (int slot : {1, 2}) {
        EXPECT_EQ(App_Main::Pool(WindowKind::GSMGraph).States(slot)->Modified, -1);
    }
}

TEST_F(DisplayPublicTrace, IdenWindowIsMadeFortyMillisecondsAfterItsSlot)
{
    // Stays at -1 if the factory is never called, which makes the difference below negative and
    // fails the test.
    qint64 madeAt = -1;
    // Replaces the factory for this kind by one that notes the tick count at the moment the window
    // is made.
    App_Main::RegisterWindowFactory(WindowKind::iDenGraph, [&madeAt] {
        madeAt = APIDeclares::GetTickCount();
        return new RecordingTraceView(GCT_GSM);
    });
    Public_Trace_Header[0].MeasMode = 147;
    const qint64 start = APIDeclares::GetTickCount();
    QByteArray payload;
    KorvCapture::Display_Public_Trace(QStringLiteral("0Capture "), 1, payload, QString());

    EXPECT_EQ(madeAt - start, 40);
}

} // namespace
