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
    // No list of the kind is larger: a larger file is refused before it is read.
    qint64 mostBytes = 0;
};

// Whether the bytes are a list of the kind: the header names the kind's type (any letter case),
// or names no type and an entry holds one of the kind's keys.
bool holdsListOf(const QByteArray& bytes, const ListKind& kind);

// "Error loading " + the path, a line break and why: the file is not a list of the kind.
void refuseOtherKind(const QString& path, const ListKind& kind);

// When the file is larger than mostBytes: "Error loading " + the path, a line break and its size
// against the limit, and true. Told from the file's size alone, so that an oversized file costs
// no time or memory to read.
bool refuseTooLarge(const QString& path, qint64 mostBytes);

// The list's rows 1 to listRows whose name cell holds more than blanks: the entries it holds.
int namedRows(const grid::GridModel& cells, int nameColumn, int listRows);

} // namespace editorframe
