/*
 * Presses F1 in the antenna editor and compares the help page shown with the expected one, first
 * inside the modal factor dialog and then on the document's grid. The fixture builds the frame
 * itself instead of calling start(), since the profile must carry the help file's full path.
 */
#include "OstraneFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <HelpWindow.h>
#include <OstraneProfile.h>
#include <frmAntennaFactor.h>

namespace {

// The antenna editor with its help file built beside the programs.
class OstraneHelpViewer : public OstraneFrame
{
protected:
    void SetUp() override
    {
        editorframe::EditorProfile profile = ostrane::ostraneProfile();
        helpFile_ = QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(profile.helpFileName);
        profile.helpFileName = helpFile_;
        frame = std::make_unique<editorframe::EditorFrame>(profile);
        frame->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        // The help is closed while the frame still stands; the base class then leaves the editor.
        testsupport::closeHelp(helpFile_);
        OstraneFrame::TearDown();
    }

    QString helpFile_;
};

TEST_F(OstraneHelpViewer, F1InTheAntennaListAndInEditFactorsShowsTheDocumentPage)
{
    const QString documentPage = QStringLiteral("qthelp://suite.tallyra.ostrane/doc/3.html");
    QString shownInDialog;
    // Set up before the click below, which returns only once the dialog has been rejected.
    whenModal<ostrane::frmAntennaFactor>([&](ostrane::frmAntennaFactor& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        shownInDialog = testsupport::shownHelpPage(helpFile_);
        // With the help closed here, the second F1 has to bring the page up itself and cannot pass
        // on what the dialog left open.
        testsupport::closeHelp(helpFile_);
        dialog.reject();
    });
    QTest::mouseClick(active()->findChild<QPushButton*>(QStringLiteral("CmdEditAntenna")), Qt::LeftButton);
    EXPECT_EQ(shownInDialog, documentPage);

    QTest::keyClick(active()->findChild<QWidget*>(QStringLiteral("Grid")), Qt::Key_F1);
    EXPECT_EQ(testsupport::shownHelpPage(helpFile_), documentPage);
    EXPECT_TRUE(user.messages().isEmpty());
}

} // namespace
