#include "PellaroFixture.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    clickListRow(*document, document->GridList().cells().rows() - 1);
    clickCell(document->GridDetails(), 4, 1);
    clickCell(document->GridDetails(), 3, 1);
    ASSERT_TRUE(document->cmboModType().isVisible());
    save("pellaro-editing.png");
}
