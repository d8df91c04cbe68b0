#include "SmithWindowFixture.h"

#include <ProgramIdentityChecks.h>
#include <frmSmithVal.h>

namespace {

class DialogFrames : public SmithWindowTest
{
protected:
    void TearDown() override
    {
        if (frmSmithVal* box = frmSmithVal::loaded())
            delete box;
        SmithWindowTest::TearDown();
    }
};

// The values box is a fixed tool window of the main window: above that window only, so that a
// dialog the program opens later, and every other program, stays above it.
TEST_F(DialogFrames, SmithValuesBoxStaysAboveItsMainWindowOnly)
{
    frmSmithVal& box = frmSmithVal::load();
    box.show();
    EXPECT_EQ(box.windowType(), Qt::Tool);
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box.parentWidget(), App_Main::MainWindow());
    testsupport::expectFixedFrame(box);
    testsupport::saveScreenshot(box, QStringLiteral("smith-values-box.png"));
}

} // namespace
