#include "RecentFiles.h"

#include "OpenTraceFile.h"

#include <App_Main.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <frmMain.h>

namespace {

QString storedRecentFile(int number)
{
    return settings::GetSetting(keys::RecentFilesApp, keys::RecentFiles, keys::recentFileKey(number));
}

QAction* recentEntry(int entry)
{
    frmMain* main = App_Main::MainWindow();
    return main ? main->menus().mnuRecentFile.at(entry) : nullptr;
}

// The entry's path; its caption doubles every "&" so that the path shows as it is.
QString pathOf(const QAction* entry)
{
    return entry->data().toString();
}

} // namespace

namespace App_Main {

void Show_Recent_Files()
{
    if (storedRecentFile(1).isEmpty())
        return;
    const auto stored = settings::GetAllSettings(keys::RecentFilesApp, keys::RecentFiles);
    for (int k = 0; k < stored.size() && k < keys::RecentFileCount; ++k) {
        QAction* separator = recentEntry(0);
        QAction* entry = recentEntry(k + 1);
        if (!separator || !entry)
            return;
        separator->setVisible(true);
        const QString& path = stored.at(k).second;
        entry->setData(path);
        entry->setText(QString(path).replace(u'&', QLatin1StringView("&&")));
        entry->setVisible(true);
    }
}

void Push_Recent_File(const QString& path)
{
    for (int i = keys::RecentFileCount - 1; i >= 1; --i) {
        const QString moved = storedRecentFile(i);
        if (!moved.isEmpty())
            settings::SaveSetting(keys::RecentFilesApp, keys::RecentFiles, keys::recentFileKey(i + 1), moved);
    }
    settings::SaveSetting(keys::RecentFilesApp, keys::RecentFiles, keys::recentFileKey(1), path);
}

} // namespace App_Main

namespace File_IO {

bool Is_Recent_File(const QString& path)
{
    for (int entry = 1; entry < keys::RecentFileCount; ++entry) {
        const QAction* action = recentEntry(entry);
        if (action && pathOf(action) == path)
            return true;
    }
    return false;
}

void Update_Recent_Files(const QString& path)
{
    if (!Is_Recent_File(path))
        App_Main::Push_Recent_File(path);
    App_Main::Show_Recent_Files();
}

void Open_Recent_File(int entry)
{
    if (const QAction* action = recentEntry(entry))
        Open_Trace_File(pathOf(action), QString(), false);
    App_Main::Show_Recent_Files();
}

} // namespace File_IO
