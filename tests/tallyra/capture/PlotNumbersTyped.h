#pragma once

#include "StoredUiDriver.h"

#include <frmCapTrace.h>

namespace storedui {

// Once the plot-number dialog is shown, types plots into it and clicks OK; asked tells that it
// came. Should it not come, the watch ends with owner and answers no later dialog.
inline void typePlotNumbers(const QString& plots, bool& asked, QObject& owner)
{
    whenShown<frmCapTrace>(
        [plots, &asked](frmCapTrace& dialog) {
            asked = true;
            typeText(dialog.txtTraces, plots);
            click(dialog.cmdOK);
        },
        &owner);
}

} // namespace storedui
