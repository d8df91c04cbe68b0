/*
 * Opens the cable editor's help from the keyboard and the menu and checks which page or pane the
 * viewer ends up on. The fixture puts the full path of a built help file into the profile before
 * it makes the frame, and the tests look the viewer up by that same path, so helpFile_ ties
 * set-up, checks and clean-up together.
 */
#include "BrevikFixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <BrevikProfile.h>
#include <HelpViewer.h>
#include <HelpWindow.h>
#include <ProgramHelp.h>
#include <frmOptions.h>

namespace {

QString page(const char* file)
{
    return QStringLiteral("qthelp://suite.tallyra.brevik/doc/") + QLatin1String(file);
}

// The cable editor with its help file built beside the programs.
class BrevikHelpViewer : public BrevikFrame
{
protected:
    void SetUp() override
    {
        BrevikFrame::SetUp();
        editorframe::EditorProfile profile = brevik::brevikProfile();
        helpFile_ = QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(profile.helpFileName);
        profile.helpFileName = helpFile_;
        frame = std::make_unique<editorframe::EditorFrame>(profile);
        frame->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        testsupport::closeHelp(helpFile_);
        BrevikFrame::TearDown();
    }

    ui::HelpViewer* viewer() const { return ui::ShownHelp(helpFile_); }
    QString shownPage() const { return testsupport::shownHelpPage(helpFile_); }

    QString helpFile_;
};

TEST_F(BrevikHelpViewer, F1InTheOptionsDialogShowsItsPage)
{
    QString shown;
    // Queued before the menu command because the modal dialog holds that call until it is closed.
    // The lambda runs inside the dialog's event loop, and its reject() lets triggerMenu return.
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<editorframe::frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        QTest::keyClick(options, Qt::Key_F1);
        // Read while the viewer is still up, since the next line closes it.
        shown = shownPage();
        testsupport::closeHelp(helpFile_);
        options->reject();
    });
    triggerMenu("mnuViewOptions");
    EXPECT_EQ(shown, page("8.html"));
}

TEST_F(BrevikHelpViewer, F1InACableListShowsTheDocumentPage)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QWidget* grid = active()->findChild<QWidget*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F1);
    EXPECT_EQ(shownPage(), page("3.html"));
    EXPECT_TRUE(user.messages().isEmpty());
    testsupport::keepHelpPicture(helpFile_, "brevik-help-cable-list-window.png");
}

TEST_F(BrevikHelpViewer, SearchForHelpOnShowsTheIndex)
{
    triggerMenu("mnuHelpSearch");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Brevik Help"));
    // Positions count from 0, so 1 is the second pane.
    EXPECT_EQ(viewer()->navigation()->currentIndex(), 1);
}

} // namespace
