/*
 * Shows one fixed message in an information box with a single OK button.
 */
#include "KindNotShownYet.h"

#include "ProgramInfo.h"

#include <MessageBox.h>

namespace App_Main {

void Say_Kind_Not_Shown_Yet()
{
    ui::MsgBox(QStringLiteral("This trace kind cannot be shown yet."), ui::vbOKOnly | ui::vbInformation,
        ProgramTitle);
}

} // namespace App_Main
