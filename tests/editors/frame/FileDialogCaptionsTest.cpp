#include <QAction>
#include <QDir>

#include <BrevikProfile.h>
#include <CableGlobals.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <ShownFileDialog.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace {

// The cable editor's Open and Save As, one after the other in the one dialog the program keeps:
// each use shows the platform's caption of its own kind, never the last use's or the program's
// name.
class FileDialogCaptions : public testing::Test
{
protected:
    void SetUp() override
    {
        brevik::Cable_Platform = 2;
        brevik::Skip_Platform_Prompt = 1;
        frame_.start();
        ASSERT_TRUE(testsupport::waitFor([this] { return frame_.isVisible(); }));
    }

    void TearDown() override
    {
        for (int n = 0; n < 10; ++n)
            user_.queueAnswer(ui::vbNo);
        frame_.close();
        brevik::Skip_Platform_Prompt = 0;
    }

    // The captions of the dialogs the menu commands show, in turn.
    QStringList captionsOf(const QStringList& commands)
    {
        QStringList captions;
        for (const QString& name : commands) {
            auto* command = frame_.findChild<QAction*>(name);
            if (!command)
                return {QStringLiteral("no command ") + name};
            for (const testsupport::ShownFileDialog& shown :
                testsupport::fileDialogsShownBy(user_, [command] { command->trigger(); }))
                captions << shown.caption;
        }
        return captions;
    }

    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi user_;
    editorframe::EditorFrame frame_ {brevik::brevikProfile()};
};

TEST_F(FileDialogCaptions, OpenAndSaveAsTakeTheirOwnCaptionEachTime)
{
    EXPECT_EQ(
        captionsOf({QStringLiteral("mnuFileOpen"), QStringLiteral("mnuFileSaveAs"),
            QStringLiteral("mnuFileOpen"), QStringLiteral("mnuFileOpen"), QStringLiteral("mnuFileSaveAs")}),
        (QStringList {QStringLiteral("Open"), QStringLiteral("Save As"), QStringLiteral("Open"),
            QStringLiteral("Open"), QStringLiteral("Save As")}));
}

} // namespace
