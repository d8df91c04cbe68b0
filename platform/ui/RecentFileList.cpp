/*
 * Keeps a most-recent-first list of paths under numbered keys in the settings store and mirrors it
 * into menu entries. An update checks the menu, not the store, for the path, pushes it if it isn't
 * listed, then shows the stored list.
 */
#include "RecentFileList.h"

#include "SettingsStore.h"
#include "WriteOccasion.h"

#include <QAction>

namespace recentfiles {

QString key(int number)
{
    return QLatin1StringView("RecentFile") + QString::number(number);
}

void push(const Store& store, const QString& path)
{
    // The list moves key by key: one file, told of once.
    settings::WriteOccasion occasion;
    // Runs from the high end down so that no path is overwritten before it has moved: with 5
    // entries, 4 goes to 5, then 3 to 4, down to 1 to 2.
    for (int i = store.entries - 1; i >= 1; --i) {
        const QString moved = settings::GetSetting(store.app, store.section, key(i));
        if (!moved.isEmpty())
            settings::SaveSetting(store.app, store.section, key(i + 1), moved);
    }
    settings::SaveSetting(store.app, store.section, key(1), path);
}

void show(const Store& store, const MenuEntry& entry)
{
    if (settings::GetSetting(store.app, store.section, key(1)).isEmpty())
        return;
    const auto stored = settings::GetAllSettings(store.app, store.section);
    for (int k = 0; k < stored.size() && k < store.entries; ++k) {
        QAction* separator = entry(0);
        QAction* shown = entry(k + 1);
        if (!separator || !shown)
            return;
        separator->setVisible(true);
        const QString& path = stored.at(k).second;
        shown->setData(path);
        // Qt takes a single & in a caption as a shortcut mark, so the data keeps the plain path
        // for comparing.
        shown->setText(QString(path).replace(u'&', QLatin1StringView("&&")));
        shown->setVisible(true);
    }
}

bool isListed(const MenuEntry& entry, const QString& path)
{
    // Stops before entry 5: in a full list of five, push moves entry 4 over it, so that path rises
    // without a duplicate.
    for (int number = 1; number < EntryCount; ++number) {
        const QAction* action = entry(number);
        if (action && pathOf(action) == path)
            return true;
    }
    return false;
}

void update(const Store& store, const MenuEntry& entry, const QString& path)
{
    if (!isListed(entry, path))
        push(store, path);
    show(store, entry);
}

QString pathOf(const QAction* entry)
{
    return entry->data().toString();
}

} // namespace recentfiles
