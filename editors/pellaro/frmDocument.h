#pragma once

#include "SignalTable.h"
#include "UnitLink.h"

#include <EditorDocument.h>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace grid {
class GridView;
}

namespace pellaro {

class frmMain;

// One table in its window: the list of standards on the left, the fields of the selected one
// to its right and its sub-bands below them, each edited in place through one floating editor
// at a time (the entry box, with its spinner for the sub-band count, or one of two choosers).
// Edits reach the table when a cell is left.
class frmDocument : public editorframe::EditorDocument
{
    Q_OBJECT

public:
    // The texts of the display-mode chooser: bit 7 clear, bit 7 set.
    static const QString ModeStandard;
    static const QString ModeNetwork;

    explicit frmDocument(frmMain& main);

    SignalTable& table() { return table_; }
    const QString& Warnings_Text() const { return Warnings_Text_; }
    quint16 SS_Header_Word() const { return SS_Header_Word_; }

    bool SaveSignalStandards(const QString& path);
    bool LoadSigStandards(const QString& path);
    bool save(const QString& path) override { return SaveSignalStandards(path); }
    bool load(const QString& path) override { return LoadSigStandards(path); }
    // A new table has no rows to lay out: its window shows the empty list as built.
    void layOutNewDocument() override { }
    grid::GridView& grid() override { return *GridList_; }

    grid::GridView& GridList() { return *GridList_; }
    grid::GridView& GridDetails() { return *GridDetails_; }
    grid::GridView& GridBands() { return *GridBands_; }
    QLineEdit& txtEntry() { return *txtEntry_; }
    QComboBox& cmboModType() { return *cmboModType_; }
    QComboBox& cmboSelected() { return *cmboSelected_; }
    // The spinner's two buttons.
    QToolButton& spinUp() { return *spinUp_; }
    QToolButton& spinDown() { return *spinDown_; }

    void FindSSEntry(const QString& sSSName);
    SignalRecords GetTable() const { return table_.GetTable(); }
    void SetTable(const SignalRecords& exchange);

    void Fill_List_Grid();
    void Show_Details();
    void Check_Table();

    // The properties box's text: the file's details and the record counts.
    QString TableProperties() const;
    // Prints the table on the current printer; a failure is told in a "Printer Error" box.
    void PrintSigs();
    // Writes the table as an HTML report; false, told in a "Report" box, when it was not written.
    bool SigReport(const QString& ReportName);

    // One conversation with the unit: the download reads its table into this window, the upload
    // sends this window's table, which is checked whole before anything goes out.
    TransferOutcome Proc_Query(bool download);

    void CopyCut(bool cut);
    void Paste();
    void InsertBlank();

    // The window became the active one: the pane shows its warnings.
    void activated();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EntryKind
    {
        Text,
        Whole,
        Decimal
    };

    void setUpGrids();
    int listWidth() const;
    void connectGrids();
    int standardIndex(int listRow) const;
    void markModified() { emit edited(); }
    // Makes a list row current without committing the cells it leaves.
    void selectListRow(int row);
    void markSelectedStandard();

    // The number cells of record k's details and of the sub-band rows the bands grid has, in the
    // user's form.
    void showNumbers(int k);
    void Edit_Detail_Cell(int key);
    void Edit_Band_Cell(bool readOnly);
    void placeChooser(QComboBox& chooser, int row);
    void Show_State(int state);
    int Get_State() const;
    void Commit_Edits(int listRow);
    void Subband_Step(int step);
    void Copy_Selection();
    void Delete_Selection();

    // -1 read, 101 the block did not arrive within 30000 ms (the table untouched), 0 error.
    qint16 Query_SignalStandards();
    // The block after 4E, a byte at a time; false when the port failed.
    bool UploadSignalStandards(const QByteArray& block);
    // Names longer than the record's field, asked about before the port opens: false for No.
    bool namesAgreed() const;

    bool entryKeyPress(QKeyEvent& key);
    void echoEntry();
    void closeEntry();
    void closeChooser(QComboBox& chooser, int row);

    frmMain& main_;
    SignalTable table_;
    bool Suppress_Commit_ = false;
    QString Warnings_Text_;
    quint16 SS_Header_Word_ = 100;

    grid::GridView* GridList_;
    grid::GridView* GridDetails_;
    grid::GridView* GridBands_;
    QLineEdit* txtEntry_;
    QComboBox* cmboModType_;
    QComboBox* cmboSelected_;
    QToolButton* spinUp_;
    QToolButton* spinDown_;

    grid::GridView* Active_Grid_;
    EntryKind Entry_Kind_ = EntryKind::Text;
    int Entry_Max_Length_ = 24;
    QString Entry_Saved_Text_;
    // The cell of Active_Grid the entry box edits.
    int entryRow_ = 0;
    int entryCol_ = 0;
    bool entrySpinner_ = false;
};

} // namespace pellaro
