/*
 * Checks that F1 and the help button of the distance-to-fault dialog open the same help page. The
 * fixture points HelpFile at the built help file and opens a sweep before the dialog is run.
 */
#include "DtfFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <HelpFile.h>
#include <HelpWindow.h>

namespace {

// The distance-to-fault dialog with the program's help file built beside the programs.
class DtfHelpViewer : public DtfTest
{
protected:
    void SetUp() override
    {
        DtfTest::SetUp();
        HelpFile::setPath(QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("kvtl32.hlp")));
        openSweep();
    }
    void TearDown() override
    {
        // The path is static and outlives the fixture, so it is cleared for later tests.
        HelpFile::setPath(QString());
        DtfTest::TearDown();
    }

    static QString shownPage() { return testsupport::shownHelpPage(HelpFile::path()); }
};

TEST_F(DtfHelpViewer, F1AndTheHelpButtonShowTheDistanceToFaultPage)
{
    const QString dtfPage = QStringLiteral("qthelp://suite.tallyra.tallyra/doc/34.html");
    runDialog([&](frmDTFParam& d) {
        QTest::keyClick(&d, Qt::Key_F1);
        ASSERT_EQ(shownPage(), dtfPage);
        testsupport::keepHelpPicture(HelpFile::path(), "help-dtf.png");
        // Closed here so that the second check cannot pass on the page F1 left open.
        testsupport::closeHelp(HelpFile::path());
        QTest::mouseClick(d.CmdHelp, Qt::LeftButton);
        EXPECT_EQ(shownPage(), dtfPage);
        testsupport::closeHelp(HelpFile::path());
    });
    EXPECT_TRUE(ui_.messages().isEmpty());
}

} // namespace
