#pragma once

#include "ListKind.h"
#include "SerialComm.h"

#include <QRect>
#include <QString>

#include <RecentFileList.h>
#include <functional>

class QMenu;

namespace editorframe {

class EditorDocument;
class EditorFrame;

// What makes one list editor of the frame: its names, files and texts, how it makes its
// document windows and what it adds to the menus.
struct EditorProfile
{
    // The application name of its settings and the title of its message boxes ("Brevik").
    QString programTitle;
    // The name of its program, desktop entry and icon ("brevik").
    QString desktopName;
    // The frame's caption ("Handheld Cable Editor").
    QString frameCaption;
    // The recent-file list, shared by editors that name the same store.
    recentfiles::Store recentFiles;
    // The editor's own list files; File Open refuses every other file.
    ListKind listKind;
    // The file dialogs' filter; the second pair is preselected.
    QString fileFilter;
    // Offered by Save As for an untitled document, and by the close question.
    QString saveAsName;
    QString closeSaveName;
    // The about box's product caption, and its version text when the editor has its own ("2.03").
    QString aboutProduct;
    QString aboutVersion;
    // The help file in the program folder.
    QString helpFileName;
    // The caption of the document a query makes, by the query's number.
    std::function<QString(int number)> queryCaption;
    // The Tools menu's transfer entries; their toolbar tips are the same texts without "&".
    QString uploadEntry = QStringLiteral("&Upload Cable List");
    QString queryEntry = QStringLiteral("&Query Cable List");
    // The frame's placement in twips before the editor's settings hold one.
    QRect defaultPlacement {1000, 1000, 6500, 6500};
    // Save As asks before it replaces a file.
    bool askBeforeReplace = false;
    // How the editor's serial link writes and reports.
    PortStyle portStyle;
    // Runs at start-up once the first document and the recent files are there, before the
    // frame shows.
    std::function<void()> onStart;
    // Runs before File New makes its document.
    std::function<void()> beforeFileNew;
    // Makes a document window; its load step (a platform question, say) runs here.
    std::function<EditorDocument*(EditorFrame& frame)> makeDocument;
    // True while a command makes a document window that is to ask its user nothing (File Open).
    std::function<void(bool quiet)> setQuietDocuments;
    // Entries of the editor's own after the File menu's Save As, and at the end of Tools.
    std::function<void(EditorFrame& frame, QMenu& file)> addFileEntries;
    std::function<void(EditorFrame& frame, QMenu& tools)> addToolsEntries;
    // Buttons of the editor's own at the end of the toolbar (EditorFrame::addToolbarButton).
    std::function<void(EditorFrame& frame)> addToolbarButtons;
};

} // namespace editorframe
