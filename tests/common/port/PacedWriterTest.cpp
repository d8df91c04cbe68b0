/*
 * Drives pacedwrite::write against a simulated port and checks which bytes arrive, when they
 * arrive and in what order the callbacks of the stretches run. The fixture opens the port, reads
 * the bytes and times back from the port's event list, and collects the callbacks in steps. Most
 * tests install a virtual clock, so their times are exact; one runs on real time to show that a
 * busy program thread does not slow the bytes.
 */
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <Clock.h>
#include <PacedWriter.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The writer against the in-process instrument: what it receives, and when.
class PacedWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(port.open(QStringLiteral("COM1"))); }

    // The times of the port's writes, and their bytes.
    QList<qint64> writeTimes() const
    {
        // Events of other kinds are skipped, so opening or closing the port does not disturb the
        // expected times.
        QList<qint64> times;
        for (const auto& event : port.events())
            if (event.kind == sim::SimulatedPort::EventKind::Write)
                times.append(event.timeMs);
        return times;
    }
    QByteArray written() const
    {
        QByteArray bytes;
        for (const auto& event : port.events())
            if (event.kind == sim::SimulatedPort::EventKind::Write)
                bytes += event.bytes;
        return bytes;
    }

    // The engine stands before the port because the port is initialised from it.
    std::shared_ptr<sim::SimEngine> engine = std::make_shared<sim::SimEngine>(sim::SimConfig {});
    sim::SimulatedPort port {engine};
    QStringList steps;
    // The callbacks capture the fixture by pointer and the name by copy, so a stretch may outlive
    // the name passed in but not the fixture.
    pacedwrite::Stretch stretch(const QByteArray& bytes, const QString& name, int pauseAfterMs = 0)
    {
        return {.bytes = bytes,
            .bytePauseMs = 2,
            .pauseAfterMs = pauseAfterMs,
            .begins = [this, name] { steps << name + QStringLiteral(" begins"); },
            .ends = [this, name] { steps << name + QStringLiteral(" ends"); }};
    }
};

TEST_F(PacedWriterTest, OnAVirtualClockTheBytesKeepItsPaceAndTheWindowsFollowThem)
{
    timing::VirtualClock clock;
    const timing::ScopedClock current(clock);
    const pacedwrite::Outcome outcome = pacedwrite::write(port,
        {stretch(QByteArrayLiteral("\x13\x00"), "head", 5), stretch(QByteArrayLiteral("\x01"), "tail")});
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(written(), QByteArray("\x13\x00\x01", 3));
    // Each byte is followed by 2 ms. The head's bytes go at 0 and 2, its last byte pause ends at
    // 4, and the 5 ms after the stretch put the tail at 9. The tail's own pause ends at 11, which
    // the clock shows below.
    EXPECT_EQ(writeTimes(), (QList<qint64> {0, 2, 9}));
    EXPECT_EQ(clock.nowMs(), 11);
    EXPECT_EQ(steps, (QStringList {"head begins", "head ends", "tail begins", "tail ends"}));
}

TEST_F(PacedWriterTest, APortThatFailsMidRecordEndsTheWriteAtThatByte)
{
    timing::VirtualClock clock;
    const timing::ScopedClock current(clock);
    // The port closes between the second byte, at 2 ms, and the third, due at 4 ms. The third is
    // refused, so the head never reports its end and the tail never begins.
    clock.schedule(3, [this] { port.close(); });
    const pacedwrite::Outcome outcome = pacedwrite::write(port,
        {stretch(QByteArrayLiteral("\x13\x00\x00"), "head"), stretch(QByteArrayLiteral("\x01"), "tail")});
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(written(), QByteArray("\x13\x00", 2));
    EXPECT_EQ(steps, QStringList {"head begins"});
    EXPECT_EQ(clock.nowMs(), 4) << "no pause after the refused byte";
}

// On real time a handler that holds the program's thread for 300 ms, as a slow paint, runs while
// the record goes out: the bytes keep their pace, and the windows still see every stretch in turn,
// on their own thread.
TEST_F(PacedWriterTest, OnRealTimeNothingTheWindowsDoLengthensAPause)
{
    QTimer slowPaint;
    slowPaint.setSingleShot(true);
    // If the pauses were kept on this thread, the sleep would open a gap of about 300 ms between
    // two bytes, well past the limit of 100 checked below.
    QObject::connect(&slowPaint, &QTimer::timeout, [] { QThread::msleep(300); });
    slowPaint.start(10);
    QList<QThread*> threads;
    QList<pacedwrite::Stretch> record;
    for (int i = 0; i < 4; ++i) {
        record.append(
            stretch(QByteArrayLiteral("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a"), QString::number(i)));
        record.last().ends = [this, &threads, i] {
            steps << QString::number(i);
            threads.append(QThread::currentThread());
        };
    }
    const pacedwrite::Outcome outcome = pacedwrite::write(port, record);
    EXPECT_TRUE(outcome.written);
    const QList<qint64> times = writeTimes();
    ASSERT_EQ(times.size(), 40);
    for (qsizetype i = 1; i < times.size(); ++i)
        EXPECT_LT(times[i] - times[i - 1], 100) << "byte " << i;
    // Four stretches of ten bytes make 40 writes with 39 pauses of 2 ms between them, so at least
    // 78 ms. The upper limit is loose because real time also holds the system's own delays.
    EXPECT_GE(times.last() - times.first(), 39 * 2);
    EXPECT_EQ(steps, (QStringList {"0 begins", "0", "1 begins", "1", "2 begins", "2", "3 begins", "3"}));
    EXPECT_EQ(threads, QList<QThread*>(4, QThread::currentThread()));
}

TEST_F(PacedWriterTest, AnAnswerWaitingBeforeTheLastByteIsTold)
{
    timing::VirtualClock clock;
    const timing::ScopedClock current(clock);
    // The identification, answered before the stretch that looks.
    pacedwrite::Stretch last = stretch(QByteArrayLiteral("\x01"), "last");
    // The 100 ms after the first stretch give the instrument time to answer before this stretch
    // goes out. The early answer is reported but does not stop the write.
    last.looksForEarlyAnswer = true;
    const pacedwrite::Outcome outcome
        = pacedwrite::write(port, {stretch(QByteArrayLiteral("\x45"), "identify", 100), last});
    EXPECT_TRUE(outcome.written);
    EXPECT_TRUE(outcome.answeredEarly);
}

} // namespace
