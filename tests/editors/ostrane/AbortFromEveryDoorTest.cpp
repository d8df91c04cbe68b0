#include "OstraneFixture.h"

#include <QDir>
#include <QJsonObject>

#include <EditorDoorCells.h>
#include <gtest/gtest.h>

namespace antennadoors {

// A three-slot instrument: the upload's three records are answered one by one.
class AbortFromEveryDoorAntennas : public OstraneFrame,
                                   public ::testing::WithParamInterface<editortests::DoorParam>
{
protected:
    QString received() const { return path(QStringLiteral("received")); }

    editortests::SimulatorOnLine simulator {std::get<1>(GetParam()).line};
};

// In the antenna editor's own windows, over a pseudo-terminal where the question's moment against
// the records on the line is the point, else on virtual time.
TEST_P(AbortFromEveryDoorAntennas, AsksOnceAtTheRecordsEdgeAndTheEndingSaysWhatTheInstrumentHolds)
{
    const editortests::DoorCell& c = std::get<1>(GetParam());
    ASSERT_TRUE(QDir().mkpath(received()));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true}, {"antennas", QJsonObject {{"slots", 3}}},
            {"uploadFolder", received()}, {"transcript", path(QStringLiteral("transcript.txt"))}}))
        << simulator.error().toStdString();
    start();
    const bool query = QByteArray(c.command) == "mnuToolsQuery";
    if (!query) {
        for (int n = 1; n <= 3; ++n)
            active()->Local_Antenna_Header()[n].Name = QStringLiteral("Horn %1").arg(n);
    }
    editortests::expectDoorCell(*frame, user, GetParam(), path(QStringLiteral("transcript.txt")),
        [this] { return editortests::filesIn(received()); },

        // Uploads are warned that three of the ten go; a queried document asks to be saved.
        {!query, query});
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortFromEveryDoorAntennas,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"UploadMidFirstRecord", "mnuToolsUpload", "Sending Antenna  1 of  3",
                false, true, 1, "Antenna Factors upload cancelled!"},
            editortests::DoorCell {"UploadAfterConfirmed", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Antenna Factors upload cancelled!"},
            // Pressed thrice after the Yes: each press asks, none changes the ending.
            editortests::DoorCell {"UploadAfterConfirmedThrice", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Antenna Factors upload cancelled!",
                editortests::Line::PseudoTerminal, 3})),
    editortests::doorCellName);

// Nothing is asked, or asked while nothing of the editor's is on the line: what is stored and
// the ending are the point.
INSTANTIATE_TEST_SUITE_P(Virtual, AbortFromEveryDoorAntennas,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"UploadLastRecord", "mnuToolsUpload", "Sending Antenna  3 of  3", false,
                false, 3, "Antenna Factors upload completed!", editortests::Line::Virtual},
            editortests::DoorCell {"QueryMidFirstRecord", "mnuToolsQuery", "Querying Antenna Factors...",
                false, true, 0, "Antenna query cancelled!", editortests::Line::Virtual})),
    editortests::doorCellName);

} // namespace antennadoors
