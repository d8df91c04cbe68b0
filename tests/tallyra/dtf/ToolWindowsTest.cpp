#include "DtfFixture.h"

#include <QPushButton>
#include <QTest>

#include <frmDTFParam.h>
#include <frmMeasCalc.h>

namespace {

using DialogFrames = DtfTest;

// The distance-to-fault dialog is modal to the main window only: the calculator, a tool window
// of the program, can still be closed while the dialog is open.
TEST_F(DialogFrames, TheCalculatorClosesWhileTheDtfDialogIsOpen)
{
    openSweep();
    main_->menus().mnuToolsMCalc->trigger();
    QPointer<frmMeasCalc> calculator = frmMeasCalc::current();
    ASSERT_NE(calculator, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calculator));
    EXPECT_FALSE(calculator->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    runDialog([&](frmDTFParam& dialog) {
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        testsupport::clickThroughWindow(*calculator->cmdCancel);
        EXPECT_TRUE(testsupport::waitFor([&] { return !calculator || !calculator->isVisible(); }))
            << "a click on the calculator while the dialog is open reaches it";
        EXPECT_TRUE(dialog.isVisible());
    });
}

} // namespace
