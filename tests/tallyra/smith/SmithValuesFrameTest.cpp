#include "SmithWindowFixture.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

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

// The values box is a fixed tool window that never stays on top: a dialog the program opens
// after it comes above it, and a dialog modal to the main window leaves it usable, so that the
// user can close it meanwhile.
TEST_F(DialogFrames, SmithValuesBoxIsNoTopMostWindowAndClosesWhileADialogIsOpen)
{
    QPointer<frmSmithVal> box = &frmSmithVal::load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->parentWidget(), App_Main::MainWindow()) << "above its own main window";
    testsupport::expectFixedFrame(*box);
    testsupport::saveScreenshot(*box, QStringLiteral("smith-values-box.png"));

    QDialog dialog(App_Main::MainWindow());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(box->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitFor([&] { return !box || !box->isVisible(); }));
}

} // namespace
