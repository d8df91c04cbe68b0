/*
 * Uploads traces from open windows to the simulated instrument and checks the messages, the
 * received records and the state left afterwards. The driver first judges the trace by itself,
 * then opens the port, identifies the instrument, matches its family with the trace, and sends the
 * record before ending the transfer with 13 00 and FF. The tests follow that path and stop it at
 * different stages. Faults, scheduled events and queued answers have to be in place before
 * chooseUpload(), which returns when the upload is over.
 */
#include "UploadFixture.h"
#include "UploadGolden.h"

#include <CaptureState.h>
#include <MessageBox.h>
#include <PortTransport.h>
#include <ShellState.h>
#include <TraceStore.h>

namespace {

// Texts are compared as a whole, so spaces and line breaks, such as the space before the break
// here, count.
const QString DisplayModeMessage
    = QStringLiteral("Plot Upload does not support this display mode, \r\nplease try other display modes.");
const QString ModelMismatch = QStringLiteral("Target Model doesn't match with Current Trace");
const QString Unsupported = QStringLiteral("Sorry, this Handheld Product does not support Plot Upload.");

// Adds the checks shared by the upload tests; the instrument, windows and test clock come from the
// base fixture.
class UploadDriver : public UploadTest
{
protected:
    // The end every upload leaves: idle, menus on, port closed, default pointer.
    void expectIdleEnd() const
    {
        EXPECT_EQ(Capture_State, CAPTURE_IDLE);
        EXPECT_TRUE(main_->menus().mnuFile->menuAction()->isEnabled());
        EXPECT_FALSE(Comm_Control.isOpen());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // The uploads the instrument received behind the command byte.
    QList<quint8> uploadCommands() const
    {
        QList<quint8> received;
        for (const sim::ReceivedUpload& upload : engine->uploads()) {
            received.append(upload.command);
        }
        return received;
    }
};

// One change to the header of an otherwise uploadable sample, so that the refusal can come only
// from that change.
struct RefusedTrace
{
    const char* what;
    std::function<void(TraceHeader&)> change;
};

class UploadDriverRefusedTrace : public UploadDriver, public ::testing::WithParamInterface<RefusedTrace>
{
};

TEST_P(UploadDriverRefusedTrace, IsRefusedBeforeThePortOpens)
{
    SampleTrace sample = returnLossSample();
    GetParam().change(sample.header);
    openTrace(sample);
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {DisplayModeMessage}) << GetParam().what;
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    EXPECT_EQ(ui_.messages().first().title, MsgBox_Title);
    // An empty transcript shows that not even the identification was sent.
    EXPECT_TRUE(engine->transcript().entries().isEmpty());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    // The trace stays in the public store.
    EXPECT_EQ(Public_Trace_Header[0].SubTitle, QStringLiteral("Feeder A"));
}

// The last case needs two fields at once; the comma in its lambda sets the measurement mode and
// then the domain.
INSTANTIATE_TEST_SUITE_P(UploadDriver, UploadDriverRefusedTrace,
    ::testing::Values(RefusedTrace {"milliRho", [](TraceHeader& h) { h.MeasMode = 4; }},
        RefusedTrace {"Smith chart", [](TraceHeader& h) { h.MeasMode = 3; }},
        RefusedTrace {"200 points have no length word", [](TraceHeader& h) { h.NumPoints = 200; }},
        RefusedTrace {"tracking generator", [](TraceHeader& h) { h.MeasMode = 10; }},
        RefusedTrace {"cable loss over distance", [](TraceHeader& h) { h.MeasMode = 6, h.MeasDomain = 1; }}));

// The plain success path: the unchanged sample arrives byte for byte as its reference record
// behind 0x24, and the log begins with the identification and ends with FF.
TEST_F(UploadDriver, ReturnLossTraceGoesOutBehindTheNewerCommand)
{
    openTrace(returnLossSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    EXPECT_EQ(ui_.messages().first().icon, ui::vbNoIcon);
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].command, 0x24);
    EXPECT_EQ(engine->uploads()[0].bytes, returnLossSampleRecord());
    EXPECT_EQ(commands().first(), QStringLiteral("45"));
    EXPECT_TRUE(commands().contains(QStringLiteral("13 00")));
    EXPECT_EQ(commands().last(), QStringLiteral("FF"));
    expectIdleEnd();
}

