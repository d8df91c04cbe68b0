#include "WaveguideFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <EditorDoorCells.h>
#include <gtest/gtest.h>

namespace waveguidedoors {

// The entry form answers each of the 175 entries of a new list, three of them filled; the block
// form (the R460H) takes the list as one record.
class AbortFromEveryDoorWaveguides : public WaveguideFrame,
                                     public ::testing::WithParamInterface<editortests::DoorParam>
{
protected:
    QString received() const { return path(QStringLiteral("received")); }

    editortests::SimulatorOnLine simulator {std::get<1>(GetParam()).line};
};

// In the waveguide editor's own windows, over a pseudo-terminal where the question's moment against
// the records on the line is the point, else on virtual time.
TEST_P(AbortFromEveryDoorWaveguides, AsksOnceAtTheRecordsEdgeAndTheEndingSaysWhatTheInstrumentHolds)
{
    const editortests::DoorCell& c = std::get<1>(GetParam());
    const QString cell = QLatin1String(c.name);
    const bool block = cell.startsWith(QStringLiteral("Block"));
    const bool query = QByteArray(c.command) == "mnuToolsQuery";
    QJsonArray waveguides;
    for (int n = 1; n <= 5; ++n)
        waveguides.append(
            QJsonObject {{"name", QStringLiteral("WR%1").arg(100 - n)}, {"cutoff", 6.5}, {"loss", 0.1}});
    ASSERT_TRUE(QDir().mkpath(received()));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", block ? "R460H" : "VK5093H"}, {"pacing", true}, {"uploadFolder", received()},
            {"transcript", path(QStringLiteral("transcript.txt"))},
            {"waveguideList", QJsonObject {{"waveguides", query ? waveguides : QJsonArray {}}}}}))
        << simulator.error().toStdString();
    start();
    if (!query) {
        for (int row = 1; row <= (block ? 4 : 3); ++row) {
            cells().setTextMatrix(row, 1, QStringLiteral("WG%1").arg(row));
            cells().setTextMatrix(row, 2, QStringLiteral("6.557"));
            cells().setTextMatrix(row, 3, QStringLiteral("0.11"));
        }
    }
    editortests::expectDoorCell(*frame, user, GetParam(), path(QStringLiteral("transcript.txt")),
        [this] { return editortests::filesIn(received()); }, {false, true});
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortFromEveryDoorWaveguides,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(editortests::DoorCell {"EntriesMidFirstRecord", "mnuToolsUpload",
                              "Sending waveguide  1 of  175", false, true, 1, "Waveguide upload cancelled!"},
            editortests::DoorCell {"EntriesAfterConfirmed", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Waveguide upload cancelled!"},
            // Pressed thrice after the Yes: each press asks, none changes the ending.
            editortests::DoorCell {"EntriesAfterConfirmedThrice", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Waveguide upload cancelled!",
                editortests::Line::PseudoTerminal, 3})),
    editortests::doorCellName);

// Nothing is asked, or asked while nothing of the editor's is on the line: what is stored and
// the ending are the point.
INSTANTIATE_TEST_SUITE_P(Virtual, AbortFromEveryDoorWaveguides,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"EntriesLastRecord", "mnuToolsUpload", "Sending waveguide  175 of  175",
                false, false, 175, "Waveguide upload completed!", editortests::Line::Virtual},
            editortests::DoorCell {"BlockLastRecord", "mnuToolsUpload", "Sending waveguide  1 of 4", false,
                false, 1, "Waveguide upload completed!", editortests::Line::Virtual},
            editortests::DoorCell {"QueryMidFirstRecord", "mnuToolsQuery", "Querying Waveguides...", false,
                true, 0, "Waveguide query cancelled!", editortests::Line::Virtual})),
    editortests::doorCellName);

} // namespace waveguidedoors
