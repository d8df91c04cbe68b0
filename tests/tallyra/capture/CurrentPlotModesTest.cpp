/*
 * Checks how the mode byte of a current-plot reply decides between a decoder, a window for a
 * control kind and a refusal. A table calls the two mode functions directly, handing the adjusted
 * mode of the first to the second; the other tests press F2 against a simulated instrument and
 * look at windows, messages and commands. The public trace store and Linked_Trace_Capture are
 * globals that outlive a capture, so tests that depend on earlier contents write them before
 * pressing F2.
 */
#include "CaptureWindowFixture.h"
#include "DecoderFixtures.h"

#include <CaptureGlobals.h>
#include <CurrentPlotModes.h>
#include <GraphWindowFactory.h>
#include <MessageBox.h>
#include <TraceStore.h>
#include <frmCapTraceError.h>
#include <frmNewPEGraph.h>

namespace {

using KorvCapture::CurrentTraceAction;

struct ModeCase
{
    int family;
    const char* firmware;
    quint8 replyMode;
    CurrentTraceAction action;
    const char* modeTag;
    // Zero in each row whose action is not ControlKind.
    qint16 measMode; // of a control kind
    // Equals replyMode in the table except for family 24, where 96 is turned into 113.
    double capturedTraceMode;
    qint16 modeSpecial;
};

class CurrentPlotModesTable : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(CurrentPlotModesTable, ModeByteChoosesDecoderOrWindow)
{
    const ModeCase& c = GetParam();
    const KorvCapture::CurrentModeByte adjusted
        = KorvCapture::Adjust_Current_Mode_Byte(c.family, c.replyMode);
    EXPECT_EQ(adjusted.capturedTraceMode, c.capturedTraceMode);
    EXPECT_EQ(adjusted.modeSpecial, c.modeSpecial);
    // Takes the adjusted mode, not the byte of the reply. For family 24 the byte 96 becomes 113,
    // and it is 113 that is classified as a control kind and returned as measMode.
    const KorvCapture::CurrentTraceHandling handling
        = KorvCapture::Current_Trace_Handling(c.family, QString::fromLatin1(c.firmware), adjusted.mode);
    EXPECT_EQ(handling.action, c.action);
    EXPECT_EQ(handling.modeTag, QString::fromLatin1(c.modeTag));
    EXPECT_EQ(handling.measMode, c.measMode);
}

// Short names that keep each row of the table below readable.
constexpr auto CA = CurrentTraceAction::DecodeCA;
constexpr auto TG = CurrentTraceAction::DecodeTransmission;
constexpr auto SA = CurrentTraceAction::DecodeSA;
constexpr auto RSSI = CurrentTraceAction::DecodeRSSI;
constexpr auto Control = CurrentTraceAction::ControlKind;
constexpr auto Refused = CurrentTraceAction::Refused;

// The same byte can lead to different actions. Mode 112 goes to the CA decoder for family 17 but
// is a control kind for family 16, and mode 64 on family 19 is refused with firmware 1.58 and
// accepted from the row with 1.59. Mode 96 on family 17 goes to the SA decoder with the tag TG,
// and 97 on family 23 with TGF.
INSTANTIATE_TEST_SUITE_P(Modes, CurrentPlotModesTable,
    ::testing::Values(ModeCase {17, "3.00", 112, CA, "", 0, 112, 1},
        ModeCase {10, "1.00", 239, CA, "", 0, 239, 1}, ModeCase {16, "1.00", 112, Control, "", 112, 112, 0},
        ModeCase {16, "1.00", 64, Control, "", 64, 64, 0}, ModeCase {22, "1.00", 64, Control, "", 64, 64, 0},
        ModeCase {19, "1.59", 64, Control, "", 64, 64, 0}, ModeCase {19, "1.58", 64, Refused, "", 0, 64, 0},
        ModeCase {31, "1.00", 64, Refused, "", 0, 64, 0}, ModeCase {23, "1.00", 97, SA, "TGF", 0, 97, 0},
        ModeCase {17, "1.00", 96, SA, "TG", 0, 96, 0}, ModeCase {24, "1.00", 96, Control, "", 113, 113, 0},
        ModeCase {22, "1.00", 59, RSSI, "", 0, 59, 0}, ModeCase {12, "1.00", 32, TG, "", 0, 32, 0},
        ModeCase {12, "1.00", 66, CA, "", 0, 66, 0}, ModeCase {12, "1.00", 17, CA, "", 0, 17, 0},
        ModeCase {22, "1.00", 48, SA, "", 0, 48, 0}, ModeCase {25, "1.00", 67, Control, "", 67, 67, 0},
        ModeCase {25, "1.00", 57, Control, "", 57, 57, 0}, ModeCase {23, "1.00", 80, Refused, "", 0, 80, 0},
        ModeCase {16, "1.00", 114, Refused, "", 0, 114, 0},
        ModeCase {25, "1.00", 239, Refused, "", 0, 239, 0},
        ModeCase {25, "1.00", 200, Refused, "", 0, 200, 0}));

using CurrentPlotModes = CurrentPlotTest;

TEST_F(CurrentPlotModes, RefusedModeSaysSoAndOpensNothing)
{
    // Family 23 with mode 80 is one of the refused rows of the table above.
    startInstrument(instrument(23, "1.20", frame(80)));
    pressF2();

    ASSERT_EQ(user.messages().size(), 1);
    // The blanks at both ends are part of the text compared.
    EXPECT_EQ(user.messages()[0].text, QStringLiteral(" This mode is not Supported "));
    EXPECT_EQ(user.messages()[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Tallyra"));
    for (WindowKind kind : AllWindowKinds)
        EXPECT_TRUE(openWindows(kind).isEmpty());
    const QStringList sent = commands();
    // A refusal takes the normal end: C5 00 is followed directly by FF, with no 13 00 between
    // them.
    EXPECT_EQ(sent.mid(sent.size() - 2), (QStringList {"C5 00", "FF"}));
    expectIdleEnd();
}

TEST_F(CurrentPlotModes, ReplyTooShortForItsModeByteTakesTheErrorEnd)
{
    // The frame has 12 bytes, while the fixture records carry their mode byte at offset 16, so
    // there is no mode to choose a decoder by.
    startInstrument(instrument(25, "2.10", frame(145, 12)));
    pressF2();

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    const QStringList sent = commands();
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList {"C5 00", "13 00", "FF"}));
    expectIdleEnd();
}

TEST_F(CurrentPlotModes, FailedDecodeTakesTheErrorEnd)
{
    // A return-loss record far too short for its points.
    startInstrument(instrument(25, "2.10", frame(0, 20)));
    pressF2();

    // The trace was read, so it is not listed as a failed one; the decode failure shows only in
    // the message below.
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QString());
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    // The trace is requested once: a record that fails to decode is not read again.
    EXPECT_EQ(commands().filter(QStringLiteral("21")).size(), 1);
    const QStringList sent = commands();
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList {"C5 00", "13 00", "FF"}));
    expectIdleEnd();
}