// TraceCount in the first header tells how many traces the window holds. The second and third must
// reach places 1 and 2 of the public store.
TEST_F(UploadDriver, OverlaidTracesAreCopiedBeforeThePortOpens)
{
    SampleTrace first = returnLossSample();
    first.header.TraceCount = 3;
    SampleTrace second = returnLossSample();
    second.header.SubTitle = QStringLiteral("Second");
    SampleTrace third = returnLossSample();
    third.header.SubTitle = QStringLiteral("Third");
    openTraces(WindowKind::NewPEGraph, {first, second, third});
    chooseUpload();
    EXPECT_EQ(Public_Trace_Header[1].SubTitle, QStringLiteral("Second"));
    EXPECT_EQ(Public_Trace_Header[2].SubTitle, QStringLiteral("Third"));
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
}

// A family code with the message and the progress title its refusal must show.
struct FamilyCase
{
    quint16 family;
    QString message;
    QString title;
};

class UploadDriverRefusedFamily : public UploadDriver, public ::testing::WithParamInterface<FamilyCase>
{
};

// These refusals need the family code, so they come after the port was opened. The instrument must
// therefore still be released with 13 00 and FF although nothing was uploaded.
TEST_P(UploadDriverRefusedFamily, StillEndsTheTransfer)
{
    const FamilyCase& c = GetParam();
    startInstrument(instrument(c.family));
    openTrace(returnLossSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {c.message});
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    // Compares whole titles, so the trailing space that separates the two kinds of refusal
    // matters.
    EXPECT_TRUE(progressTitles.contains(c.title)) << progressTitles.join('|').toStdString();
    EXPECT_TRUE(engine->uploads().empty());
    EXPECT_EQ(
        commands().mid(commands().size() - 2), (QStringList {QStringLiteral("13 00"), QStringLiteral("FF")}));
    expectIdleEnd();
}

// Families 11 and 13 are refused because this trace does not match them, families 5 and 6 because
// they take no upload at all.
INSTANTIATE_TEST_SUITE_P(UploadDriver, UploadDriverRefusedFamily,
    ::testing::Values(FamilyCase {11, ModelMismatch, QStringLiteral("Plot Upload ")},
        FamilyCase {13, ModelMismatch, QStringLiteral("Plot Upload ")},
        FamilyCase {5, Unsupported, QStringLiteral("Plot Upload")},
        FamilyCase {6, Unsupported, QStringLiteral("Plot Upload")}));

// A family the table does not list is identified, and refused as the oldest instruments are.
INSTANTIATE_TEST_SUITE_P(UnlistedFamilyIdentified, UploadDriverRefusedFamily,
    ::testing::Values(FamilyCase {18, Unsupported, QStringLiteral("Plot Upload")},
        FamilyCase {40, Unsupported, QStringLiteral("Plot Upload")},
        FamilyCase {65535, Unsupported, QStringLiteral("Plot Upload")}));

// The same open trace is sent to two instruments, so only the instrument's family can explain the
// different outcome.
TEST_F(UploadDriver, FamilyTwentyFourTraceIsRefusedByFamily31AndTakenByFamily24)
{
    SampleTrace sample = returnLossSample();
    sample.header.InstrumentFamily = 24;
    openTrace(sample);
    startInstrument(instrument(31));
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {ModelMismatch});
    EXPECT_TRUE(engine->uploads().empty());

    startInstrument(instrument(24));
    chooseUpload();
    // Messages add up over both runs, so the second result is the last one, while the uploads
    // belong to the newly started instrument and number one.
    EXPECT_EQ(messageTexts().last(), UploadCompleted);
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].command, 0x24);
}

