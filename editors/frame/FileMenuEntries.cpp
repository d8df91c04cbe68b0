/*
 * Creates recent-file entries blank and hidden, to be filled later, and refreshes the enabled
 * state of document commands as their menu opens.
 */
#include "FileMenuEntries.h"

namespace filemenu {

RecentEntries addRecentEntries(QMenu& file, QObject& receiver, const recentfiles::Store& store,
    const std::function<void(const QString&)>& open)
{
    RecentEntries entries {};
    entries[0] = file.addSeparator();
    // RecentEntries has EntryCount places after the separator, so store.entries must not exceed
    // EntryCount.
    for (int entry = 1; entry <= store.entries; ++entry) {
        QAction* recent = file.addAction(QString());
        recent->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(entry));
        // The path is read when the entry is chosen, not here, since the entry has no file yet.
        QObject::connect(
            recent, &QAction::triggered, &receiver, [open, recent] { open(recentfiles::pathOf(recent)); });
        entries[size_t(entry)] = recent;
    }
    for (QAction* recent : entries) {
        if (recent)
            recent->setVisible(false);
    }
    return entries;
}

void enableWhileDocumentOpen(QMenu& menu, QObject& receiver, const QList<QAction*>& entries,
    const std::function<bool()>& anyDocumentOpen)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &receiver, [entries, anyDocumentOpen] {
        const bool open = anyDocumentOpen();
        for (QAction* entry : entries)
            entry->setEnabled(open);
    });
}

} // namespace filemenu
