/*
 * Checks which files the waveguide editor takes as its own and what a refused one leaves behind.
 * Files come in through File > Open or the recent list, and after a refusal the tests look at the
 * message and at the window open before, which must be unchanged. One test runs a cable editor
 * beside the waveguide editor, as both write to the same recent list; another replaces a listed
 * file with an oversized one.
 */
#include "ListRefusal.h"
#include "WaveguideFixture.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>

#include <BrevikProfile.h>
#include <CableGlobals.h>

namespace {

class EditorListsOwnTheirFiles : public WaveguideFrame
{
protected:
    QString label() const { return active()->findChild<QLabel*>("Label1")->text(); }
    QString recent(int entry) const
    {
        return frame->findChild<QAction*>(QStringLiteral("mnuRecentFile(%1)").arg(entry))->text();
    }
    // The file name is queued first because the menu command asks for it as it runs.
    void open(const QString& file)
    {
        user.queueFiles({file});
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheWaveguideEditorCountsItsWaveguidesAndRefusesCableLists)
{
    start();
    EXPECT_EQ(label(), "Total:  0 Waveguides");
    open(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"));
    EXPECT_EQ(label(), "Total  12 Waveguides");
    EXPECT_EQ(active()->sheet().List_Total(), 24) << "the grid keeps its rows to type in";

    // One file is a readable list of another kind, the other is noise with no structure; both must
    // end in the same message.
    const std::pair<QString, QByteArray> others[] = {
        {path("cables.lst"), "[File Information]\r\nFileType=COAX\r\n[LDF4]\r\nPropagationVelocity= .88\r\n"},
        {path("garbage.lst"), testsupport::noiseBytes(3000)}};
    for (const auto& [other, content] : others) {
        editortests::expectOpenRefused(
            *frame, user, other, content, "Error loading " + other + "\r\nThe file is not a waveguide list.");
        EXPECT_EQ(label(), "Total  12 Waveguides") << "the list open before stays as it was";
    }
}

using RecentFilesPartTextsRestored = EditorListsOwnTheirFiles;

TEST_F(RecentFilesPartTextsRestored, AMissingNameEntersTheRecentList)
{
    start();
    editortests::expectMissingNameRecorded(*frame, user, path("missing.lst"), "Waveguide");
}

// The waveguide and cable editors keep one recent list; a cable list picked from it in the
// waveguide editor is refused by its kind and opens nothing.
TEST_F(RecentFilesPartTextsRestored, TheRecentFilesAreTheCableEditorsAndACableListFromThemIsRefused)
{
    start();
    // These are globals, not settings of one frame, so they are set before the cable editor is
    // built, and the prompt flag is put back to 0 once its list is saved.
    brevik::Skip_Platform_Prompt = 1;
    brevik::Cable_Platform = 2;
    editorframe::EditorFrame cables(brevik::brevikProfile());
    cables.start();
    cables.activeDocument()->grid().cells().setTextMatrix(1, 1, "LDF4");
    user.queueFiles({path("cables.lst")});
    cables.fileSaveAs();
    brevik::Skip_Platform_Prompt = 0;

    // The waveguide window was started before the cable list was saved, so its menu is refreshed
    // before the entry is read.
    frame->Show_Recent_Files();
    EXPECT_EQ(recent(1), path("cables.lst"));
    // Messages and windows are counted before the pick, so the checks after it see only what the
    // pick added: one message, no window.
    const qsizetype shown = user.messages().size();
    const qsizetype windows = frame->findChild<QMdiArea*>()->subWindowList().size();
    frame->findChild<QAction*>("mnuRecentFile(1)")->trigger();
    ASSERT_EQ(user.messages().size(), shown + 1);
    EXPECT_EQ(user.messages().last().text,
        "Error loading " + path("cables.lst") + "\r\nThe file is not a waveguide list.");
    EXPECT_EQ(frame->findChild<QMdiArea*>()->subWindowList().size(), windows);
    EXPECT_EQ(active()->windowTitle(), "Untitled 1");

    active()->sheet().cells().setTextMatrix(1, 1, "WR90");
    user.queueFiles({path("guides.lst")});
    triggerMenu("mnuFileSaveAs");
    cables.Show_Recent_Files();
    // The newest file comes first: saving guides.lst moves cables.lst from entry 1 to entry 2, in
    // the cable editor's menu too.
    EXPECT_EQ(cables.findChild<QAction*>("mnuRecentFile(1)")->text(), path("guides.lst"));
    EXPECT_EQ(cables.findChild<QAction*>("mnuRecentFile(2)")->text(), path("cables.lst"));
    user.queueAnswer(ui::vbNo);
    cables.close();
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenAndTheRecentFileRefuseAFiftyMegabyteListUnread)
{
    start();
    const QString huge = path(QStringLiteral("huge.lst"));
    // A small valid list is opened first so that its path enters the recent list. The same path is
    // then overwritten with the large content, which lets File > Open and the recent entry both
    // lead to it.
    ASSERT_TRUE(testsupport::writeFileBytes(
        huge, "[File Information]\r\nFileType=Waveguide\r\n[WR90]\r\nDtfWgCutoffFreq= 6557\r\n"));
    open(huge);
    ASSERT_EQ(active()->windowTitle(), huge) << "the list is a recent file now";
    ASSERT_TRUE(testsupport::writeRepeatedLines(
        huge, "[File Information]\r\nFileType=Waveguide\r\n", "[WR90]\r\nDtfWgCutoffFreq= 6557\r\n", 50));

    const QString refusal = editortests::tooLargeMessage(huge, 50, 1);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { open(huge); }, refusal);
    editortests::expectRefusedUnread(
        *frame, user, huge, [&] { triggerMenu("mnuRecentFile(1)"); }, refusal);
    // The count of 1 comes from the small list read earlier; the large file repeats its section
    // many times and neither attempt may replace what is shown.
    EXPECT_EQ(label(), "Total  1 Waveguides") << "the list open before stays";
}

} // namespace
