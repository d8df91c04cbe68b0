#include "PrintFixture.h"

#include <ProgramIdentityChecks.h>
#include <frmLimit.h>
#include <frmPrintDial.h>

namespace {

using DialogFrames = PrintTest;

// The print dialog and the segmented limit-line editor have fixed frames without minimise and
// maximise buttons.
TEST_F(DialogFrames, PrintDialogAndLimitEditorAreFixed)
{
    openSweep(1);
    inPrintDialog([](frmPrintDial& dialog) { testsupport::expectFixedFrame(dialog); });
    frmLimit editor;
    editor.show();
    testsupport::expectFixedFrame(editor);
}

} // namespace
