#pragma once

#include "MainMenus.h"
#include "MainToolbars.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

#include <map>
#include <memory>

class QDragEnterEvent;
class TraceWindow;
class frmInProgress;
struct StopDoor;

// The multiple-document main window: menus, the two toolbars, the status bar and the client
// area that holds the trace windows. Its close asks the running operation and every trace
// window, and its unload saves the placement and toolbar settings and ends the program.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Placement, toolbars and mouse function from the settings; runs once, before the first show.
    void MDIForm_Load();

    MainMenus& menus() { return menus_; }
    MainToolbars& toolbars() { return *toolbars_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    QStatusBar* sbStatusBar() const { return statusBar(); }

    // The active child window when it is a trace window, else nullptr.
    TraceWindow* ActiveForm() const;
    // Puts a trace window into the client area and shows it.
    void showChild(TraceWindow* window);

    // The limit-and-markers toolbar and the main toolbar's trace buttons off, for no window.
    void disable_all_toolbar2_buttons();

    // All menus but Help off (and their items' shortcuts with them), and on again.
    void disable_pulldown_menus();
    void enable_pulldown_menus();

    // True once the unload has ended the program.
    bool hasEnded() const { return ended_; }

signals:
    // The unload has saved what it saves and hidden every window: the program is to end.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void childActivated(QMdiSubWindow* child);
    bool MDIForm_QueryUnload();
    // The close's stop request to a running operation, through the progress dialog's hold.
    StopDoor closeDoor(frmInProgress* progress);
    void MDIForm_Unload();
    // Asks every child window whether it may close, then closes them all; false, with every
    // window kept, when one of them stays.
    bool closeEveryChild();
    void savePlacementAndToolbars();
    void endProgram();

    void connectMenus();
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuView_Click();
    void mnuCapture_Click();
    void mnuTools_Click();
    void mnuWindow_Click();
    // The item states of the five rule-driven menus, as their drop-downs compute them.
    void applyFileRules();
    void applyEditRules();
    void applyViewRules();
    void applyCaptureRules();
    void applyToolsRules();
    bool isMenuShortcut(const QKeyEvent* key) const;
    // A chart dragged into the empty client area shows that it cannot be dropped there.
    void MDIForm_DragOver(const QDragEnterEvent& event);

    void mnuFileClose_Click();
    void mnuEditUndoPlotOverlay_Click();
    void mnuEditCopy_Click();

    MainMenus menus_;
    std::unique_ptr<MainToolbars> toolbars_;
    QMdiArea* mdiArea_;
    std::map<QMenu*, QActionGroup*> menuGroups_;
    // The entries of the Window menu that list the open child windows.
    QList<QAction*> windowList_;
    bool ended_ = false;
};
