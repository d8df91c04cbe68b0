#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

#include <RecentFileList.h>
#include <array>
#include <functional>

// The builders of the list editors' menus: the frame's and the signal-standard editor's main
// window build their File menus alike from them.
namespace filemenu {

// The separator (entry 0) and the recent-file entries 1 to 5 of a File menu; a shorter list
// leaves the last ones null.
using RecentEntries = std::array<QAction*, recentfiles::EntryCount + 1>;

// A command under its object name; choosing it runs command on receiver.
template<typename Receiver, typename Command>
QAction* addCommand(QMenu& menu, Receiver* receiver, const QString& name, const QString& caption,
    Command command, const QKeySequence& shortcut = {})
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, receiver, command);
    return action;
}

// The recent-file entries of the store's list, hidden until the list shows them; choosing one
// calls open with its path.
RecentEntries addRecentEntries(QMenu& file, QObject& receiver, const recentfiles::Store& store,
    const std::function<void(const QString&)>& open);

// Each time the menu opens, the entries are enabled while anyDocumentOpen() says so.
void enableWhileDocumentOpen(QMenu& menu, QObject& receiver, const QList<QAction*>& entries,
    const std::function<bool()>& anyDocumentOpen);

} // namespace filemenu
