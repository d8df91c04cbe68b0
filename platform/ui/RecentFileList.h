#pragma once

#include <QString>

#include <functional>

class QAction;

// A recent-file list kept in the settings store under "RecentFile1" (the most recent) to
// "RecentFile5" (or to the last of a shorter list) of an application's section, and shown at the
// end of a File menu whose entry 0 is a separator and entries 1 to 5 hold the paths. Programs
// that name the same application and section share one list.
namespace recentfiles {

// The entries of a list, unless its store names fewer.
inline constexpr int EntryCount = 5;

struct Store
{
    QString app;
    QString section;
    // "RecentFile1" .. "RecentFile" + entries, and as many menu entries.
    int entries = EntryCount;
};

// The menu entry 0..5 of a program's File menu; nullptr when the menu is gone.
using MenuEntry = std::function<QAction*(int entry)>;

// "RecentFile1" .. "RecentFile5".
QString key(int number);

// Puts the path at the top of the stored list; the last entry drops out.
void push(const Store& store, const QString& path);
// Shows the stored entries in the menu when "RecentFile1" holds one, at most the store's
// entries; entries are only ever made visible.
void show(const Store& store, const MenuEntry& entry);
// True when the path is exactly (letter case counts) the path of menu entry 1, 2, 3 or 4.
bool isListed(const MenuEntry& entry, const QString& path);
// Pushes the path unless it is listed, then shows the list.
void update(const Store& store, const MenuEntry& entry, const QString& path);
// The path of a menu entry; its caption doubles every "&" so that the path shows as it is.
QString pathOf(const QAction* entry);

} // namespace recentfiles
