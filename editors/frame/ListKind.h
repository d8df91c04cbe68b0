#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace grid {
class GridModel;
}

namespace editorframe {

// What tells one editor's list files from the others': the type its header "File Information"
// names ("COAX"; empty for a list whose header names none) and the keys its entries hold.
struct ListKind
{
    QString fileType;
    QStringList entryKeys;
    // The list with its article, as the refusal names it ("a cable list").
    QString name;
};

// Whether the bytes are a list of the kind: the header names the kind's type (any letter case),
// or names no type and an entry holds one of the kind's keys.
bool holdsListOf(const QByteArray& bytes, const ListKind& kind);

// "Error loading " + the path, a line break and why: the file is not a list of the kind.
void refuseOtherKind(const QString& path, const ListKind& kind);

// The list's rows 1 to listRows whose name cell holds more than blanks: the entries it holds.
int namedRows(const grid::GridModel& cells, int nameColumn, int listRows);

} // namespace editorframe
