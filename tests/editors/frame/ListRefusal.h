#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;
namespace editorframe {
class EditorFrame;
}
namespace ui {
class ScriptedUi;
}

namespace editortests {

// Writes the bytes to the path, opens it with the frame's File > Open as a user picks it, and
// expects what a refused file gets: the one message, no new window, and the top recent-file entry.
void expectOpenRefused(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path,
    const QByteArray& content, const QString& message);

// Opens a name that does not exist with the frame's File > Open, as a user types it, and expects
// the one "Can't open file: " message titled as the program, no new window, and the name at the
// top of the recent files.
void expectMissingNameRecorded(
    editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path, const QString& title);

// Opens the file at path by the road (the commands a user gives) and expects it refused before
// it is read: the one message, no new window, far fewer bytes read than the file holds, and the
// file (its size and time of change) and its folder as they were.
void expectRefusedUnread(QWidget& frame, ui::ScriptedUi& user, const QString& path,
    const std::function<void()>& road, const QString& message);

// The message of a list refused for its size, where the list's kind is at most mostMegabytes.
QString tooLargeMessage(const QString& path, int megabytes, int mostMegabytes);

} // namespace editortests
