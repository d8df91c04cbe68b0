/*
 * Saves pictures of the main window and of its details grid to the artifacts folder, checking a
 * few cells and widgets on the way. Each test begins with the factory table open in a window of
 * fixed placement, which SetUp stores before start() reads it. save() waits for the warnings pane
 * to settle before it grabs the window.
 */
#include "PellaroFixture.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <GridView.h>

class PellaroScreenshotTest : public PellaroFixture
{
protected:
    void SetUp() override
    {
        placeMainWindow();
        start();
        triggerMenu("menuFileDefault");
        ASSERT_NE(active(), nullptr);
    }

    void save(const char* name)
    {
        // The pane lays its list out at its next tick.
        ASSERT_TRUE(testsupport::waitFor(
            [this] { return main->lstWarnings().width() == main->WarningHolder().width(); }));
        ASSERT_TRUE(main->grab().save(QDir(testsupport::artifactsDir()).filePath(QLatin1String(name))));
    }
};

TEST_F(PellaroScreenshotTest, TheFactoryTableInTheMainWindow)
{
    pellaro::frmDocument* document = active();
    EXPECT_EQ(document->windowTitle(), "Factory Default (Read-Only)");
    EXPECT_GT(document->GridList().cells().rows(), 3);
    save("pellaro-main.png");
}

TEST_F(PellaroScreenshotTest, TheModulationChooserOverItsCell)
{
    pellaro::frmDocument* document = active();
    // A new standard has no channel step, spacing or bandwidth: the check lists it.
    triggerMenu("menuEditNewPellaro");
    // The new standard is the last row of the list, and its details must be current before their
    // cells are clicked.
    clickListRow(*document, document->GridList().cells().rows() - 1);
    clickCell(document->GridDetails(), 4, 1);
    clickCell(document->GridDetails(), 3, 1);
    ASSERT_TRUE(document->cmboModType().isVisible());
    save("pellaro-editing.png");
}

TEST_F(PellaroScreenshotTest, TheDetailsShowEveryDecimalOfTheirFrequencies)
{
    // 4294.967295 MHz is 4294967295 Hz, the largest value four bytes hold; the other values need
    // up to seven decimals.
    pellaro::SignalStandardEntry wide = pellarotest::record(QStringLiteral("WIDE"), 0, 4294.967295);
    wide.DownlinkFreq = 1930.0000001;
    wide.Bandwidth = 0.0000009;
    wide.Spacing = 0.200001;
    pellaro::frmDocument* document = documentWith({wide});
    EXPECT_EQ(document->GridDetails().cells().textMatrix(4, 1), "4294.967295");
    EXPECT_EQ(document->GridDetails().cells().textMatrix(8, 1), "0.0000009");
    save("pellaro-long-decimals.png");
    grid::GridView& details = document->GridDetails();
    // Scrolled to its right end, the grid shows the tail of values wider than the column.
    details.horizontalScrollBar()->setValue(details.horizontalScrollBar()->maximum());
    ASSERT_TRUE(
        details.grab().save(QDir(testsupport::artifactsDir()).filePath("pellaro-long-decimals-values.png")));
}
