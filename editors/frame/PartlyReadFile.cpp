/*
 * Asks before a save that would drop list entries the window never showed. noteLoad remembers the
 * path of a file read in part, agreesToSave compares the target of a save with it, and noteSaved
 * forgets it after the overwrite. tellListCut only shows the notice and changes no state.
 */
#include "PartlyReadFile.h"

#include <QFileInfo>

#include <FilledRows.h>
#include <MessageBox.h>

namespace editorframe {

void tellListCut(int shown, const QString& entries, const QString& path)
{
    ui::MsgBox(QStringLiteral("Only the first %1 %2 of %3 are shown; saving keeps only these.")
                   .arg(QString::number(shown), entries, path),
        ui::vbInformation);
}

void PartlyReadFile::noteLoad(const QString& path, const QString& entries, int held, int shown)
{
    const bool cut = held > shown;
    // The empty path marks that nothing was left out: 200 held and 175 shown keeps the path, 175
    // and 175 clears it, so later saves go ahead unasked.
    path_ = cut ? path : QString();
    entries_ = entries;
    held_ = held;
    shown_ = shown;
}

bool PartlyReadFile::agreesToSave(const QString& path) const
{
    return !isThePartlyRead(path)
        || agreesToLeaveOut(
            QStringLiteral("%1 holds %2 %3, of which only the first %4 were opened: saving over "
                           "it leaves out the other %5.")
                .arg(path, QString::number(held_), entries_, QString::number(shown_),
                    QString::number(held_ - shown_)));
}

void PartlyReadFile::noteSaved(const QString& path)
{
    if (isThePartlyRead(path))
        path_.clear();
}

bool PartlyReadFile::isThePartlyRead(const QString& path) const
{
    // The same file however the path names it.
    return !path_.isEmpty() && (path == path_ || QFileInfo(path) == QFileInfo(path_));
}

} // namespace editorframe
