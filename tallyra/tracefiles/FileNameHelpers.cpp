/*
 * Splits paths at the last "/" or "\" and keeps the last-used folder in the settings. The
 * splitting functions share folderLength, so folder and title always add up to the whole path;
 * only Get_File_Title also writes the setting.
 */
#include "FileNameHelpers.h"

#include <App_Main.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <algorithm>

namespace File_IO {

namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

// The length of the folder part, 0 when the path names no folder.
qsizetype folderLength(const QString& path)
{
    const qsizetype separator = lastSeparator(path);
    if (separator < 0 || (separator == 0 && path.at(0) == u'\\'))
        return 0;
    return separator + 1;
}

} // namespace

QString Get_File_Title(const QString& path)
{
    const qsizetype folder = folderLength(path);
    if (folder > 0)
        RememberLastFolder(path.left(folder));
    return path.mid(folder);
}

QString Strip_Extension(const QString& name)
{
    // With no separator the bound is 0. In "/d/.cfg" the dot at 3 directly follows the separator
    // at 2, so the name stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot <= lastSeparator(name) + 1)
        return name;
    return name.left(dot);
}

QString Folder_Of(const QString& path)
{
    return path.left(folderLength(path));
}

QString fileTitleOf(const QString& path)
{
    return path.mid(folderLength(path));
}

QString LastOpenFolder()
{
    return settings::GetSetting(
        keys::AppTitle, keys::Settings, keys::LastOpenFileDir, App_Main::ProgramFolder() + u'/');
}

void RememberLastFolder(const QString& folder)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, folder);
}

} // namespace File_IO
