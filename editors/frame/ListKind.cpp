/*
 * Tells whether a file suits one editor and gives the user the reason when it does not. The
 * header's type decides where it can; otherwise the keys of the entries do.
 */
#include "ListKind.h"

#include <FileSizeLimit.h>
#include <GridModel.h>
#include <IniFile.h>
#include <MessageBox.h>

namespace editorframe {

namespace {

const QString Header = QStringLiteral("File Information");

} // namespace

bool holdsListOf(const QByteArray& bytes, const ListKind& kind)
{
    const ini::IniFile list = ini::IniFile::fromBytes(bytes);
    const QString type = list.value(Header, u"FileType").value_or(QString()).trimmed();
    // With the fileType COAX, a header of coax is accepted at once and another type is refused,
    // while a missing type leaves it to the keys. With an empty fileType, a header that names a
    // type is refused.
    if (!type.isEmpty() || kind.fileType.isEmpty()) {
        if (type.compare(kind.fileType, Qt::CaseInsensitive) != 0)
            return false;
        if (!type.isEmpty())
            return true;
    }
    for (const QString& entry : ini::listEntryNames(bytes)) {
        // The header section is no entry, so a matching key in it must not count.
        if (entry.compare(Header, Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& key : kind.entryKeys) {
            if (list.value(entry.trimmed(), key))
                return true;
        }
    }
    return false;
}

void refuseOtherKind(const QString& path, const ListKind& kind)
{
    ui::MsgBox(QStringLiteral("Error loading ") + path + QStringLiteral("\r\nThe file is not ") + kind.name
            + QLatin1Char('.'),
        ui::vbCritical);
}

bool refuseTooLarge(const QString& path, qint64 mostBytes)
{
    const QString reason = files::tooLargeReason(path, mostBytes);
    if (reason.isEmpty())
        return false;
    ui::MsgBox(QStringLiteral("Error loading ") + path + QStringLiteral("\r\n") + reason, ui::vbCritical);
    return true;
}

int namedRows(const grid::GridModel& cells, int nameColumn, int listRows)
{
    int named = 0;
    // Counting starts below row 0, and a listRows beyond the grid stops at the grid's last row.
    for (int r = 1; r <= listRows && r < cells.rows(); ++r) {
        if (!cells.textMatrix(r, nameColumn).trimmed().isEmpty())
            ++named;
    }
    return named;
}

} // namespace editorframe
