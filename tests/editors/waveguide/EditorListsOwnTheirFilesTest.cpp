#include "ListRefusal.h"
#include "WaveguideFixture.h"

#include <QAction>
#include <QLabel>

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
    void open(const QString& file)
    {
        user.queueFiles({file});
        triggerMenu("mnuFileOpen");
    }
};

TEST_F(EditorListsOwnTheirFiles, TheWaveguideEditorKeepsItsRecentFilesAndCountsAndRefusesCableLists)
{
    start();
    EXPECT_EQ(label(), "Total:  0 Waveguides");
    // The cable editor saves a list; the waveguide editor's File menu does not offer it.
    brevik::Skip_Platform_Prompt = 1;
    brevik::Cable_Platform = 2;
    editorframe::EditorFrame cables(brevik::brevikProfile());
    cables.start();
    cables.activeDocument()->grid().cells().setTextMatrix(1, 1, "LDF4");
    user.queueFiles({path("cables.lst")});
    cables.fileSaveAs();
    brevik::Skip_Platform_Prompt = 0;
    frame->Show_Recent_Files();
    EXPECT_TRUE(recent(1).isEmpty()) << recent(1).toStdString();

    open(QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"));
    EXPECT_EQ(label(), "Total  12 Waveguides");
    EXPECT_EQ(active()->sheet().List_Total(), 24) << "the grid keeps its rows to type in";
    EXPECT_EQ(recent(1), QStringLiteral(WAVEGUIDE_LIST_DIR "/Waveguides-R4x0H.lst"));

    const std::pair<QString, QByteArray> others[]
        = {{path("cables.lst"), testsupport::fileBytes(path("cables.lst"))},
            {path("garbage.lst"), testsupport::noiseBytes(3000)}};
    for (const auto& [other, content] : others) {
        editortests::expectOpenRefused(
            *frame, user, other, content, "Error loading " + other + "\r\nThe file is not a waveguide list.");
        EXPECT_EQ(label(), "Total  12 Waveguides") << "the list open before stays as it was";
    }
    cables.Show_Recent_Files();
    EXPECT_EQ(cables.findChild<QAction*>("mnuRecentFile(1)")->text(), path("cables.lst"));
    EXPECT_TRUE(cables.findChild<QAction*>("mnuRecentFile(2)")->text().isEmpty())
        << "nor does the cable editor offer the waveguide list";
    user.queueAnswer(ui::vbNo);
    cables.close();
}

using EditorsRefuseOversizedFirst = EditorListsOwnTheirFiles;

TEST_F(EditorsRefuseOversizedFirst, FileOpenAndTheRecentFileRefuseAFiftyMegabyteListUnread)
{
    start();
    const QString huge = path(QStringLiteral("huge.lst"));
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
    EXPECT_EQ(label(), "Total  1 Waveguides") << "the list open before stays";
}

} // namespace
