/*
 * Checks how the reply readers collect bytes from a line whose arrivals are scheduled on a virtual
 * clock, so that waits of several seconds are tested at exact times. Arrivals and aborts are
 * queued before the reader is called, because the call returns only once it has a result. The
 * checks then compare that result, the bytes handed back and the run state left behind.
 * Read_Trace_Reply hands back an empty payload with the failures checked here, while
 * Read_Trace_Reply_Bytes keeps a buffer of fixed size even when it reports a bad length.
 */
#include "ReaderFixture.h"

#include <CaptureGlobals.h>
#include <TraceReplies.h>

using KorvCapture::Read_Spectrogram_Reply;
using KorvCapture::Read_Trace_Reply;
using KorvCapture::Read_Trace_Reply_Bytes;

using CaptureReaders = ReaderFixture;

namespace {

// A reply in two parts: the first part's size and arrival, then what is left of the frame less
// `missing` bytes (plus `extra` bytes past it) and its arrival.
struct TwoPartCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    int frameSize;
    int firstPart;
    // Both times count from the same start, not from each other: 100 and 3100 leave 3000 ms
    // between the parts.
    qint64 firstAtMs;
    qint64 restAtMs;
    int missing;
    LinkResult expected;
};

class CaptureReadersString : public ReaderFixture, public ::testing::WithParamInterface<TwoPartCase>
{
};

} // namespace

TEST_P(CaptureReadersString, ReadsWhatArrivesWithinTheWaits)
{
    const TwoPartCase& c = GetParam();
    const QByteArray whole = frame(c.frameSize);
    const QByteArray sent = whole.left(c.frameSize - c.missing);
    line.arriveAfter(c.firstAtMs, sent.left(c.firstPart));
    line.arriveAfter(c.restAtMs, sent.mid(c.firstPart));
    // Starts non-empty, so that an empty payload after a failure proves the reader cleared it.
    QByteArray payload = "left over";

    EXPECT_EQ(Read_Trace_Reply(Comm_Control, payload), c.expected);
    EXPECT_EQ(payload, c.expected == LINK_OK ? sent : QByteArray());
    EXPECT_EQ(Capture_State, CAPTURE_BUSY);
}

