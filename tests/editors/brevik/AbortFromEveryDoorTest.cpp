#include "BrevikFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <EditorDoorCells.h>
#include <gtest/gtest.h>

namespace cabledoors {

// The current layout's list is one record; the old layout's 49 records are answered one by one.
class AbortFromEveryDoorCables : public BrevikFrame,
                                 public ::testing::WithParamInterface<editortests::DoorParam>
{
protected:
    QString received() const { return path(QStringLiteral("received")); }

    void startInstrument(bool oldLayout, bool silent)
    {
        ASSERT_TRUE(QDir().mkpath(received()));
        QJsonArray cables;
        for (int n = 1; n <= 12; ++n)
            cables.append(QJsonObject {{"name", QStringLiteral("Coax %1").arg(n)}, {"velocity", 0.66},
                {"points", QJsonArray {QJsonArray {1000, 0.1}}}});
        QJsonObject config {{"pacing", true}, {"uploadFolder", received()},
            {"transcript", path(QStringLiteral("transcript.txt"))}};
        if (silent)
            config.insert("acknowledgements", QJsonObject {{"cableList", "silent"}});
        if (oldLayout) {
            config.insert("model", "S331D");
            config.insert("firmware", "4.20");
        } else {
            config.insert("model", "R917H");
            config.insert("firmware", "2.10");
            config.insert("cableList", QJsonObject {{"cables", cables}});
        }
        ASSERT_TRUE(
            simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")), config))
            << simulator.error().toStdString();
    }

    editortests::SimulatorOnLine simulator {std::get<1>(GetParam()).line};
};

// In the cable editor's own windows: over a pseudo-terminal where the question's moment against
// the records on the line is the point, else on virtual time.
TEST_P(AbortFromEveryDoorCables, AsksOnceAtTheRecordsEdgeAndTheEndingSaysWhatTheInstrumentHolds)
{
    const editortests::DoorCell& c = std::get<1>(GetParam());
    const QString cell = QLatin1String(c.name);
    const bool oldLayout = cell.startsWith(QStringLiteral("OldList"));
    ASSERT_NO_FATAL_FAILURE(startInstrument(oldLayout, cell.contains(QStringLiteral("Silent"))));
    start();
    const bool query = cell.startsWith(QStringLiteral("Query"));
    if (oldLayout)
        frame->Open_List_File(writeOldList());
    else if (!query) {
        frame->Open_List_File(writeList(QStringLiteral("list.lst"), {"A", "B", "C"}));
        chooseUpload("cmdReplace");
    }
    editortests::expectDoorCell(*frame, user, GetParam(), path(QStringLiteral("transcript.txt")),
        [this] { return editortests::filesIn(received()); }, {false, query});
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortFromEveryDoorCables,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(editortests::DoorCell {"OldListMidFirstRecord", "mnuToolsUpload",
                              "Sending cable  1 of  49", false, true, 1, "Cable upload cancelled!"},
            editortests::DoorCell {"OldListAfterConfirmed", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Cable upload cancelled!"},
            // Pressed thrice after the Yes: each press asks, none changes the ending.
            editortests::DoorCell {"OldListAfterConfirmedThrice", "mnuToolsUpload",
                "Connecting to Handheld Product...", true, false, 0, "Cable upload cancelled!",
                editortests::Line::PseudoTerminal, 3})),
    editortests::doorCellName);

// Nothing is asked, or asked while nothing of the editor's is on the line: what is stored and
// the ending are the point.
INSTANTIATE_TEST_SUITE_P(Virtual, AbortFromEveryDoorCables,
    ::testing::Combine(editortests::EditorDoors,
        ::testing::Values(
            editortests::DoorCell {"CurrentListLastRecord", "mnuToolsUpload", "Sending cable  1 of 3", false,
                false, 1, "Cable upload completed!", editortests::Line::Virtual},
            // The instrument never answers the first record: its time-out ends the upload.
            editortests::DoorCell {"OldListSilentMidFirstRecord", "mnuToolsUpload", "Sending cable  1 of  49",
                false, false, 1,
                "An Error occurred during cable upload!\r\nPlease check your cable connection and try "
                "again.",
                editortests::Line::Virtual},
            editortests::DoorCell {"OldListLastRecord", "mnuToolsUpload", "Sending cable  49 of  49", false,
                false, 49, "Cable upload completed!", editortests::Line::Virtual},
            // The query's doors ask at once: nothing of the editor's is on the line.
            editortests::DoorCell {"QueryMidFirstRecord", "mnuToolsQuery", "Querying cables...", false, true,
                0, "Cable query cancelled!", editortests::Line::Virtual})),
    editortests::doorCellName);

} // namespace cabledoors
