#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace editorframe {
class EditorFrame;
}
namespace ui {
class ScriptedUi;
}

namespace editortests {

// Writes the list to each path and opens it with the frame's File > Open as a user picks it, one
// path after the other.
void openEach(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QStringList& paths, const QByteArray& list);

// The paths the File menu shows among its recent files, top first.
QStringList recentFilesShown(const editorframe::EditorFrame& frame);

// The keys the settings store holds in the application's "Recent Files" section.
QStringList recentFileKeys(const QString& app);

// Opens five lists named name.arg(1 .. 5) one after the other, as openEach does, and expects the
// File menu to show the last four, most recent first, and the application's "Recent Files" to
// hold "RecentFile1" to "RecentFile4" only.
void expectFourOfFiveOpened(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& name,
    const QByteArray& list, const QString& app);

} // namespace editortests
