#include "../graph/ScopedPlotHostWindows.h"
#include "UploadE2EFixture.h"
#include "UploadGolden.h"
#include "UploadSamples.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <Plot.h>
#include <PlotHostWindows.h>
#include <StopDoors.h>
#include <frmInProgress.h>
#include <functional>

namespace everydoor {

const QString Question = QStringLiteral("Interrupt the current process?");
const QString CloseQuestion = QStringLiteral("Interrupting the current process?");
const QString Interrupted = QStringLiteral("Plot Upload interrupted.");

// File > Exit is not among the doors: the File menu is disabled while an operation runs
// (checked in every cell).
using Door = testsupport::StopDoorKind;

enum class Transfer
{
    // A return-loss trace of a graph window: one record.
    GraphTrace,
    // A CDMA trace of a trace-view control window: the record the control makes, one record.
    ControlTrace,
    // A spectrum with channel power and ACPR on: the record, then two setup blocks.
    SpectrumWithSetups,
};

enum class Moment
{
    // The trace's only record is its last: the request changes nothing.
    LastRecord,
    // Setup blocks follow the record, but once the builder runs the upload goes to its end:
    // nothing is asked and both blocks go.
    MidFirstRecord,
    // Yes given at the start; the door comes while the upload is stopping: Esc and the close box
    // ask again, the Abort button does nothing more, and the main window's close goes ahead.
    AfterConfirmed,
    // Records follow, but the instrument never answers this one: its time-out ends the upload.
    SilentMidFirstRecord,
    // As MidFirstRecord, the door pressed again and the main window closed: still nothing is
    // asked.
    DoorsAgainWhileAsked,
};

struct DoorCase
{
    const char* name;
    Transfer transfer;
    Moment moment;
    // The instrument's answer to a record.
    const char* acknowledgement = "FF";
};

void PrintTo(const DoorCase& c, std::ostream* os)
{
    *os << c.name;
}

// A user who, while the stop question stands, presses before answering.
class PressingWhileAsked : public ui::UiServiceOverlay
{
public:
    PressingWhileAsked(QStringList questions, std::function<void()> press)
        : questions_(std::move(questions))
        , press_(std::move(press))
    {
    }

    int messageBox(const ui::ShownMessage& message) override
    {
        if (questions_.contains(message.text))
            press_();
        return previous().messageBox(message);
    }

private:
    QStringList questions_;
    std::function<void()> press_;
};

// Over a pseudo-terminal, in the main program's own windows: each door at each moment of each
// upload, and the instrument's transcript read afterwards.
class AbortFromEveryDoor : public UploadE2E, public ::testing::WithParamInterface<std::tuple<Door, DoorCase>>
{
protected:
    frmInProgress& progress() const { return *App_Main::InProgress(); }
    QProgressBar& bar() const { return *progress().findChild<QProgressBar*>(QStringLiteral("ProgressBar1")); }

    void pressDoor(Door door)
    {
        if (!testsupport::pressProgressDoor(progress(), door))
            main_->close();
    }

    QStringList storedRecords() const { return QDir(uploads()).entryList(QDir::Files, QDir::Name); }

    // The record under way: once the condition holds, the door comes afterMs later.
    void pressWhen(std::function<bool()> condition, int afterMs, std::function<void()> press)
    {
        QObject::connect(&watch_, &QTimer::timeout, &watch_, [this, condition, afterMs, press] {
            if (!condition())
                return;
            watch_.stop();
            QTimer::singleShot(afterMs, &watch_, press);
        });
        watch_.start(1);
    }

    // Until the upload has ended and its ending, if any, was told.
    void runUpload(bool endingTold)
    {
        choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return Capture_State == CAPTURE_IDLE && (!endingTold || !ui_.messages().isEmpty()); },
            60000));
        watch_.stop();
    }

    QTimer watch_;
    bool fileMenuWhilePressed_ = true;
};

