#pragma once

#include "SignalTable.h"
#include "UnitLink.h"

#include <QMainWindow>

#include <DocumentSlots.h>
#include <FileMenuEntries.h>
#include <ProgramHelp.h>
#include <TransferGuard.h>
#include <array>

class frmInProgress;
class QLabel;
class QListWidget;
class QMdiArea;
class QTimer;
class QToolBar;

namespace pellaro {

class frmDocument;

// Pellaro's main window: the document windows, the menus and toolbar that run the table
// commands on the active one, the warnings pane at the bottom and the two-panel status bar.
// It keeps the document slots, the recent files, the port choice and its own placement.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static const QString Title;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up: "Untitled 1" in slot 1, the recent files, the window shown.
    void start();

    editorframe::DocumentSlots& documentSlots() { return slots_; }
    SignalShared& shared() { return shared_; }
    QMdiArea& area() { return *area_; }
    frmDocument* activeDocument() const;
    qint16 commPort() const { return Comm_Port_; }
    UnitLink& link() { return link_; }
    // The transfer that runs, with the documents it works on.
    const editorframe::TransferGuard& transferGuard() const { return guard_; }
    qint16& Abort_Flag() { return Abort_Flag_; }
    // The transfer's progress dialog, made when first asked for.
    frmInProgress& InProgress();
    qint16 Upload_Append() const { return Upload_Append_; }
    qint16 Replace_Matching() const { return Replace_Matching_; }
    QString baudRate() const { return Baud_Rate_; }

    QListWidget& lstWarnings() { return *lstWarnings_; }
    QLabel& lblSplitter() { return *lblSplitter_; }
    QWidget& WarningHolder() { return *WarningHolder_; }
    QString statusPanel(int panel) const;
    void setStatusPanel(int panel, const QString& text);

    // Shows a warnings text in the pane and selects item index (-1 keeps the selection).
    void Warnings(const QString& sWarnings, int index);

    // The commands of the menus and the toolbar.
    void New_Document();
    void Open_Dialog();
    void fileClose();
    void fileSave();
    void fileSaveAs();
    void loadDefaultTable();
    void editCut();
    void editCopy();
    void editPaste();
    void editNewStandard();
    void showHelp(const ui::HelpRequest& request);
    void fileReport();
    void filePrint();
    void fileProperties();
    void helpAbout();
    void fileExit();
    // Tools > Download and Tools > Upload, one transfer at a time.
    void toolsQuery();
    void toolsUpload();
    // The unit's table into a new "Untitled(Query)" window; that window when the table arrived
    // whole and the user did not abort, else nullptr (a failed download removes its window).
    frmDocument* Download();
    // Overwrites the unit's table with the active document's, or appends the document's to the
    // unit's table, as the upload options say.
    void Upload();

    // Merges the user's table into the active (downloaded) document's, which takes the result.
    void Merge_Tables(frmDocument& user_doc);

    void Open_List_File(const QString& path);
    // The path to save under, "" when cancelled; kind ".sig" for a table, another for a report.
    QString SaveAs_Dialog(const QString& name, const QString& kind);
    void Update_Recent_Files(const QString& path);
    void Show_Recent_Files();

    // A document's close question; false keeps it open.
    bool allowClose(frmDocument& document);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildOptionsMenu();
    void buildToolsMenu();
    void buildToolbar();
    void buildWarningsPane();
    void buildStatusBar();
    void restorePlacement();
    void saveSettings();
    void layOutWarnings();
    void dragSplitter(QPoint drop);
    void warningClicked();
    frmDocument* openSlot(int slot, const QString& caption);
    bool saveDocument(frmDocument& document, const QString& path);
    void onDocument(void (frmDocument::*command)());

    editorframe::DocumentSlots slots_;
    SignalShared shared_;
    QMdiArea* area_;
    QToolBar* toolbar_ = nullptr;
    QWidget* WarningHolder_ = nullptr;
    QLabel* lblSplitter_ = nullptr;
    QListWidget* lstWarnings_ = nullptr;
    std::array<QLabel*, 2> panels_ {};
    QTimer* ResizeTimer_;
    filemenu::RecentEntries recentEntries_ {};
    bool Warnings_Busy_ = false;
    qint16 Untitled_Count_ = 0;
    qint16 Query_Count_ = 0;
    qint16 Comm_Port_ = 1;
    QString Baud_Rate_;
    qint16 Abort_Flag_ = 0;
    qint16 Upload_Append_ = 0;
    qint16 Replace_Matching_ = -1;
    frmInProgress* InProgress_ = nullptr;
    UnitLink link_;
    editorframe::TransferGuard guard_;
};

} // namespace pellaro