TEST_F(CurrentPlotModes, ControlKindAfterACarrierInterferenceTraceAsksForNoLinkedTrace)
{
    // Element 0 still describes a C/I pair from an earlier capture.
    Public_Trace_Header[0].InstrumentFamily = 17;
    Public_Trace_Header[0].CIMeasurement = 1.0;
    Public_Trace_Header[0].LinkedTraceNumber = 1;
    startInstrument(instrument(17, "3.00", frame(145)));
    pressF2();

    // Had the capture gone by the old header, it would also have sent 21 01 for the linked trace.
    // Comparing the whole filtered list rules that out.
    EXPECT_EQ(commands().filter(QStringLiteral("21")), QStringList {"21 00"});
    RecordingTraceView* window = onlyRecording(WindowKind::GSMGraph);
    ASSERT_NE(window, nullptr);
    // Element 0 now describes the new trace, although a control kind passes through no trace
    // decoder.
    EXPECT_EQ(Public_Trace_Header[0].MeasMode, 145);
    EXPECT_EQ(Public_Trace_Header[0].SerialNumber, 4000000001u);
    EXPECT_EQ(Public_Trace_Header[0].Model.trimmed(), QStringLiteral("KV2600"));
    EXPECT_EQ(Linked_Trace_Capture, 0);
    expectIdleEnd();
}

TEST_F(CurrentPlotModes, ReturnLossTraceOpensAFrequencyWindowNamedCurrent)
{
    // The record keeps the defaults of mode 0 and 130 points, and its firmware text matches the
    // one the instrument reports.
    startInstrument(instrument(26, "3.05", decoderfixtures::cableRecord("3.05").bytes()));
    pressF2();

    const QList<TraceWindow*> windows = openWindows(WindowKind::NewPEGraph);
    ASSERT_EQ(windows.size(), 1) << user.messages().size();
    auto* graph = qobject_cast<frmNewPEGraph*>(windows.first());
    ASSERT_NE(graph, nullptr);
    const TraceHeader& own = graph->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.Designator, QStringLiteral("Current"));
    EXPECT_EQ(own.NumPoints, 130);
    EXPECT_EQ(own.SerialNumber, 4000000001u);
    EXPECT_EQ(own.Model.trimmed(), QStringLiteral("KV2600"));
    // The decoder gives the trace its name as subtitle, which captions the window.
    EXPECT_EQ(own.SubTitle, QStringLiteral("Current"));
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("Current"));
    // Modified is a number, and a freshly captured trace is marked with -1 rather than 1. States
    // counts from 1, like the forms of the pool.
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).States(1)->Modified, -1);
    EXPECT_EQ(commands(), (QStringList {"45", "DD", "C5 04", "21 00", "C5 00", "FF"}));
    expectIdleEnd();
}

