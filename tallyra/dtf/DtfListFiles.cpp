/*
 * Locates the list files in the program folder and reads their entry names and values, keeping no
 * state between calls.
 */
#include "DtfListFiles.h"

#include <QDir>
#include <QFile>

#include <APIDeclares.h>
#include <App_Main.h>
#include <IniFile.h>
#include <Numbers.h>

namespace dtflists {

QString cableListName(int coaxOption)
{
    static const char* const names[]
        = {"cables1000Mhz.lst", "cables2000Mhz.lst", "cables2500Mhz.lst", "cables6000Mhz.lst"};
    // The option is the array index, so it must be 0 to 3.
    return QString::fromLatin1(names[coaxOption]);
}

QString waveguideListName()
{
    return QStringLiteral("wvguides.lst");
}

QString listPath(const QString& fileName)
{
    return QDir(App_Main::ProgramFolder()).filePath(fileName);
}

std::optional<QStringList> readEntries(const QString& path)
{
    if (APIDeclares::File_Exists(path) == 0)
        return std::nullopt;
    QFile file(path);
    // An existing file that cannot be opened gives an empty list, so the caller still counts it as
    // found.
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return ini::listEntryNames(file.readAll());
}

double entryValue(const QString& path, const QString& entry, const QString& key)
{
    return text::val(ini::IniFile::load(path).numberValue(entry, key));
}

} // namespace dtflists
