/*
 * Binds the shared recent-file functions to this program's settings store and its menu entries.
 * Pushing needs only the store and the listed test only the menu, while showing and updating use
 * both.
 */
#include "RecentFiles.h"

#include "OpenTraceFile.h"

#include <App_Main.h>
#include <RecentFileList.h>
#include <SettingKeys.h>
#include <WriteOccasion.h>
#include <frmMain.h>

namespace tracerecent {

const recentfiles::Store Store {keys::RecentFilesApp, keys::RecentFiles};

QAction* recentEntry(int entry)
{
    frmMain* main = App_Main::MainWindow();
    // Without a main window there is no entry, and callers get null.
    return main ? main->menus().mnuRecentFile.at(entry) : nullptr;
}

} // namespace tracerecent

namespace App_Main {

void Show_Recent_Files()
{
    recentfiles::show(tracerecent::Store, tracerecent::recentEntry);
}

void Push_Recent_File(const QString& path)
{
    recentfiles::push(tracerecent::Store, path);
}

} // namespace App_Main

namespace File_IO {

bool Is_Recent_File(const QString& path)
{
    return recentfiles::isListed(tracerecent::recentEntry, path);
}

void Update_Recent_Files(const QString& path)
{
    recentfiles::update(tracerecent::Store, tracerecent::recentEntry, path);
}

void Open_Recent_File(int entry)
{
    settings::WriteOccasion command;
    // The empty title is never used, because the folder is not to be remembered.
    if (const QAction* action = tracerecent::recentEntry(entry))
        Open_Trace_File(recentfiles::pathOf(action), QString(), false);
    // Runs even when there was no entry to open.
    App_Main::Show_Recent_Files();
}

} // namespace File_IO