// Firmware 2.18 is the lower border for this record. The version is given to the sample trace, and
// the next test changes only that to 2.17.
TEST_F(UploadDriver, RssiTraceOfFamily17GoesToTheRssiRecordFromFirmware218)
{
    startInstrument(instrument(17));
    openTrace(rssiSample(17, "2.18"));
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 1u);
    // The expected length is 194 + 80 = 274 bytes.
    EXPECT_EQ(engine->uploads()[0].bytes.size(), 194 + 8 * 10);
    EXPECT_EQ(engine->uploads()[0].bytes.at(2), char(59));
    // The record is named after the sub-title, which the store's copy takes as its designator.
    EXPECT_EQ(Public_Trace_Header[0].Designator, QStringLiteral("Drive test"));
}

// Just below the border there is no record for this family, which is reported as a model mismatch
// after identification, with the usual clean-up.
TEST_F(UploadDriver, RssiTraceBelowFirmware218HasNoRecordForFamily17)
{
    startInstrument(instrument(17));
    openTrace(rssiSample(17, "2.17"));
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {ModelMismatch});
    EXPECT_TRUE(engine->uploads().empty());
    expectIdleEnd();
}

// The first trace names a linked one and counts two traces, so one upload command sends two
// records.
TEST_F(UploadDriver, RssiPairGoesOutBackToBackWithOneWait)
{
    startInstrument(instrument(17));
    SampleTrace carrier = rssiSample(17, "2.20");
    carrier.header.CIMeasurement = 1.0;
    carrier.header.LinkedTraceNumber = 5;
    carrier.header.TraceCount = 2;
    SampleTrace linked = rssiSample(17, "2.20");
    linked.header.SubTitle = QStringLiteral("Linked");
    openTraces(WindowKind::NewPEGraph, {carrier, linked});
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 2u);
    // The name field takes 16 bytes from offset 25, so "Linked" is followed by ten zero bytes.
    EXPECT_EQ(engine->uploads()[1].bytes.mid(25, 16), Golden().text("Linked", 16, '\0').bytes());
    // One burst, one acknowledgement.
    int acknowledgements = 0;
    // Counts only answers to the PC whose note starts with 24. A driver that waited after each
    // record would give two instead of one.
    for (const auto& entry : engine->transcript().entries()) {
        if (entry.direction == sim::Transcript::Direction::ToPc
            && entry.note.startsWith(QStringLiteral("24"))) {
            ++acknowledgements;
        }
    }
    EXPECT_EQ(acknowledgements, 1);
}

// 402 is the first count above the limit. The failure arises while the record is prepared, so
// nothing is uploaded, yet FF still goes out and the port is closed.
TEST_F(UploadDriver, RssiTraceOfMoreThan401PointsEndsWithTheErrorEnding)
{
    startInstrument(instrument(22));
    SampleTrace sample = rssiSample(22, "1.00");
    sample.header.NumPoints = 402;
    openTrace(sample);
    chooseUpload();
    EXPECT_EQ(
        messageTexts(), QStringList {QStringLiteral("Error in serial communication.\rPlot Upload ended.")});
    EXPECT_TRUE(engine->uploads().empty());
    EXPECT_EQ(commands().last(), QStringLiteral("FF"));
    expectIdleEnd();
}

// This window holds no traces and supplies finished bytes. Five arbitrary bytes arriving unchanged
// show that the driver neither rebuilds nor pads them.
TEST_F(UploadDriver, ControlWindowHandsOverItsOwnRecordToFamily23)
{
    startInstrument(instrument(23));
    HeldTraceWindow* window = openTraces(WindowKind::GSMGraph, {});
    window->preparedRecord = QByteArray::fromHex("0105A1B2C3");
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 1u);
    EXPECT_EQ(engine->uploads()[0].command, 0x24);
    EXPECT_EQ(engine->uploads()[0].bytes, QByteArray::fromHex("0105A1B2C3"));
}