TEST_P(AbortFromEveryDoor, AsksOnceAtTheRecordsEdgeAndTheEndingSaysWhatTheInstrumentHolds)
{
    const auto& [door, c] = GetParam();
    startInstrument(23, {{QStringLiteral("upload"), QLatin1String(c.acknowledgement)}});
    ScopedPlotHostWindows hosts;
    QByteArray expectedFirst;
    switch (c.transfer) {
    case Transfer::GraphTrace:
        openAsDatFile(returnLossSample());
        expectedFirst = returnLossSampleRecord();
        break;
    case Transfer::SpectrumWithSetups:
        openAsDatFile(spectrumWithMeasurementsSample());
        break;
    case Transfer::ControlTrace:
        expectedFirst = openControlCdmaTrace();
        ASSERT_FALSE(expectedFirst.isEmpty());
        break;
    }
    const auto pressed = [this, door = door] {
        fileMenuWhilePressed_
            = main_->menus().mnuFile->menuAction()->isEnabled() || main_->menus().mnuFileExit->isEnabled();
        pressDoor(door);
    };
    const bool confirmFirst = c.moment == Moment::AfterConfirmed;
    if (confirmFirst) {
        // Yes to the button at the start; the door then comes while "Aborting" shows.
        ui_.queueAnswer(ui::vbYes);
        pressWhen([] { return Capture_State == CAPTURE_BUSY; }, 0,
            [this, pressed] {
                progress().findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
                QTimer::singleShot(1, &watch_, pressed);
            });
    } else if (c.transfer == Transfer::GraphTrace) {
        // 1 + 1083 bytes at 2 ms or more each: 200 ms after its label the record is under way.
        pressWhen(
            [this] {
                return progress().findChild<QLabel*>(QStringLiteral("LblPrompt"))->text()
                    == QStringLiteral("Uploading plot <Feeder A> to Handheld Product...");
            },
            200, pressed);
    } else {
        // 75 is shown as the record starts to go out; it takes more than 800 ms.
        pressWhen([this] { return Capture_State == CAPTURE_BUSY && bar().value() == 75; }, 200, pressed);
    }
    // Longer than the instrument's quiet gap of 1 s: a question asked inside a record cuts it.
    const testsupport::ReadingUser reading(
        {Question, CloseQuestion}, folder.filePath(QStringLiteral("transcript.txt")), 2500);
    const PressingWhileAsked pressingAgain({Question, CloseQuestion}, [this, door = door, &c] {
        if (c.moment != Moment::DoorsAgainWhileAsked)
            return;
        pressDoor(door);
        main_->close();
    });
    const bool closing = door == Door::WindowClose;
    // Esc and the close box ask again after Yes; a second Yes changes nothing.
    const bool asksAgain = confirmFirst && (door == Door::Esc || door == Door::CloseBox);
    if (asksAgain)
        ui_.queueAnswer(ui::vbYes);
    // A confirmed abort ends the program without its message when the main window was closed.
    ASSERT_NO_FATAL_FAILURE(runUpload(!(confirmFirst && closing)));

    EXPECT_FALSE(fileMenuWhilePressed_) << "File > Exit could be chosen while the upload ran";
    EXPECT_EQ(testsupport::timesShown(ui_, Question) + testsupport::timesShown(ui_, CloseQuestion),
        (confirmFirst ? 1 : 0) + (asksAgain ? 1 : 0));
    const QStringList stored = storedRecords();
    EXPECT_EQ(testsupport::cutRecords(folder.filePath(QStringLiteral("transcript.txt"))), QString());
    switch (c.moment) {
    case Moment::LastRecord:
        EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
        ASSERT_EQ(stored.size(), 1);
        {
            QFile record(QDir(uploads()).filePath(stored.first()));
            ASSERT_TRUE(record.open(QIODevice::ReadOnly));
            EXPECT_EQ(record.readAll(), expectedFirst);
        }
        // The close asked for meanwhile goes on once the ending was told.
        EXPECT_EQ(main_->isVisible(), !closing);
        break;
    case Moment::MidFirstRecord:
    case Moment::DoorsAgainWhileAsked: {
        EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
        // The record and both setup blocks.
        EXPECT_EQ(stored.size(), 3) << stored.join(' ').toStdString();
        const QStringList sent = sentCommands();
        const auto sentBlock = [&sent](const QString& command) {
            return std::any_of(
                sent.begin(), sent.end(), [&](const QString& s) { return s.startsWith(command); });
        };
        EXPECT_TRUE(sentBlock(QStringLiteral("55"))) << sent.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(sentBlock(QStringLiteral("57"))) << sent.join(QStringLiteral(" | ")).toStdString();
        // The close asked for meanwhile goes on once the ending was told.
        EXPECT_EQ(main_->isVisible(), !closing);
        break;
    }
    case Moment::SilentMidFirstRecord:
        EXPECT_EQ(messageTexts(), QStringList {QStringLiteral("Error in Communication")});
        EXPECT_EQ(stored.size(), 1);
        EXPECT_EQ(main_->isVisible(), !closing);
        break;
    case Moment::AfterConfirmed:
        EXPECT_EQ(messageTexts().value(0), Question);
        EXPECT_TRUE(stored.isEmpty());
        if (asksAgain) {
            EXPECT_EQ(messageTexts(), (QStringList {Question, Question, Interrupted}));
        } else if (!closing) {
            EXPECT_EQ(messageTexts(), (QStringList {Question, Interrupted}));
        }
        break;
    }
    EXPECT_FALSE(Comm_Control.isOpen());
}

std::string doorCaseName(const ::testing::TestParamInfo<std::tuple<Door, DoorCase>>& info)
{
    return std::string(testsupport::stopDoorName(std::get<0>(info.param))) + "_"
        + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortFromEveryDoor,
    ::testing::Combine(::testing::Values(Door::AbortButton, Door::Esc, Door::CloseBox, Door::WindowClose),
        ::testing::Values(DoorCase {"GraphTraceLastRecord", Transfer::GraphTrace, Moment::LastRecord},
            DoorCase {"ControlTraceLastRecord", Transfer::ControlTrace, Moment::LastRecord},
            DoorCase {"SpectrumMidFirstRecord", Transfer::SpectrumWithSetups, Moment::MidFirstRecord},
            DoorCase {"GraphTraceAfterConfirmed", Transfer::GraphTrace, Moment::AfterConfirmed},
            DoorCase {
                "SpectrumDoorsAgainWhileAsked", Transfer::SpectrumWithSetups, Moment::DoorsAgainWhileAsked})),
    doorCaseName);

// The record's time-out takes 25 s: one door stands for all, which reach the hold alike.
INSTANTIATE_TEST_SUITE_P(PtySilent, AbortFromEveryDoor,
    ::testing::Combine(::testing::Values(Door::AbortButton),
        ::testing::Values(DoorCase {"SpectrumSilentMidFirstRecord", Transfer::SpectrumWithSetups,
            Moment::SilentMidFirstRecord, "silent"})),
    doorCaseName);

} // namespace everydoor
