#include "SettingsRefusal.h"

#include "MessageBox.h"
#include "SettingsStore.h"

namespace ui {

void TellWhenSettingsAreRefused(const QString& app, const QString& title)
{
    const QString refused = settings::refusedFileReason(app);
    if (!refused.isEmpty())
        MsgBox(QStringLiteral("The settings in ") + settings::settingsFilePath(app)
                + QStringLiteral(" are not used.\r\n") + refused,
            vbExclamation, title);
}

} // namespace ui
