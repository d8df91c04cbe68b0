#pragma once

#include <QMainWindow>

#include <ProgramHelp.h>

class QAction;
class QMdiArea;
class QMenu;

namespace harnel::windows {

class frmPlotData;

// The server's frame: the plot browsers as its child windows, File, Records and Help menus.
// Closing it closes every browser and ends the server.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT

public:
    MDIForm1();
    ~MDIForm1() override;

    QMdiArea* mdiArea() const { return area_; }
    // The browser the Records menu and File > Close work on; nullptr without one.
    frmPlotData* activeBrowser() const;
    // The server's help file, beside the program.
    const QString& Help_Path() const { return helpPath_; }
    // Points the frame at another help file.
    void setHelp_Path(const QString& path) { helpPath_ = path; }
    // The server's help: its contents, its index at a partial key, or the page of a topic.
    void showHelp(const ui::HelpRequest& request);
    // Puts the frame back to normal (not minimised or maximised), shown and raised.
    void showNormalAndRaise();

    QMenu* mnuFile;
    QAction* mnuFileClose;
    QAction* mnuFileExit;
    QMenu* mnuRecords;
    QAction* mnuRecordsFirst;
    QAction* mnuRecordsLast;
    QAction* mnuRecordsPrevious;
    QAction* mnuRecordsNext;
    QMenu* mnuHelp;
    QAction* mnuHelpContents;
    QAction* mnuHelpSearch;
    QAction* mnuHelpabout;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void mnuFileExit_Click();

    QMdiArea* area_;
    QString helpPath_;
    bool placed_ = false;
};

} // namespace harnel::windows
