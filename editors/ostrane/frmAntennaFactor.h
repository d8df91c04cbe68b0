#pragma once

#include "AntennaTable.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace grid {
class GridView;
}

namespace ostrane {

// The Edit Factors dialog: one antenna of Public_Antenna_Header, its name, description and
// the grid of its 60 points. Frequencies and gains are typed; each point's factor follows from
// them, and a point without a gain shows the gain its factor gives. Only OK writes back.
class frmAntennaFactor : public QDialog
{
    Q_OBJECT

public:
    // Edits antenna in_num of Public_Antenna_Header modally; returns once the dialog closed.
    static void show_edit_antenna(int in_num, QWidget* owner);

    frmAntennaFactor(int in_num, QWidget* owner);

    void Load_Antenna(int n);
    // The first row from 1 whose frequency cell is empty; 61 when there is none.
    int Count_Filled_Rows() const;
    bool Edits_Made() const { return editsMade_; }
    grid::GridView& grid() { return *grid_; }

    void sortPoints();
    void copyBlock();
    void cutBlock();
    void pasteBlock();
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void keyPressEdit(int row, int col, int& keyAscii);
    // The edit of a cell of the row has ended: the frequency and gain are checked and the factor
    // follows from them.
    void afterEdit(int row, int col);
    // The row's frequency cell holds a number not above 0.
    bool frequencyRefused(int row) const;
    // " Invalid Data", the cell then made current.
    void refuseCell(int row, int col);
    static void tellInvalidData();
    // The cell's number, if it holds one: "" is none.
    std::optional<double> cellNumber(int row, int col) const;
    // The texts of a row's frequency, gain and factor cells.
    QStringList pointTexts(int row) const;
    // A point changed from its texts before: the gain from a factor changed without its gain,
    // the factor from a frequency or gain changed without the factor.
    void tiePoint(int row, const QStringList& before);
    void leave();

    int editAntennaNumber_;
    // Each row's texts as Load_Antenna showed them: a point whose cells still read so keeps the
    // values it came with, not their rounded texts.
    std::array<QStringList, PointCount + 1> loadedTexts_;
    bool editsMade_ = false;
    bool leaving_ = false;
    int baseColWidth_;
    QMenuBar* menu_;
    QLabel* numberCaption_;
    QLabel* number_;
    QLabel* nameCaption_;
    QLineEdit* name_;
    QLabel* descriptionCaption_;
    QPlainTextEdit* description_;
    QPushButton* sort_;
    QPushButton* copy_;
    QPushButton* cut_;
    QPushButton* paste_;
    QPushButton* ok_;
    QPushButton* cancel_;
    grid::GridView* grid_;
};

} // namespace ostrane
