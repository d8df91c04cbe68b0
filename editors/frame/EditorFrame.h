#pragma once

#include "DocumentSlots.h"
#include "EditorProfile.h"
#include "FileMenuEntries.h"
#include "SerialComm.h"
#include "TransferGuard.h"

#include <QMainWindow>

#include <CommControl.h>
#include <ProgramHelp.h>
#include <array>
#include <functional>

namespace grid {
class GridModel;
}

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class frmInProgress;

namespace editorframe {

class EditorDocument;
class frmAbout;

// The frame of a list editor: a multiple-document window with the File, Edit, View, Tools,
// Settings, Window and Help menus, the toolbar and the status bar, its placement kept in the
// editor's settings, the document slots and the recent-file list. The editor's profile gives
// its names and makes its documents.
class EditorFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorFrame(EditorProfile profile, QWidget* parent = nullptr);
    ~EditorFrame() override;

    const EditorProfile& profile() const { return profile_; }
    DocumentSlots& documentSlots() { return slots_; }
    qint16 commPort() const { return commPort_; }
    SerialComm& serial() { return serial_; }
    // -1 once a running transfer is to stop: the progress window's Abort and closing the frame
    // set it, the transfers look at it.
    qint16& Abort_Flag() { return abortFlag_; }
    // The transfers' progress window, on Abort_Flag.
    frmInProgress& progress();
    QMdiArea& area() { return *area_; }
    EditorDocument* activeDocument() const;

    // A toolbar button with the frame's picture of the key, named "btn" + key.
    void addToolbarButton(const QString& key, const QString& tip, const std::function<void()>& command);

    // Start-up: slot 1's document "Untitled 1", the recent files, the frame shown.
    void start();

    // The commands of the menus and the toolbar.
    void fileNew();
    void fileOpen();
    void fileClose();
    void fileSave();
    void fileSaveAs();
    void editCut();
    void editCopy();
    void editPaste();
    void toolsQuery();
    void toolsUpload();
    void showOptions();
    void showAbout();
    // The editor's help: its contents, its index at a partial key, or the page of a topic.
    void showHelp(const ui::HelpRequest& request);
    // F1 in the window or any of its children opens the page of the topic.
    void connectHelpKey(QWidget* window, qint32 topic);

    // Opens a list file into a document window; "Can't open file: " when it cannot be read, and
    // "Error loading" when it is not the editor's kind of list.
    void Open_List_File(const QString& path);
    // The name to save under, "" when the user cancelled.
    QString SaveAs_Dialog(const QString& name);
    void Update_Recent_Files(const QString& path);
    void Show_Recent_Files();

    // A document's close question; false keeps it open.
    bool allowClose(EditorDocument& document);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void restorePlacement();
    void savePlacement();
    // A document window in the slot, created or taken over, captioned and shown.
    EditorDocument* openSlot(int slot, const QString& caption);
    void markModified(EditorDocument& document);
    void documentClosed(EditorDocument& document);
    // Runs a block command on the active document's cells, with its grid disabled meanwhile.
    void onActiveGrid(const std::function<void(EditorDocument&, grid::GridModel&)>& command);
    bool saveDocument(EditorDocument& document, const QString& path);
    // Runs the document's transfer; a frame closed meanwhile closes once it has returned.
    void runTransfer(EditorDocument& document, void (EditorDocument::*transfer)());
    QString settingsApp() const { return profile_.programTitle; }

    EditorProfile profile_;
    DocumentSlots slots_;
    QMdiArea* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    filemenu::RecentEntries recentEntries_ {};
    frmAbout* about_ = nullptr;
    qint16 commPort_ = 1;
    qint16 untitledCount_ = 0;
    qint16 queryCount_ = 0;
    CommControl comm_;
    SerialComm serial_;
    qint16 abortFlag_ = 0;
    frmInProgress* progress_ = nullptr;
    TransferGuard guard_;
};

} // namespace editorframe
