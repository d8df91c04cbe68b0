#include "UploadE2EFixture.h"
#include "UploadFixture.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <AbortDuringLabel.h>
#include <CaptureState.h>
#include <MessageBox.h>
#include <ProgressDialogAccess.h>
#include <StopDoors.h>
#include <frmInProgress.h>

namespace partdoors {

using Door = testsupport::StopDoorKind;

const QString Question = QStringLiteral("Interrupt the current process?");
const QString CloseQuestion = QStringLiteral("Interrupting the current process?");
const QString Interrupted = QStringLiteral("Plot Upload interrupted.");

enum class Moment
{
    // The instrument is being identified: a Yes ends the upload before anything of the trace goes.
    BeforeTheBuilder,
    // A spectrum record with its channel-power and ACPR setups to follow: once the builder runs,
    // the upload goes to its end.
    DuringABuildersRecord,
    // A cable-and-antenna trace's only record: nothing is left to stop.
    DuringTheLastRecord,
    // Yes to the Abort button during the identification, then the door.
    AfterYes,
};

struct DoorsCell
{
    const char* name;
    Door door;
    Moment moment;
    // The Abort button as the user sees it when the door comes.
    bool abortEnabled;
    // Every message, questions included, in order.
    QStringList messages;
    // What went on the line after the identification: the record, the two setup blocks.
    bool recordSent;
    bool setupsSent;

