/*
 * Opens the built help file from the frame's menu and with F1 on a browser button, and checks
 * which page the viewer shows. Viewers are looked up by help path, so the fixture sets that path
 * first and closes the viewer by it at the end.
 */
#include "MDIForm1.h"
#include "WindowsTestBase.h"
#include "frmPlotData.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <HelpViewer.h>
#include <HelpWindow.h>
#include <ProgramHelp.h>

namespace {

// Gives the full address of a page, in the form in which the viewer reports it.
QString page(const char* file)
{
    return QStringLiteral("qthelp://suite.tallyra.harnel/doc/") + QLatin1String(file);
}

// The server's windows with its help file built beside the programs.
class HarnelHelpViewer : public HarnelWindowsTest
{
protected:
    void SetUp() override
    {
        addSession({{QStringLiteral("a")}, {QStringLiteral("b")}});
        frame().setHelp_Path(QDir(QStringLiteral(TALLYRA_BIN_DIR)).filePath(QStringLiteral("kvdb32.hlp")));
    }
    // The viewer is found by path and not held by the fixture, so it would otherwise stay open for
    // the next test.
    void TearDown() override { testsupport::closeHelp(frame().Help_Path()); }

    ui::HelpViewer* viewer() const { return ui::ShownHelp(frame().Help_Path()); }
    QString shownPage() const { return testsupport::shownHelpPage(frame().Help_Path()); }
};

TEST_F(HarnelHelpViewer, ContentsShowsTheServersContentsPage)
{
    frame().mnuHelpContents->trigger();
    EXPECT_EQ(shownPage(), page("index.html"));
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Trace Database Help"));
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(HarnelHelpViewer, F1OnABrowserButtonShowsThePageOfItsMode)
{
    harnel::windows::frmPlotData* browser = showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    // The frame must be active before the button can hold the focus when F1 is pressed.
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    browser->cmdFind->setFocus();
    QTest::keyClick(browser->cmdFind, Qt::Key_F1);
    // Find has not been clicked, so the browser is still in static mode and that mode decides the
    // page.
    EXPECT_EQ(shownPage(), page("106.html"));
}

} // namespace
