#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The cable and waveguide list files of the program folder, as the distance-to-fault dialog reads
// them; nothing here writes a list.
namespace dtflists {

// The file names of the four cable lists (1000, 2000, 2500, 6000 MHz) and the waveguide list.
QString cableListName(int coaxOption);
QString waveguideListName();
// The list's full path in the program folder.
QString listPath(const QString& fileName);

// The entry names of a list file in file order: every trimmed line "[...]" but "[File Information]"
// exactly; nullopt when the file does not exist.
std::optional<QStringList> readEntries(const QString& path);

// A value of an entry as a number: the decimal number its text starts with, read whole as every
// list reader reads a number key; 0 without one or without the key.
double entryValue(const QString& path, const QString& entry, const QString& key);

} // namespace dtflists