    friend void PrintTo(const DoorsCell& c, std::ostream* os) { *os << c.name; }
};

// The door's own press: the progress window's, or the main window's close.
void press(frmMain& main, Door door)
{
    if (!testsupport::pressProgressDoor(*App_Main::InProgress(), door))
        main.close();
}

QPushButton& abortButton()
{
    return *App_Main::InProgress()->findChild<QPushButton*>(QStringLiteral("CmdAbort"));
}

SampleTrace traceOf(Moment moment)
{
    return moment == Moment::DuringTheLastRecord ? returnLossSample() : spectrumWithMeasurementsSample();
}

bool startsOne(const QStringList& commands, const QString& start)
{
    return std::any_of(
        commands.begin(), commands.end(), [&](const QString& c) { return c.startsWith(start); });
}

// Each door of the main program at each moment of a plot upload: how often it asks, the ending,
// what the instrument got, and whether the Abort button offered a stop. On the virtual clock with
// the in-process instrument.
class DoorsAsTheirPartsGive : public UploadTest, public ::testing::WithParamInterface<DoorsCell>
{
protected:
    bool identifying() const { return commands().contains(QStringLiteral("45")) && uploadBytesSent() < 0; }
};

TEST_P(DoorsAsTheirPartsGive, AskEndAndSendAsThePartGives)
{
    const DoorsCell& c = GetParam();
    startInstrument(instrument(23));
    openTrace(traceOf(c.moment));
    std::optional<bool> abortEnabled;
    const auto pressDoor = [this, &c, &abortEnabled] {
        abortEnabled = abortButton().isEnabled();
        press(*main_, c.door);
    };
    switch (c.moment) {
    case Moment::BeforeTheBuilder:
        testsupport::onceTrue(
            clock_, [this] { return identifying(); }, pressDoor);
        break;
    case Moment::AfterYes:
        // The door comes once the Yes is in, while the upload is stopping.
        testsupport::onceTrue(
            clock_, [this] { return identifying(); },
            [&] {
                abortButton().click();
                testsupport::onceTrue(
                    clock_, [] { return Capture_State == CAPTURE_ABORT; }, pressDoor);
            });
        break;
    case Moment::DuringABuildersRecord:
    case Moment::DuringTheLastRecord:
        testsupport::onceTrue(
            clock_, [this] { return uploadBytesSent() >= 100; }, pressDoor);
        break;
    }
    for (int n = 0; n < 2; ++n)
        ui_.queueAnswer(ui::vbYes);
    chooseUpload();

    ASSERT_TRUE(abortEnabled.has_value()) << "the door never came";
    EXPECT_EQ(*abortEnabled, c.abortEnabled);
    EXPECT_EQ(messageTexts(), c.messages);
    const QStringList sent = commands();
    EXPECT_EQ(startsOne(sent, QStringLiteral("24 ")), c.recordSent) << sent.join(" | ").toStdString();
    EXPECT_EQ(startsOne(sent, QStringLiteral("55")), c.setupsSent);
    EXPECT_EQ(startsOne(sent, QStringLiteral("57")), c.setupsSent);
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
    EXPECT_EQ(main_->hasEnded(), c.door == Door::WindowClose);
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    EXPECT_FALSE(Comm_Control.isOpen());
    if (!main_->hasEnded()) {
        EXPECT_TRUE(abortButton().isEnabled()) << "the next operation could not be stopped";
    }
}

std::string cellName(const ::testing::TestParamInfo<DoorsCell>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(PlotUpload, DoorsAsTheirPartsGive,
    ::testing::Values(DoorsCell {"AbortBeforeTheBuilder", Door::AbortButton, Moment::BeforeTheBuilder, true,
                          {Question, Interrupted}, false, false},
        DoorsCell {"EscBeforeTheBuilder", Door::Esc, Moment::BeforeTheBuilder, true, {Question, Interrupted},
            false, false},
        DoorsCell {"CloseBoxBeforeTheBuilder", Door::CloseBox, Moment::BeforeTheBuilder, true,
            {Question, Interrupted}, false, false},
        // The main window's close ends the program once the upload has stopped, without its message.
        DoorsCell {"WindowCloseBeforeTheBuilder", Door::WindowClose, Moment::BeforeTheBuilder, true,
            {CloseQuestion}, false, false},
        DoorsCell {"AbortDuringABuildersRecord", Door::AbortButton, Moment::DuringABuildersRecord, false,
            {UploadCompleted}, true, true},
        DoorsCell {"EscDuringABuildersRecord", Door::Esc, Moment::DuringABuildersRecord, false,
            {UploadCompleted}, true, true},
        DoorsCell {"CloseBoxDuringABuildersRecord", Door::CloseBox, Moment::DuringABuildersRecord, false,
            {UploadCompleted}, true, true},
        // Not asked: the close goes on once the ending was told.
        DoorsCell {"WindowCloseDuringABuildersRecord", Door::WindowClose, Moment::DuringABuildersRecord,
            false, {UploadCompleted}, true, true},
        DoorsCell {"AbortDuringTheLastRecord", Door::AbortButton, Moment::DuringTheLastRecord, false,
            {UploadCompleted}, true, false},
        DoorsCell {"EscDuringTheLastRecord", Door::Esc, Moment::DuringTheLastRecord, false, {UploadCompleted},
            true, false},
        DoorsCell {"CloseBoxDuringTheLastRecord", Door::CloseBox, Moment::DuringTheLastRecord, false,
            {UploadCompleted}, true, false},
        DoorsCell {"WindowCloseDuringTheLastRecord", Door::WindowClose, Moment::DuringTheLastRecord, false,
            {UploadCompleted}, true, false},
        // The Abort button does nothing more; Esc and the close box ask again and a second Yes
        // changes nothing; the main window's close at the abort state goes ahead.
        DoorsCell {"AbortAfterYes", Door::AbortButton, Moment::AfterYes, true, {Question, Interrupted}, false,
            false},
        DoorsCell {"EscAfterYes", Door::Esc, Moment::AfterYes, true, {Question, Question, Interrupted}, false,
            false},
        DoorsCell {"CloseBoxAfterYes", Door::CloseBox, Moment::AfterYes, true,
            {Question, Question, Interrupted}, false, false},
        DoorsCell {
            "WindowCloseAfterYes", Door::WindowClose, Moment::AfterYes, true, {Question}, false, false}),
    cellName);

// A builder's record over a pseudo-terminal: whatever door comes during it, the record and both
// setup blocks go whole on the line, nothing is asked, and the upload is completed.
class DoorsAsTheirPartsGiveOnTheLine : public UploadE2E, public ::testing::WithParamInterface<Door>
{
protected:
    QTimer watch_;
};

TEST_P(DoorsAsTheirPartsGiveOnTheLine, ABuildersRecordGoesToItsEnd)
{
    const Door door = GetParam();
    startInstrument(23, {{QStringLiteral("upload"), QStringLiteral("FF")}});
    openAsDatFile(spectrumWithMeasurementsSample());
    std::optional<bool> abortEnabled;
    QProgressBar& bar = *App_Main::InProgress()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // 75 is shown as the record starts to go out; it takes more than 800 ms.
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [&] {
        if (Capture_State != CAPTURE_BUSY || bar.value() != 75)
            return;
        watch_.stop();
        QTimer::singleShot(200, &watch_, [&] {
            abortEnabled = abortButton().isEnabled();
            press(*main_, door);
        });
    });
    watch_.start(1);
    choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return Capture_State == CAPTURE_IDLE && !ui_.messages().isEmpty(); }, 60000));
    watch_.stop();

    ASSERT_TRUE(abortEnabled.has_value()) << "the door never came";
    EXPECT_FALSE(*abortEnabled);
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const QStringList sent = sentCommands();
    EXPECT_TRUE(startsOne(sent, QStringLiteral("24 "))) << sent.join(" | ").toStdString();
    EXPECT_TRUE(startsOne(sent, QStringLiteral("55"))) << sent.join(" | ").toStdString();
    EXPECT_TRUE(startsOne(sent, QStringLiteral("57"))) << sent.join(" | ").toStdString();
    EXPECT_EQ(testsupport::cutRecords(folder.filePath(QStringLiteral("transcript.txt"))), QString());
    EXPECT_EQ(main_->isVisible(), door != Door::WindowClose);
    EXPECT_FALSE(Comm_Control.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Pty, DoorsAsTheirPartsGiveOnTheLine,
    ::testing::Values(Door::AbortButton, Door::Esc, Door::CloseBox, Door::WindowClose),
    [](const ::testing::TestParamInfo<Door>& info) {
        return std::string(testsupport::stopDoorName(info.param));
    });

} // namespace partdoors
