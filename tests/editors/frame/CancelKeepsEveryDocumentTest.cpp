/*
 * Closes the frame of four list editors while two, three or five changed documents are open, and
 * checks which were asked about and what is left. The fixture starts an editor, gives each
 * document contents of its own and notes titles and cells after the change. The answers are then
 * queued in the scripted user, which must happen before the close, because the close asks its
 * questions while it runs. Afterwards the recorded messages, the files on disk and the frame's
 * remaining documents are compared with the case's answers.
 */
#include "GridTyping.h"
#include "LeaveAnsweringNo.h"
#include "StartedEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <CableGlobals.h>
#include <EditorDocument.h>
#include <GridView.h>
#include <MessageBox.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>

namespace cancelkeeps {

using editortest::Editor;

// How the user closes the frame: File > Exit, its close box, or the window system's close as a
// logout sends it.
enum class FrameDoor
{
    Exit,
    CloseBox,
    Shutdown,
};

// The answer to one document's save question; a Yes whose file cannot be written fails.
enum class Answer
{
    No,
    Yes,
    Cancel,
    YesFailing,
};

// One way of closing: how many documents are open, counting the one the editor starts with, the
// door used, and the answers given. With fewer answers than documents, the rest must not be asked:
// three documents with No, Cancel leave the third without a question.
struct CloseCase
{
    const char* name;
    int documents;
    FrameDoor door;
    // The answers in the order the documents are asked; the close asks no further.
    std::vector<Answer> answers;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives the first half of a test's name; the case's own name follows it after an underscore.
const char* editorName(Editor editor)
{
    switch (editor) {
    case Editor::Brevik:
        return "Cables";
    case Editor::Ostrane:
        return "Antennas";
    case Editor::Waveguide:
        return "Waveguides";
    case Editor::Pellaro:
        return "SignalStandards";
    }
    return "";
}

// Every document of a list editor changed, then the frame closed: each is asked before any goes,
// so a Cancel (or a save that fails) keeps the frame and every document as they were, and only a
// close that none cancels lets them go.
class CancelKeepsEveryDocument : public testing::TestWithParam<std::tuple<Editor, CloseCase>>
{
protected:
    void SetUp() override { ASSERT_TRUE(files_.isValid()); }

    void TearDown() override
    {
        editortests::leaveAnsweringNo(frame_, user_);
        // This global outlives the fixture, so it is put back to 0 for the tests that run after
        // this one in the same process.
        brevik::Skip_Platform_Prompt = 0;
    }

    Editor editor() const { return std::get<0>(GetParam()); }

    // The area lists its windows in the order they were created, so index n - 1 is document n
    // throughout the test. Windows that hold something other than an editor document are left out.
    QList<editorframe::EditorDocument*> documents() const
    {
        QList<editorframe::EditorDocument*> open;
        for (QMdiSubWindow* window : frame_->findChild<QMdiArea*>()->subWindowList()) {
            if (auto* document = qobject_cast<editorframe::EditorDocument*>(window->widget()))
                open.append(document);
        }
        return open;
    }

    // Document n (from 1) is changed as its user changes it, so that it holds its own contents.
    void change(editorframe::EditorDocument& document, int n)
    {
        // The menu command used below is the frame's and names no document, so the one to change
        // has to be the active one first.
        frame_->findChild<QMdiArea*>()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(document.parentWidget()));
        if (editor() == Editor::Pellaro) {
            // Document n gets n new entries, one for the first and three for the third, so that no
            // two documents end up with the same change.
            for (int i = 0; i < n; ++i)
                frame_->findChild<QAction*>(QStringLiteral("menuEditNewPellaro"))->trigger();
            return;
        }
        if (editor() == Editor::Ostrane) {
            renameFirstAntenna(document, QStringLiteral("List %1").arg(n));
            return;
        }
        editortests::typeIntoCell(document.grid(), 1, 1, QStringLiteral("List %1").arg(n));
    }

    // The antenna editor's rows are edited in its antenna dialog.
    static void renameFirstAntenna(editorframe::EditorDocument& document, const QString& name)
    {
        // The click at the end opens a modal dialog and does not return until it closes, so the
        // dialog has to be filled in from within its event loop. The timer is therefore started
        // before the click; its ticks do nothing until a modal widget is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, name] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            // Stopped before the dialog is touched, so that no later tick fills it in a second
            // time.
            poll.stop();
            dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(name);
            dialog->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        });
        poll.start(1);
        // The button edits the current row, so the first antenna's row is made current before the
        // click.
        document.grid().cells().setRow(1);
        document.findChild<QPushButton*>(QStringLiteral("CmdEditAntenna"))->click();
    }

    // Every cell the document's grid shows.
    static QString contents(editorframe::EditorDocument& document)
    {
        const grid::GridModel& cells = document.grid().cells();
        QStringList texts;
        for (int row = 0; row < cells.rows(); ++row) {
            for (int col = 0; col < cells.cols(); ++col)
                texts << cells.textMatrix(row, col);
        }
        return texts.join(u'|');
    }

    // Names the file for document n, counted from 1; a test gets a folder of its own, so a file
    // found there was written by that test.
    QString savedFile(int n) const { return files_.filePath(QStringLiteral("saved-%1").arg(n)); }

    void closeFrame(FrameDoor door)
    {
        switch (door) {
        case FrameDoor::Exit:
            frame_->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
            return;
        case FrameDoor::CloseBox:
            frame_->close();
            return;
        case FrameDoor::Shutdown:
            // Closes the native window instead of calling the widget's close. The handle exists
            // only once the frame has a native window, so the frame must have been shown before.
            frame_->windowHandle()->close();
            return;
        }
    }

    // Members are destroyed in reverse order: the frame goes first, while the scripted user, the
    // files folder and the settings folder it may still use are there.
    testsupport::ScopedConfigHome config_;
    QTemporaryDir files_;
    ui::ScriptedUi user_;
    std::unique_ptr<QMainWindow> frame_;
};

