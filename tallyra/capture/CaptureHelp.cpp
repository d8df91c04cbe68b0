/*
 * Ties a capture dialog's help key to the capture topic.
 */
#include "CaptureHelp.h"

#include <HelpFile.h>
#include <ProgramHelp.h>

namespace capturehelp {

void connectHelpKey(QWidget* dialog)
{
    ui::ConnectHelpKey(dialog, [] { HelpFile::show(Topic); });
}

} // namespace capturehelp
