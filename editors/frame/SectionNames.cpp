/*
 * Finds names that would clash as sections of one list file, by looking each row's name up under
 * its sectionNameKey in a hash that also holds the header's name.
 */
#include "SectionNames.h"

#include <IniLine.h>
#include <MessageBox.h>

namespace editorframe {

QString sectionNameKey(const QString& name)
{
    return ini::singleLine(name).trimmed().toCaseFolded();
}

SectionNames::SectionNames(const QString& header)
    : header_(header)
{
    // Row 0 stands for the header, so the rows given to claim must count from 1.
    rowOfName_.insert(sectionNameKey(header), 0);
}

std::optional<QString> SectionNames::claim(int row, const QString& name, const QString& column)
{
    const QString key = sectionNameKey(name);
    const auto earlier = rowOfName_.constFind(key);
    if (earlier == rowOfName_.constEnd()) {
        // Only the first holder of a name is stored, so a third row with it is also told of the
        // first.
        rowOfName_.insert(key, row);
        return std::nullopt;
    }
    if (*earlier == 0)
        return QStringLiteral("Row %1, %2: \"%3\" is the name of the file's header.")
            .arg(row)
            .arg(column, header_);
    return QStringLiteral("Row %1, %2: the same name as row %3.").arg(row).arg(column).arg(*earlier);
}

void refuseSave(const QString& path, const QString& reason)
{
    ui::MsgBox(QStringLiteral("Error saving ") + path + QStringLiteral("\r\n") + reason, ui::vbCritical);
}

} // namespace editorframe