TEST_P(CancelKeepsEveryDocument, EveryDocumentIsAskedBeforeAnyGoes)
{
    const CloseCase& c = std::get<1>(GetParam());
    frame_ = editortest::started(editor());
    // Starts at 2 because the editor opens with one document already; the size check below
    // confirms it.
    for (int n = 2; n <= c.documents; ++n)
        frame_->findChild<QAction*>(QStringLiteral("mnuFileNew"))->trigger();
    QList<editorframe::EditorDocument*> before = documents();
    ASSERT_EQ(before.size(), c.documents);
    QStringList titles;
    QStringList changed;
    for (int n = 1; n <= c.documents; ++n) {
        // Read before the change, so that a change that did not take is caught here and not
        // mistaken later for contents that were kept.
        const QString blank = contents(*before[n - 1]);
        change(*before[n - 1], n);
        titles << before[n - 1]->windowTitle();
        changed << contents(*before[n - 1]);
        ASSERT_NE(changed.last(), blank) << "document " << n << " was not changed";
    }

    // Becomes true when an answer must stop the close, which is a Cancel or a Yes whose save
    // fails; it decides which of the two endings is checked below.
    bool kept = false;
    for (size_t i = 0; i < c.answers.size(); ++i) {
        switch (c.answers[i]) {
        case Answer::No:
            user_.queueAnswer(ui::vbNo);
            break;
        case Answer::Yes:
            user_.queueAnswer(ui::vbYes);
            user_.queueFiles({savedFile(int(i) + 1)});
            break;
        case Answer::YesFailing:
            user_.queueAnswer(ui::vbYes);
            // The folder in this path is never created, so the file cannot be opened for writing.
            user_.queueFiles({files_.filePath(QStringLiteral("no-such-folder/list"))});
            kept = true;
            break;
        case Answer::Cancel:
            user_.queueAnswer(ui::vbCancel);
            kept = true;
            break;
        }
    }
    closeFrame(c.door);

    QStringList asked;
    for (const ui::ShownMessage& message : user_.messages()) {
        // Takes the document's title from between the first [ and the ] after it: "a [b] c" gives
        // "b". Messages of another kind, such as one about a failed save, are passed over.
        if (message.text.contains(QStringLiteral("has changed")))
            asked << message.text.section(u'[', 1).section(u']', 0, 0);
    }
    EXPECT_EQ(asked, titles.first(qsizetype(c.answers.size()))) << "asked in order, none after a Cancel";
    for (size_t i = 0; i < c.answers.size(); ++i) {
        // A file must exist for a Yes even when a later answer cancels the close: Yes, No, Cancel
        // leaves saved-1 and neither of the others.
        EXPECT_EQ(QFile::exists(savedFile(int(i) + 1)), c.answers[i] == Answer::Yes) << "document " << i + 1;
    }
    if (!kept) {
        EXPECT_FALSE(frame_->isVisible());
        EXPECT_TRUE(documents().isEmpty());
        return;
    }
    EXPECT_TRUE(frame_->isVisible());
    const QList<editorframe::EditorDocument*> after = documents();
    // Compares pointers, so the same documents must still be open in the same order; new ones with
    // equal contents would not pass.
    ASSERT_EQ(after, before) << "a document went although the close was cancelled";
    for (int n = 1; n <= c.documents; ++n) {
        editorframe::EditorDocument& document = *after[n - 1];
        EXPECT_TRUE(document.parentWidget()->isVisible()) << n;
        EXPECT_EQ(contents(document), changed[n - 1]) << n;
        // A saved document takes its file's path as title, although the close was cancelled later.
        // The size check comes first because documents past the last answer have none to read:
        // with No, Cancel and three documents, the third keeps its title.
        const bool saved = size_t(n) <= c.answers.size() && c.answers[size_t(n) - 1] == Answer::Yes;
        EXPECT_EQ(document.windowTitle(), saved ? savedFile(n) : titles[n - 1]) << n;
    }
}

using enum Answer;

// Four editors times nine cases make 36 tests, with names such as Cables_TwoCancelFirst.
INSTANTIATE_TEST_SUITE_P(Frames, CancelKeepsEveryDocument,
    testing::Combine(testing::Values(Editor::Brevik, Editor::Ostrane, Editor::Waveguide, Editor::Pellaro),
        testing::Values(CloseCase {"TwoNoThenCancel", 2, FrameDoor::Exit, {No, Cancel}},
            CloseCase {"TwoCancelFirst", 2, FrameDoor::CloseBox, {Cancel}},
            CloseCase {"ThreeYesNoCancel", 3, FrameDoor::Shutdown, {Yes, No, Cancel}},
            CloseCase {"ThreeNoCancelLastNotAsked", 3, FrameDoor::Exit, {No, Cancel}},
            CloseCase {"ThreeNoYesNoCloses", 3, FrameDoor::CloseBox, {No, Yes, No}},
            CloseCase {"ThreeFailedSaveKeepsAll", 3, FrameDoor::Exit, {No, YesFailing}},
            CloseCase {"FiveNoYesNoNoCancel", 5, FrameDoor::CloseBox, {No, Yes, No, No, Cancel}},
            CloseCase {"FiveYesYesCancel", 5, FrameDoor::Shutdown, {Yes, Yes, Cancel}},
            CloseCase {"FiveAllNoCloses", 5, FrameDoor::Shutdown, {No, No, No, No, No}})),
    [](const testing::TestParamInfo<std::tuple<Editor, CloseCase>>& info) {
        return std::string(editorName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

} // namespace cancelkeeps
