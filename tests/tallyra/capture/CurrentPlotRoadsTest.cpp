/*
 * Checks which commands the F2 capture sends for an instrument's family and firmware, and how
 * often it repeats a trace request that brings no trace. A table covers the opening sequence by
 * family; the other tests use silenceOf to make the simulator fail a request a given number of
 * times, then count requests, status texts and lines in the error window. Silence ends the current
 * road after three requests and the legacy road after ten. An answer of no trace is also repeated
 * three times on the current road but ends the legacy road at once.
 */
#include "CaptureWindowFixture.h"
#include "DecoderFixtures.h"

#include <frmCapTraceError.h>

namespace {

struct RoadCase
{
    quint16 family;
    const char* firmware;
    QStringList expectedStart; // what the PC sends up to the first trace request
};

class CurrentPlotRoadsByFamily : public CurrentPlotTest, public ::testing::WithParamInterface<RoadCase>
{
};

using CurrentPlotRoads = CurrentPlotTest;

// Only the start of the sequence is compared. All families get the same GSM frame here, and what
// follows the first request may differ between them.
TEST_P(CurrentPlotRoadsByFamily, FamilyChoosesSpeedSwitchAndRequest)
{
    const RoadCase& road = GetParam();
    startInstrument(instrument(road.family, road.firmware, frame(GsmTraceMode)));
    pressF2();

    const QStringList sent = commands();
    // Asserted first so that mid() below has enough entries to return; the full list is printed
    // when the check fails.
    ASSERT_GE(sent.size(), road.expectedStart.size()) << sent.join(" | ").toStdString();
    EXPECT_EQ(sent.mid(0, road.expectedStart.size()), road.expectedStart) << sent.join(" | ").toStdString();
    // A road that never switches the speed must not send C5 at its end either, so the whole
    // sequence is searched and not just its start.
    const bool switches = road.expectedStart.contains(QStringLiteral("C5 04"));
    EXPECT_EQ(sent.filter(QStringLiteral("C5")).isEmpty(), !switches) << sent.join(" | ").toStdString();
    EXPECT_EQ(sent.last(), QStringLiteral("FF"));
    expectIdleEnd();
}

// Family 19 changes its request with the firmware: 11 00 at 1.58 and 21 00 at 1.59. Families 3 and
// 4 do not switch the speed, and family 4 asks with 35 00.
INSTANTIATE_TEST_SUITE_P(Families, CurrentPlotRoadsByFamily,
    ::testing::Values(RoadCase {12, "1.00", {"45", "DD", "C5 04", "11 00"}},
        RoadCase {24, "1.00", {"45", "DD", "C5 04", "21 00"}},
        RoadCase {31, "1.00", {"45", "DD", "C5 04", "21 00"}},
        RoadCase {19, "1.58", {"45", "DD", "C5 04", "11 00"}},
        RoadCase {19, "1.59", {"45", "DD", "C5 04", "21 00"}}, RoadCase {4, "1.00", {"45", "DD", "35 00"}},
        RoadCase {3, "1.00", {"45", "DD", "11 00"}}));

// A count of 2 fails the first two requests and lets the third through; the tests pass -1 where no
// request is to be answered.
sim::FaultRule silenceOf(quint8 command, int count)
{
    sim::FaultRule rule;
    rule.command = command;
    rule.count = count;
    rule.kind = sim::FaultKind::Silence;
    return rule;
}

TEST_F(CurrentPlotRoads, TraceAnsweredAtTheThirdRequestOpensOneWindow)
{
    sim::SimConfig config = instrument(25, "2.10", frame(GsmTraceMode));
    config.faults.push_back(silenceOf(0x21, 2));
    startInstrument(config);
    // An error window left open by an earlier capture starts empty.
    KorvCapture::Append_Capture_Error(QStringLiteral("Capture Trace #4 Failed  "));
    pressF2();

    EXPECT_EQ(commands().filter(QStringLiteral("21 00")).size(), 3);
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry 1 #0"))) << statusTexts.join(" | ").toStdString();
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry 2 #0")));
    // Two silent requests give two retry texts; the third request is answered, so no third text
    // may appear.
    EXPECT_FALSE(statusTexts.contains(QStringLiteral("Retry 3 #0")));
    RecordingTraceView* window = onlyRecording(WindowKind::GSMGraph);
    ASSERT_NE(window, nullptr);
    // A retry still delivers the instrument's current trace.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current"));
    // The window gets the frame unchanged, byte for byte.
    EXPECT_EQ(window->payload, frame(GsmTraceMode));
    EXPECT_TRUE(CapTraceErrorWindow().CapTraceError->toPlainText().isEmpty());
    // The capture empties the error window that was already open but does not hide it.
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    expectIdleEnd();
}

TEST_F(CurrentPlotRoads, ThreeFailedReadsListTheTraceAndOpenNothing)
{
    sim::SimConfig config = instrument(25, "2.10", frame(GsmTraceMode));
    config.faults.push_back(silenceOf(0x21, -1));
    startInstrument(config);
    pressF2();

    EXPECT_EQ(commands().filter(QStringLiteral("21 00")).size(), 3);
    EXPECT_EQ(
        CapTraceErrorWindow().CapTraceError->toPlainText(), QStringLiteral("Capture Trace #0 Failed  "));
    EXPECT_TRUE(CapTraceErrorWindow().isVisible());
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    // The normal end: speed back, end of remote mode, no end of transfer.
    const QStringList sent = commands();
    EXPECT_EQ(sent.mid(sent.size() - 2), (QStringList {"C5 00", "FF"}));
    // Matches 13 anywhere in a command, so the end of transfer is excluded from the whole sequence
    // and not just from its end.
    EXPECT_TRUE(sent.filter(QStringLiteral("13")).isEmpty());
    expectIdleEnd();
}

// F2 on an instrument that has no plot on its screen: it answers each request with no trace. The
// current road lists trace 0 after its third read; the oldest generation skips it silently.
struct NoCurrentPlotCase
{
    const char* name;
    quint16 family;
    quint8 request;
    int requests;
    const char* text;
};

class CaptureErrorLinesAsWrittenF2 : public CurrentPlotTest,
                                     public ::testing::WithParamInterface<NoCurrentPlotCase>
{
};

TEST_P(CaptureErrorLinesAsWrittenF2, WithoutACurrentPlot)
{
    const NoCurrentPlotCase& road = GetParam();
    sim::SimConfig config = instrument(road.family, "1.00", frame(GsmTraceMode));
    // Takes command and count from silenceOf and replaces only the kind. This has to happen before
    // push_back, which stores a copy.
    sim::FaultRule noTrace = silenceOf(road.request, -1);
    noTrace.kind = sim::FaultKind::NoTrace;
    config.faults.push_back(noTrace);
    startInstrument(config);
    pressF2();

    // Builds the command as the transcript writes it, with two hexadecimal digits in upper case:
    // 0x21 gives "21 00".
    const QString request = QStringLiteral("%1 00").arg(road.request, 2, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(commands().filter(request).size(), road.requests);
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QLatin1String(road.text));
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    expectIdleEnd();
}

INSTANTIATE_TEST_SUITE_P(Roads, CaptureErrorLinesAsWrittenF2,
    ::testing::Values(NoCurrentPlotCase {"CurrentRoad", 25, 0x21, 3, "Capture Trace #0 Failed  "},
        NoCurrentPlotCase {"LegacyRoad", 4, 0x35, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrentPlotRoads, LegacyRoadTriesTenTimes)
{
    sim::SimConfig config = instrument(4, "1.00", frame(GsmTraceMode));
    config.faults.push_back(silenceOf(0x35, -1));
    startInstrument(config);
    pressF2();

    // Ten requests go with ten retry texts, so the numbering checked below runs up to 10 and not
    // just to 9.
    EXPECT_EQ(commands().filter(QStringLiteral("35 00")).size(), 10);
    for (int retry = 1; retry <= 10; ++retry)
        EXPECT_TRUE(statusTexts.contains(QStringLiteral("Retry %1 #0").arg(retry))) << retry;
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Capturing #0")));
    // The legacy road writes its line without the two trailing blanks that the current road adds.
    EXPECT_EQ(CapTraceErrorWindow().CapTraceError->toPlainText(), QStringLiteral("Capture Trace #0 Failed"));
    EXPECT_TRUE(commands().filter(QStringLiteral("C5")).isEmpty());
    expectIdleEnd();
}

TEST_F(CurrentPlotRoads, OldestFamilyAsksForMarkersAfterTheTrace)
{
    RecordBytes legacy(93 + 8 * 130);
    legacy.text(16, "100500").text(24, "011005").u8(92, 0x35);
    startInstrument(instrument(1, "5.10", legacy.bytes()));
    pressF2();

    EXPECT_EQ(commands(), (QStringList {"45", "DD", "11 00", "32 00", "FF"}));
    const auto& entries = engine->transcript().entries();
    qint64 traceEnd = -1;
    qint64 markersAt = -1;
    for (const auto& entry : entries) {
        // The trace reply is recognised by its size: the record alone has 93 + 8 * 130 = 1133
        // bytes, far above the limit of 100. The check on traceEnd keeps the first such entry.
        if (entry.direction == sim::Transcript::Direction::ToPc && traceEnd < 0 && entry.bytes.size() > 100)
            traceEnd = entry.timeMs;
        if (entry.direction == sim::Transcript::Direction::FromPc && entry.bytes.startsWith('\x32'))
            markersAt = entry.timeMs;
    }
    // At least 100 ms must pass between the trace and the marker request. If neither entry was
    // found, both times are still -1, the difference is 0 and the check fails.
    EXPECT_GE(markersAt - traceEnd, 100);
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    expectIdleEnd();
}

} // namespace
