/*
 * Opens cable lists through the editor's menus and checks what the window shows afterwards. The
 * fixture supplies the two steps the tests share: sending a file through File > Open and reading
 * the count label of the active window. Noise, a list of another kind, a missing name and an
 * oversized file are tried in turn, and after refused contents or size the list opened before must
 * still be there.
 */
#include "BrevikFixture.h"
#include "ListRefusal.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <WinSeek.h>

namespace {

class EditorListsOwnTheirFiles : public BrevikFrame
{
protected:
    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
    void open(const QString& file)
    {
        // The name is queued first because the open takes it while the menu command runs.
        user.queueFiles({file});
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheCountIsTheNamedCablesAndAFileOfAnotherKindOpensNothing)
{
    start();
    EXPECT_EQ(label(), "Total:  0 cables") << "the rows of a new list are room to type, not cables";
    const QString shipped = QStringLiteral(BREVIK_LISTS_DIR "/AllFreqCable.lst");
    open(shipped);
    EXPECT_EQ(label(), "Total  12 Cables");
    EXPECT_EQ(active()->sheet().NumCables(), 24) << "the grid keeps its rows to type in";
    open(writeList("three.lst", {"LDF4", "LDF5", "FSJ1"}));
    EXPECT_EQ(label(), "Total  3 Cables");

    // Noise has no list structure, while the waveguide file is a list of the wrong kind; both must
    // end in the same message.
    const std::pair<const char*, QByteArray> others[] = {{"garbage.lst", testsupport::noiseBytes(3000)},
        {"guides.lst", testsupport::fileBytes(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"))}};
    for (const auto& [name, content] : others) {
        editortests::expectOpenRefused(*frame, user, path(name), content,
            "Error loading " + path(name) + "\r\nThe file is not a cable list.");
        EXPECT_EQ(label(), "Total  3 Cables") << "the list open before stays as it was";
    }
}

using RecentFilesPartTextsRestored = EditorListsOwnTheirFiles;

TEST_F(RecentFilesPartTextsRestored, AMissingNameEntersTheRecentList)
{
    start();
    editortests::expectMissingNameRecorded(*frame, user, path("missing.lst"), "Brevik");
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenTheRecentFileAndTheConversionRefuseAFiftyMegabyteListUnread)
{
    start();
    const QString huge = writeList("huge.lst", {"RG-58"});
    open(huge);
    ASSERT_EQ(active()->path(), huge) << "the list is a recent file now";
    // Growing the file after the open leaves RG-58 in the window and LDF4 on disk, so the last
    // check can tell a kept list from a reloaded one. The header still names a cable list, which
    // leaves size as the ground for refusal.
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nFileType=COAX\r\n", "[LDF4]\r\nPropagationVelocity= .88\r\n", 50));

    const QString refusal = editortests::tooLargeMessage(huge, 50, 4);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { open(huge); }, refusal);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { triggerMenu("mnuRecentFile(1)"); }, refusal);
    editortests::expectRefusedUnread(
        *frame, user, huge,
        [&] {
            triggerMenu("mnuconvert");
            auto* browser = frame->findChild<brevik::WinSeek*>();
            ASSERT_NE(browser, nullptr);
            browser->setFolder(files.path());
            // This test writes one list into the folder, so row 0 is huge.lst; another file
            // written here could take that row.
            browser->findChild<QListWidget*>("filList")->setCurrentRow(0);
            browser->findChild<QPushButton*>("cmdSearch")->click();
        },
        refusal);
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), "RG-58") << "the list open before stays";
}

} // namespace
