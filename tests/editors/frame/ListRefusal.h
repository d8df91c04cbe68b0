#pragma once

#include <QByteArray>
#include <QString>

namespace editorframe {
class EditorFrame;
}
namespace ui {
class ScriptedUi;
}

namespace editortests {

// Writes the bytes to the path, opens it with the frame's File > Open as a user picks it, and
// expects what a refused file gets: the one message, no new window and no recent-file entry.
void expectOpenRefused(editorframe::EditorFrame& frame, ui::ScriptedUi& user, const QString& path,
    const QByteArray& content, const QString& message);

} // namespace editortests
