/*
 * Triggers the open, save and report commands of four list editors and compares the file dialog
 * each one shows with a table of expected captions and filters. A test starts the editor, waits
 * until its frame is visible, and triggers the command inside a helper that collects the dialogs
 * shown meanwhile. The single dialog is saved as a picture and then compared field by field.
 * Teardown closes the frame with answers already queued, so that no save question is left without
 * one.
 */
#include "StartedEditor.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>

#include <CableGlobals.h>
#include <MessageBox.h>
#include <ShownFileDialog.h>
#include <TestSupport.h>
#include <UiService.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::Editor;
using editortest::started;
using testsupport::ExpectedFileDialog;

// A filter is a row of pairs, description then pattern, parted by |. The cable filter serves the
// waveguide editor as well.
const QString CableFilter = QStringLiteral("All Files (*.*)|*.*|Cable Files(*.lst)|*.lst");
const QString AntennaFilter = QStringLiteral("All Files (*.*)|*.*|Antenna Files(*.ant)|*.ant");
const QString SignalFilter = QStringLiteral("All Files (*.*)|*.*|Signal Standard Files(*.sig)|*.sig");
const QString ReportFilter = QStringLiteral("All Files (*.*)|*.*|Report Files(*.htm)|*.htm");

// No start folder is set: the dialog opens where its last use left it.
struct DialogCase
{
    const char* name;
    Editor editor;
    const char* menuCommand;
    ExpectedFileDialog expected;
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorDialogs : public testing::TestWithParam<DialogCase>
{
protected:
    void TearDown() override
    {
        if (frame_) {
            // Leaving answers No to any save question.
            for (int n = 0; n < 10; ++n)
                user_.queueAnswer(ui::vbNo);
            frame_->close();
        }
        brevik::Skip_Platform_Prompt = 0;
    }

    // The frame is declared last and so destroyed first, before the scripted user and the settings
    // folder.
    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi user_;
    std::unique_ptr<QMainWindow> frame_;
};

using DialogCaptionTable = EditorDialogs;

TEST_P(DialogCaptionTable, TheMenuCommandShowsItsDialogAsTheEditorSetsIt)
{
    const DialogCase& c = GetParam();
    frame_ = started(c.editor);
    ASSERT_TRUE(testsupport::waitFor([this] { return frame_->isVisible(); }));
    auto* command = frame_->findChild<QAction*>(QString::fromLatin1(c.menuCommand));
    ASSERT_NE(command, nullptr) << c.menuCommand;
    // Triggering a disabled action does nothing, so without this check the failure would look like
    // a command that shows no dialog.
    ASSERT_TRUE(command->isEnabled()) << c.menuCommand;

    const QList<testsupport::ShownFileDialog> shown
        = testsupport::fileDialogsShownBy(user_, [command] { command->trigger(); });
    ASSERT_EQ(shown.size(), 1) << c.menuCommand;
    // Saved before the comparison, so that a failing case leaves its picture too. The case's name
    // is part of the file name and keeps the pictures apart.
    shown.first().picture.save(
        QDir(testsupport::artifactsDir())
            .filePath(
                QStringLiteral("%1-dialog-%2.png").arg(QStringLiteral("editor"), QLatin1String(c.name))));
    ExpectedFileDialog expected = c.expected;
    // The start folder depends on earlier use and cannot stand in the table, so it is filled in
    // from the dialog that was shown.
    expected.folder = shown.first().leftIn;
    EXPECT_EQ(testsupport::differences(shown.first(), expected), QStringList());
}

ExpectedFileDialog openDialogWith(const QString& filter)
{
    return {QStringLiteral("Open"), QString(), filter, 2};
}

ExpectedFileDialog saveDialogWith(const QString& filter)
{
    return {QStringLiteral("Save As"), QString(), filter, 2};
}

// The report command also expects the "Save As" caption and differs from its editor's save command
// only in the filter.
INSTANTIATE_TEST_SUITE_P(ListEditors, DialogCaptionTable,
    testing::Values(DialogCase {"CableOpen", Editor::Brevik, "mnuFileOpen", openDialogWith(CableFilter)},
        DialogCase {"CableSaveAs", Editor::Brevik, "mnuFileSaveAs", saveDialogWith(CableFilter)},
        DialogCase {"AntennaOpen", Editor::Ostrane, "mnuFileOpen", openDialogWith(AntennaFilter)},
        DialogCase {"AntennaSaveAs", Editor::Ostrane, "mnuFileSaveAs", saveDialogWith(AntennaFilter)},
        DialogCase {"WaveguideOpen", Editor::Waveguide, "mnuFileOpen", openDialogWith(CableFilter)},
        DialogCase {"WaveguideSaveAs", Editor::Waveguide, "mnuFileSaveAs", saveDialogWith(CableFilter)},
        DialogCase {"SignalOpen", Editor::Pellaro, "mnuFileOpen", openDialogWith(SignalFilter)},
        DialogCase {"SignalSaveAs", Editor::Pellaro, "mnuFileSaveAs", saveDialogWith(SignalFilter)},
        DialogCase {"SignalReport", Editor::Pellaro, "mnuFileReport", saveDialogWith(ReportFilter)}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

} // namespace