// A spectrum trace of a carrier-to-interference measurement that names trace 1 as its pair.
QByteArray carrierTrace()
{
    RecordBytes record = decoderfixtures::newerSpectrumRecord();
    // Byte 16 is the mode, 48, which leads to the SA decoder. Byte 345 holds the number of the
    // paired trace, and the value in 346 marks the record as one half of a pair.
    record.u8(16, 48).u8(345, 1).u8(346, 1);
    return record.bytes();
}

// An instrument with two traces that name each other. The interference trace is stored first and
// so has number 1, the carrier has number 2 and is the current one. The order of the two push_back
// calls must agree with the numbers in byte 345 and with currentTrace.
sim::SimConfig carrierInterferencePair(quint16 family)
{
    sim::SimConfig config;
    config.family = family;
    config.model = "KV2300 ";
    config.firmware = "3.00";
    config.serial = 77;
    RecordBytes interference = decoderfixtures::newerSpectrumRecord();
    // Names trace 2, the carrier, as its pair; 1 | 14 gives 15 for byte 346, against the plain 1
    // of the carrier.
    interference.u8(16, 48).u8(345, 2).u8(346, 1 | 14);
    config.traces.push_back(sim::StoredTrace {interference.bytes(), {}, {}, {}});
    config.traces.push_back(sim::StoredTrace {carrierTrace(), {}, {}, {}});
    config.currentTrace = 2;
    return config;
}

TEST_F(CurrentPlotModes, LinkedInterferenceTraceJoinsTheCarrierInOneWindow)
{
    startInstrument(carrierInterferencePair(23));
    // Cleared first, so that the frequencies checked below can only come from this capture and not
    // from an earlier test.
    Public_Trace_Freq[1][0] = 0;
    Public_Trace_Freq[1][10] = 0;
    pressF2();

    const QStringList sent = commands();
    // 21 00 fetches the current trace, the carrier; its byte 345 holds 1, which leads to the
    // second request, 21 01.
    EXPECT_EQ(sent.filter(QStringLiteral("21")), (QStringList {"21 00", "21 01"}));
    // The interference trace stands beside its carrier in the public store.
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[1][0], 100.0);
    // The record has 11 points, so index 10 is the last and lies at the stop frequency of 200 MHz.
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[1][10], 200.0);
    const QList<TraceWindow*> windows = openWindows(WindowKind::NewPEGraph);
    EXPECT_EQ(windows.size(), 1);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(sent.mid(sent.size() - 2), (QStringList {"C5 00", "FF"}));
    expectIdleEnd();
    EXPECT_EQ(Linked_Trace_Capture, 0);
}

TEST_F(CurrentPlotModes, MissingLinkedTraceEndsWithoutAWindow)
{
    sim::SimConfig config = carrierInterferencePair(23);
    sim::FaultRule silence;
    silence.command = 0x21;
    // Limits the fault to trace 1, so the carrier requested with 21 00 still arrives and only its
    // partner is missing.
    silence.trace = 1;
    config.faults.push_back(silence);
    startInstrument(config);
    pressF2();

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("No valid trace found!"));
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("C/I trace Capture error"));
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    const QStringList sent = commands();
    // Although no window opens, the capture leaves by the normal end, without 13 00.
    EXPECT_EQ(sent.mid(sent.size() - 3), (QStringList {"21 01", "C5 00", "FF"}));
    // The marker for a linked capture must be cleared on this path too, or it would still be set
    // when the next capture starts.
    EXPECT_EQ(Linked_Trace_Capture, 0);
    expectIdleEnd();
}

using RefusedCurrentMode = CurrentPlotTest;

// A mode the program does not support is said so of, and no window opens.
TEST_F(RefusedCurrentMode, CapturedTraceSaysWhyNoWindowOpens)
{
    startInstrument(instrument(23, "1.20", frame(80)));
    pressF2();

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral(" This mode is not Supported "));
    EXPECT_EQ(user.messages()[0].title, QStringLiteral("Tallyra"));
    for (WindowKind kind : AllWindowKinds)
        EXPECT_TRUE(openWindows(kind).isEmpty()) << int(kind);
    // Looks beyond the pools: the MDI area itself must not hold a subwindow either.
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(commands().last(), QStringLiteral("FF"));
    expectIdleEnd();
}

} // namespace