// The same prepared bytes are refused by family 17, so having a record ready does not bypass the
// family check.
TEST_F(UploadDriver, ControlWindowIsRefusedByOtherFamilies)
{
    startInstrument(instrument(17));
    HeldTraceWindow* window = openTraces(WindowKind::GSMGraph, {});
    window->preparedRecord = QByteArray::fromHex("0105A1B2C3");
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {ModelMismatch});
    EXPECT_TRUE(engine->uploads().empty());
}

TEST_F(UploadDriver, SilentInstrumentEndsWithTheErrorEnding)
{
    sim::SimConfig config = instrument(16);
    // No trace number, skip 0 and count -1: every identification request stays unanswered.
    config.faults.push_back({0x45, std::nullopt, 0, -1, sim::FaultKind::Silence});
    startInstrument(config);
    openTrace(returnLossSample());
    chooseUpload();
    // Two messages in this order: the failed identification reports the port, then the error
    // ending reports the upload.
    EXPECT_EQ(messageTexts(),
        (QStringList {QStringLiteral("Could not access the Unit.  Verify that it is connected to COM1."),
            QStringLiteral("Error in serial communication.\rPlot Upload ended.")}));
    EXPECT_TRUE(engine->uploads().empty());
    expectIdleEnd();
}

// The record has already been accepted when the end of transfer goes unanswered, so the upload
// counts as completed, though only after a wait of at least 5000 ms on the test's clock.
TEST_F(UploadDriver, SilenceToTheEndOfTransferStillEndsNormally)
{
    sim::SimConfig config = instrument(16);
    config.endTransferAck = std::nullopt;
    startInstrument(config);
    openTrace(returnLossSample());
    const qint64 start = clock_.nowMs();
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    EXPECT_GE(clock_.nowMs() - start, 5000);
    expectIdleEnd();
}

TEST_F(UploadDriver, AbortDuringIdentificationIsInterrupted)
{
    sim::SimConfig config = instrument(16);
    config.faults.push_back({0x45, std::nullopt, 0, -1, sim::FaultKind::Silence});
    startInstrument(config);
    openTrace(returnLossSample());
    // Fires 3000 ms into the upload, while the silent instrument keeps the identification waiting.
    // It must be scheduled beforehand because chooseUpload() does not return until the end.
    clock_.schedule(clock_.nowMs() + 3000, [] { Capture_State = CAPTURE_ABORT; });
    chooseUpload();
    // The interruption replaces the messages about the port and the serial error, but 13 00 is
    // still sent.
    EXPECT_EQ(messageTexts(), QStringList {QStringLiteral("Plot Upload interrupted.")});
    EXPECT_TRUE(engine->uploads().empty());
    EXPECT_TRUE(commands().contains(QStringLiteral("13 00")));
    expectIdleEnd();
}

TEST_F(UploadDriver, ClosingTheMainWindowDuringIdentificationUnloadsItWithoutAMessage)
{
    sim::SimConfig config = instrument(16);
    config.faults.push_back({0x45, std::nullopt, 0, -1, sim::FaultKind::Silence});
    startInstrument(config);
    openTrace(returnLossSample());
    // Closing during an upload asks a question, so the answer has to be queued before the close is
    // scheduled.
    ui_.queueAnswer(ui::vbYes);
    clock_.schedule(clock_.nowMs() + 3000, [this] { main_->close(); });
    chooseUpload();
    EXPECT_TRUE(main_->hasEnded());
    // The question is the only message: an upload ended by closing the window does not also report
    // that it was interrupted.
    EXPECT_EQ(messageTexts(), QStringList {QStringLiteral("Interrupting the current process?")});
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    EXPECT_FALSE(Comm_Control.isOpen());
}

TEST_F(UploadDriver, HiddenSendButtonRunsTheUpload)
{
    openTrace(returnLossSample());
    // Found by its object name because it is not visible. click() works on a hidden button as long
    // as it is enabled.
    auto* send = main_->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->isVisible());
    EXPECT_EQ(send->text(), QStringLiteral("SEND"));
    send->click();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    EXPECT_EQ(engine->uploads().size(), 1u);
}

} // namespace
