/*
 * Runs a stored capture of three traces on a virtual clock and clicks Abort while the second trace
 * request is half written. The port's event log picks the moment of the click, and a callback on
 * the question records when it is asked. Both answers must leave the request whole and the program
 * idle; they differ in whether the third trace is still fetched.
 */
#include "StoredCaptureFixture.h"

#include <QPushButton>

#include <AbortDuringLabel.h>
#include <MessageBox.h>
#include <ProgressDialogAccess.h>
#include <WhileAsked.h>
#include <frmInProgress.h>

namespace {

const QString Question = QStringLiteral("Interrupt the current process?");

// Abort clicked between the two bytes of a trace request, and the question then read for a
// second, far longer than the instrument waits inside a command.
class AbortWaitsForTheRecordsEndStoredCapture : public StoredCaptureTest,
                                                public ::testing::WithParamInterface<int>
{
protected:
    // The last byte written is the command byte of the request for trace 2: its number follows.
    bool inSecondTraceRequest() const
    {
        // After the writes 21, 01, 21 this is true; the following 02 becomes the last write and
        // makes it false again, so it marks only the gap inside the second request.
        int requests = 0;
        QByteArray last;
        for (const sim::SimulatedPort::Event& event : ports->events()) {
            if (event.kind != sim::SimulatedPort::EventKind::Write)
                continue;
            last = event.bytes;
            if (last == QByteArray(1, char(0x21)))
                ++requests;
        }
        return requests == 2 && last == QByteArray(1, char(0x21));
    }
};

TEST_P(AbortWaitsForTheRecordsEndStoredCapture, TheRequestGoesOutWholeBeforeTheQuestion)
{
    const int answer = GetParam();
    startInstrument(stored(
        23, "3.20", {returnLoss("One"), returnLoss("Two", "11:00:00"), returnLoss("Three", "12:00:00")}));
    selectDays();
    bool asked = false;
    const testsupport::WhileAsked reading(Question, [&] {
        asked = true;
        virtualClock.advance(1000);
    });
    bool askedAtOnce = false;
    testsupport::onceTrue(
        virtualClock, [&] { return inSecondTraceRequest(); },
        [&] {
            App_Main::InProgress()->findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
            // Copied as soon as the click returns, because by the end of the capture the flag is
            // set in either case.
            askedAtOnce = asked;
        });
    // Queued before the capture starts, since the question comes up while captureToScreen is still
    // running.
    user.queueAnswer(answer);
    captureToScreen();

    EXPECT_TRUE(asked);
    EXPECT_FALSE(askedAtOnce) << "asked between the bytes of the request";
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a request cut on the line";
    EXPECT_TRUE(received(QStringLiteral("21 02")));
    if (answer == ui::vbNo) {
        EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 3);
        EXPECT_TRUE(reportLines().isEmpty());
    } else {
        EXPECT_FALSE(received(QStringLiteral("21 03")));
    }
    EXPECT_EQ(lastCommands(), ReleaseCommands);
    expectIdleEnd();
}

INSTANTIATE_TEST_SUITE_P(Answers, AbortWaitsForTheRecordsEndStoredCapture,
    ::testing::Values(int(ui::vbYes), int(ui::vbNo)),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == ui::vbYes ? "Yes" : "No"; });

} // namespace
