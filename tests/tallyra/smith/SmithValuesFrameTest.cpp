#include "SmithWindowFixture.h"

#include <QPushButton>
#include <QTest>

#include <ProgramIdentityChecks.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <TestSupport.h>
#include <frmSmithVal.h>
#include <frmTip.h>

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

// The values box is a fixed tool window that never stays on top: a dialog the program opens
// after it comes above it, and the user can close it while the "Warning!" box, modal to the main
// window, is open.
TEST_F(DialogFrames, SmithValuesBoxIsNoTopMostWindowAndClosesWhileTheWarningIsOpen)
{
    QPointer<frmSmithVal> box = &frmSmithVal::load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->parentWidget(), App_Main::MainWindow()) << "above its own main window";
    testsupport::expectFixedFrame(*box);
    testsupport::saveScreenshot(*box, QStringLiteral("smith-values-box.png"));

    programsettings::saveSettingInt(keys::UseLatestver, 0);
    EXPECT_TRUE(testsupport::whileModalShown([] { App_Main::ShowFileVersionWarning(App_Main::MainWindow()); },
        [&](QWidget& warning) {
            EXPECT_EQ(warning.windowTitle(), QStringLiteral("Warning!"));
            testsupport::clickThroughWindow(*box->cmdClose);
            EXPECT_TRUE(testsupport::waitFor([&] { return !box || !box->isVisible(); }));
            EXPECT_TRUE(warning.isVisible());
        }));
}

} // namespace
