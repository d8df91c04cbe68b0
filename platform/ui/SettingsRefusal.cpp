/*
 * Turns two settings failures into exclamation boxes: a file refused on reading, asked about once
 * per call, and files that could not be written, reported through a callback.
 */
#include "SettingsRefusal.h"

#include "MessageBox.h"
#include "SettingsStore.h"
#include "WriteOccasion.h"

namespace ui {

namespace {

void tellUnwritten(const QStringList& files)
{
    MsgBox(QStringLiteral("The settings could not be written to ") + files.join(QStringLiteral(", "))
            + QStringLiteral(".\r\nPlease check the folder and the free space on its disk."),
        vbExclamation);
}

} // namespace

void TellWhenSettingsAreRefused(const QString& app, const QString& title)
{
    const QString refused = settings::refusedFileReason(app);
    // An empty reason means that the file was not refused, so nothing is shown.
    if (!refused.isEmpty())
        MsgBox(QStringLiteral("The settings in ") + settings::settingsFilePath(app)
                + QStringLiteral(" are not used.\r\n") + refused,
            vbExclamation, title);
}

void TellWhenSettingsAreNotWritten()
{
    settings::setUnwrittenReport(&tellUnwritten);
}

} // namespace ui