// The rows lie on either side of the limits: of a 400-byte frame, 397 bytes pass and 395 time out;
// a rest at 3100 ms is in time, one at 7500 ms is not. TenBytesOnly sends 400 - 390 = 10 bytes, so
// its second part is empty.
INSTANTIATE_TEST_SUITE_P(CaptureReaders, CaptureReadersString,
    ::testing::Values(TwoPartCase {"TwoPartsThreeSecondsApart", 400, 40, 100, 3100, 0, LINK_OK},
        TwoPartCase {"AllAtOnce", 400, 400, 100, 100, 0, LINK_OK},
        TwoPartCase {"ThreeShortIsAccepted", 400, 40, 100, 2000, 3, LINK_OK},
        TwoPartCase {"FiveShortAtTheLimit", 400, 40, 100, 2000, 5, LINK_TIMEOUT},
        TwoPartCase {"RestAfterSevenSeconds", 400, 40, 100, 7500, 0, LINK_TIMEOUT},
        TwoPartCase {"TenBytesOnly", 400, 10, 100, 100, 390, LINK_TIMEOUT},
        TwoPartCase {"FirstPartAfterTheLimit", 400, 40, 3300, 3300, 0, LINK_TIMEOUT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureReaders, NoTraceFrameIsRecognisedByItsLength)
{
    line.arriveAfter(100, frame(11) + frame(40));
    QByteArray payload;
    EXPECT_EQ(Read_Trace_Reply(Comm_Control, payload), LINK_NO_TRACE);
    EXPECT_TRUE(payload.isEmpty());
}

TEST_F(CaptureReaders, FrameBeyondSignedRangeFails)
{
    QByteArray huge = frame(40);
    huge[0] = char(0x80);
    line.arriveAfter(100, huge);
    QByteArray payload;
    EXPECT_EQ(Read_Trace_Reply(Comm_Control, payload), LINK_FAILED);
    EXPECT_TRUE(payload.isEmpty());
}

TEST_F(CaptureReaders, AbortDuringTheRestGivesAbortedAndKeepsTheRunState)
{
    line.arriveAfter(100, frame(400).left(40));
    abortAfter(1500);
    QByteArray payload;
    EXPECT_EQ(Read_Trace_Reply(Comm_Control, payload), LINK_ABORTED);
    EXPECT_TRUE(payload.isEmpty());
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
    // The abort comes at 1500 ms, so the reader has less than 500 ms to notice it and may not wait
    // out the limit for the other 360 bytes.
    EXPECT_LT(virtualClock.nowMs(), 2000);
}

TEST_F(CaptureReaders, AbortInTheFirstWaitIsNotSeen)
{
    abortAfter(500);
    QByteArray payload;
    // Nothing arrives, so the first wait ends as a time-out despite the abort at 500 ms; the state
    // still holds CAPTURE_ABORT for a caller to find.
    EXPECT_EQ(Read_Trace_Reply(Comm_Control, payload), LINK_TIMEOUT);
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
}

TEST_F(CaptureReaders, SpectrogramStepsTheBarAndKeepsItsFlagAfterATimeOut)
{
    Spectrogram_Flag = 0.0;
    QByteArray payload;
    EXPECT_EQ(Read_Spectrogram_Reply(Comm_Control, payload), LINK_TIMEOUT);
    EXPECT_EQ(barValues, (std::vector<int> {10, 20, 40, 60, 80, 100}));
    EXPECT_EQ(Spectrogram_Flag, 100.0);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(CaptureReaders, SpectrogramReadsItsFixedSize)
{
    const QByteArray reply = frame(KorvCapture::SpectrogramReplySize);
    // The eight seconds of preparation pass before the reader listens.
    line.arriveAfter(8100, reply.left(5000));
    line.arriveAfter(9000, reply.mid(5000));
    QByteArray payload;
    EXPECT_EQ(Read_Spectrogram_Reply(Comm_Control, payload), LINK_OK);
    EXPECT_EQ(payload, reply);
}

namespace {

struct BytesCase
{
    const char* name;
    int frameSize;
    int extra;
    LinkResult expected;
};

class CaptureReadersBytes : public ReaderFixture, public ::testing::WithParamInterface<BytesCase>
{
};

} // namespace

TEST_P(CaptureReadersBytes, ChecksTheReplyAgainstItsFrame)
{
    const BytesCase& c = GetParam();
    const QByteArray sent = frame(c.frameSize) + QByteArray(c.extra, '\x7F');
    line.arriveAfter(100, sent.left(20));
    line.arriveAfter(2000, sent.mid(20));
    QByteArray buffer;
    EXPECT_EQ(Read_Trace_Reply_Bytes(Comm_Control, buffer), c.expected);
    ASSERT_EQ(buffer.size(), KorvCapture::LegacyReplyBufferSize);
    // A reply longer than the buffer is compared only as far as the buffer reaches; its leading
    // bytes must be there even with LINK_FAILED.
    const int kept = qMin(int(sent.size()), KorvCapture::LegacyReplyBufferSize);
    EXPECT_EQ(buffer.left(kept), sent.left(kept));
}

INSTANTIATE_TEST_SUITE_P(CaptureReaders, CaptureReadersBytes,
    ::testing::Values(BytesCase {"Exact", 300, 0, LINK_OK}, BytesCase {"OneByteOver", 300, 1, LINK_OK},
        BytesCase {"TwoBytesOver", 300, 2, LINK_SHORT},
        BytesCase {"LargerThanTheBuffer", 5100, 0, LINK_FAILED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaptureReaders, ByteReaderKeepsBytesArrivingBetweenCountAndTake)
{
    const QByteArray sent = frame(300);
    line.arriveAfter(100, sent.left(20));
    // These 10 bytes land after the reader has counted what is waiting and before it takes it. A
    // reader that dropped what it had not counted would lose bytes 20 to 29 of the 300.
    line.arriveDuringNextTake(sent.mid(20, 10));
    line.arriveAfter(2000, sent.mid(30));
    QByteArray buffer;
    EXPECT_EQ(Read_Trace_Reply_Bytes(Comm_Control, buffer), LINK_OK);
    EXPECT_EQ(buffer.left(300), sent);
}

TEST_F(CaptureReaders, ByteReaderStartsFromAZeroedBuffer)
{
    QByteArray buffer(KorvCapture::LegacyReplyBufferSize, '\x55');
    line.arriveAfter(100, frame(40));
    EXPECT_EQ(Read_Trace_Reply_Bytes(Comm_Control, buffer), LINK_OK);
    EXPECT_EQ(buffer.mid(40), QByteArray(KorvCapture::LegacyReplyBufferSize - 40, '\0'));
}

TEST_F(CaptureReaders, ByteReaderAbortDuringTheRest)
{
    line.arriveAfter(100, frame(300).left(20));
    abortAfter(1000);
    QByteArray buffer;
    EXPECT_EQ(Read_Trace_Reply_Bytes(Comm_Control, buffer), LINK_ABORTED);
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
}
