#include "PellaroFixture.h"

#include <QDir>
#include <QJsonObject>

#include <EditorDoorCells.h>
#include <SignalBlock.h>
#include <gtest/gtest.h>

namespace signaldoors {

// The table goes to the unit as one block; the download reads the unit's block of five.
class AbortFromEveryDoorSignalStandards : public PellaroFixture,
                                          public ::testing::WithParamInterface<editortests::DoorParam>
{
protected:
    QString received() const { return path(QStringLiteral("received")); }

    editortests::SimulatorOnLine simulator {std::get<1>(GetParam()).line};
};

// In the signal-standard editor's own windows, its endings told in the status bar: over a
// pseudo-terminal where the question's moment against the records on the line is the point, else
// on virtual time.
TEST_P(AbortFromEveryDoorSignalStandards, AsksOnceAtTheRecordsEdgeAndTheEndingSaysWhatTheInstrumentHolds)
{
    const editortests::DoorCell& c = std::get<1>(GetParam());
    pellaro::SignalRecords standards;
    for (int n = 1; n <= 5; ++n)
        standards.append(pellarotest::record(QStringLiteral("GSM %1").arg(n), 0, 880 + n));
    const QByteArray block = pellaro::signalblock::encodeBlock(pellarotest::tableOf(standards), 100).bytes;
    ASSERT_TRUE(QDir().mkpath(received()));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "R470H"}, {"firmware", "3.10"}, {"pacing", true}, {"uploadFolder", received()},
            {"transcript", path(QStringLiteral("transcript.txt"))},
            // A loaded machine may hold this process between two bytes of the block for longer
            // than the usual gap; the user reads a question for longer still.
            {"quietGapMs", 1000},
            {"signalStandards", QJsonObject {{"hex", QString::fromLatin1(block.toHex())}}}}))
        << simulator.error().toStdString();
    start();
    const bool download = QByteArray(c.command) == "mnuToolsQuery";
    if (!download) {
        documentWith(standards);
        answerUploadOptionsWithUpload();
    }
    // The unit stores an uploaded block without an answer: its file comes once the block is in.
    const auto stored = [this, &c] {
        testsupport::waitFor([&] { return editortests::filesIn(received()) >= c.stored; }, 5000);
        return editortests::filesIn(received());
    };
    editortests::expectDoorCell(
        *main, main->InProgress(), user, GetParam(), path(QStringLiteral("transcript.txt")), stored,
        [this](const QString& ending) { return main->statusPanel(1) == ending; }, {false, download, false},
        1500);
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortFromEveryDoorSignalStandards,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"UploadAfterConfirmed", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Process canceled by user."},
            // Pressed thrice after the Yes: each press asks, none changes the ending.
            editortests::DoorCell {"UploadAfterConfirmedThrice", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Process canceled by user.",
                editortests::Line::PseudoTerminal, 3})),
    editortests::doorCellName);

// Nothing is asked, or asked while nothing of the editor's is on the line: what is stored and
// the ending are the point.
INSTANTIATE_TEST_SUITE_P(Virtual, AbortFromEveryDoorSignalStandards,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"UploadLastRecord", "mnuToolsUpload", "Uploading Signal Standards...",
                false, false, 1, "Process complete.  Transfered 5 signal standards (including sub-bands).",
                editortests::Line::Virtual},
            editortests::DoorCell {"DownloadMidFirstRecord", "mnuToolsQuery",
                "Downloading Signal Standards...", false, true, 0, "Process canceled by user.",
                editortests::Line::Virtual})),
    editortests::doorCellName);

} // namespace signaldoors
