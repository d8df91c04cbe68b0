#include "PrintFixture.h"

#include <QPushButton>
#include <QTest>

#include <ProgramIdentityChecks.h>
#include <frmLimit.h>
#include <frmPrintDial.h>
#include <frmSmithVal.h>

namespace {

using DialogFrames = PrintTest;

// The print dialog has a fixed frame without minimise and maximise buttons, and is modal to the
// main window only: the Smith values box, a tool window, can be closed while it is open.
TEST_F(DialogFrames, PrintDialogIsFixedAndLeavesTheToolWindowsUsable)
{
    openSweep(1);
    QPointer<frmSmithVal> box = &frmSmithVal::load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    inPrintDialog([&](frmPrintDial& dialog) {
        testsupport::expectFixedFrame(dialog);
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        testsupport::clickThroughWindow(*box->cmdClose);
        EXPECT_TRUE(testsupport::waitFor([&] { return !box || !box->isVisible(); }));
        EXPECT_TRUE(dialog.isVisible());
    });
    delete box;
}

TEST_F(DialogFrames, LimitEditorIsFixed)
{
    frmLimit editor;
    editor.show();
    testsupport::expectFixedFrame(editor);
}

} // namespace
