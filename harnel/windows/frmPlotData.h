#pragma once

#include "PlotLists.h"
#include "RecordNavigator.h"

#include <QMdiSubWindow>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace harnel {
class KVDatabase;
}

namespace harnel::windows {

// The browser's modes.
enum PlotDataMode : qint16
{
    MODE_STATIC = 0,
    MODE_EDIT = 1,
    MODE_QUERY = 2,
};

// The plot browser of one database: its plots with their sessions, one record at a time, to
// browse, hand over to the main program, edit, search and delete. It is loaded when it is made
// and keeps its database object alive until it unloads.
class frmPlotData : public QMdiSubWindow
{
    Q_OBJECT

public:
    frmPlotData(std::shared_ptr<KVDatabase> parentDB, const QString& caption);
    ~frmPlotData() override;

    const std::shared_ptr<KVDatabase>& ParentDB() const { return parentDB_; }
    qint16 Mode() const { return mode_; }
    void setMode(qint16 iMode) { mode_ = iMode; }
    const PlotList& SQL() const { return sql_; }
    void setSQL(PlotList newSQL) { sql_ = std::move(newSQL); }
    qint32 SavedPosition() const { return savedPosition_; }
    void setSavedPosition(qint32 position) { savedPosition_ = position; }

    void ModeStatic();
    void ModeEdit();
    void ModeQuery();
    // Places a button at one of the five button positions.
    static void MoveButton(QPushButton* button, qint16 position);

    bool BuildQuery();
    void LoadAllPlots();
    void ShowLastSession();
    void LastRecord();
    void DeletePlot();

    // The moves of the frame's Records menu and the Alt-arrow keys: Previous and Next stop at the
    // ends. Without a record they do nothing.
    enum class RecordMove
    {
        First,
        Last,
        Previous,
        Next
    };
    void moveRecord(RecordMove move);

    // The help topic given to a button.
    static int helpTopic(const QPushButton* button);

    QGroupBox* fraPlots;
    QLabel* lblPlotNumber;
    QLineEdit* txtPlotID;
    QLabel* lblPlotCaption;
    QLineEdit* txtPlotCaption;
    QLabel* lblSite;
    QComboBox* cboSite;
    QLabel* lblSector;
    QComboBox* cboSector;
    QLabel* lblFeed;
    QComboBox* cboFeed;
    QGroupBox* fraTxRx;
    QCheckBox* chkTX;
    QCheckBox* chkRX;
    QCheckBox* chkBaseline;
    QLabel* lblPlotDescription;
    QTextEdit* txtPlotDescription;
    QGroupBox* fraSession;
    QLabel* lblCaptureNumber;
    QLineEdit* txtCaptureID;
    QLabel* lblOperator;
    QComboBox* cboOperator;
    QLabel* lblDateTime;
    QLineEdit* txtDateTime;
    QLabel* lblSessionDescription;
    QPlainTextEdit* txtSessionDescription;
    datacontrol::RecordNavigator* dtaPlots;
    QLineEdit* txtInfoBar;
    QLabel* lblMain;
    QLabel* lblSub;
    QPushButton* cmdDisplayAll;
    QPushButton* cmdDisplay;
    QPushButton* cmdEdit;
    QPushButton* cmdFind;
    QPushButton* cmdDone;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindColumns();
    void connectEvents();

    void cmdDisplay_Click();
    void cmdDisplayAll_Click();
    void cmdEdit_Click();
    void cmdFind_Click();
    void cmdDone_Click();
    void cmdCancel_Click();
    void dtaPlots_Reposition();
    void txtPlotDescription_Change();
    bool Form_KeyDown(QKeyEvent* key);
    bool Form_KeyPress(QObject* watched, QKeyEvent* key);
    void showInfoFor(QObject* watched);

    void UpdateCombos();
    void UpdateCombo(QComboBox* combo, const QString& table);
    void selectExactly(QComboBox* combo, const QString& column);
    void setRecordsMenu(bool on);
    void enterListMode(datacontrol::RecordSetKind kind);
    bool hasCurrentRecord() const;
    // The database handle: the open file of the database object.
    QSqlDatabase database() const;
    SearchValues searchValues() const;

    std::shared_ptr<KVDatabase> parentDB_;
    qint16 mode_ = 0;
    PlotList sql_;
    qint32 savedPosition_ = 0;
    struct TakenKey
    {
        const QEvent* event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const TakenKey&) const = default;
    };
    TakenKey keyTaken_;
};

} // namespace harnel::windows
