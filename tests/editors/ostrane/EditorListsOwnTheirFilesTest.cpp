/*
 * Checks which files the antenna window refuses to open and that a refusal leaves the open list
 * alone. The tests first open a good list where one must survive, then offer a bad file and
 * compare title and grid with what was there before. The alias fixtures share this setup and only
 * give their tests a suite name of their own.
 */
#include "ListRefusal.h"
#include "OstraneFixture.h"

#include <QDir>

namespace {

class EditorListsOwnTheirFiles : public OstraneFrame
{
protected:
    void open(const QString& file)
    {
        // The answer must be waiting before the menu command asks for a file.
        user.queueFiles({file}, 2);
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheAntennaEditorRefusesRandomBytesAndOtherEditorsLists)
{
    start();
    const QString antennas = QDir(QStringLiteral(TALLYRA_BIN_DIR "/samples")).filePath("antennas.ant");
    open(antennas);
    ASSERT_EQ(active()->windowTitle(), antennas);
    // Must not be empty, or the comparison after each refusal would prove nothing.
    const QString firstAntenna = active()->grid().cells().textMatrix(1, 1);
    EXPECT_FALSE(firstAntenna.isEmpty());

    // Both names end in .ant, so the refusal has to come from the content: the second is a
    // readable list, but of FileType COAX.
    const std::pair<const char*, QByteArray> others[] = {{"garbage.ant", testsupport::noiseBytes(3000)},
        {"cables.ant", "[File Information]\r\nFileType=COAX\r\n[LDF4]\r\nPropagationVelocity= .88\r\n"}};
    for (const auto& [name, content] : others) {
        editortests::expectOpenRefused(*frame, user, path(name), content,
            "Error loading " + path(name) + "\r\nThe file is not an antenna list.");
        EXPECT_EQ(active()->windowTitle(), antennas) << "the list open before stays as it was";
        EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), firstAntenna);
    }
}

using RecentFilesPartTextsRestored = EditorListsOwnTheirFiles;

TEST_F(RecentFilesPartTextsRestored, AMissingNameEntersTheRecentList)
{
    start();
    editortests::expectMissingNameRecorded(*frame, user, path("missing.ant"), "Ostrane");
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenAndTheRecentFileRefuseAFiftyMegabyteListUnread)
{
    start();
    const QString huge = path(QStringLiteral("huge.ant"));
    ASSERT_TRUE(testsupport::writeFileBytes(huge, "[Biconical]\r\nDescription=Wide\r\n"));
    open(huge);
    ASSERT_EQ(active()->windowTitle(), huge) << "the list is a recent file now";
    // Rewrites the same path after it became a recent file, so File Open and the recent entry both
    // lead to the large content.
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nModel=S331\r\n", "[Horn]\r\nFrequency_1= 1000\r\n", 50));

    const QString refusal = editortests::tooLargeMessage(huge, 50, 1);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { open(huge); }, refusal);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { triggerMenu("mnuRecentFile(1)"); }, refusal);
    // "Biconical" comes from the small first content; the large one would have brought "Horn".
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "Biconical") << "the list open before stays";
}

} // namespace
