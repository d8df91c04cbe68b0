#pragma once

#include <QDialog>

#include <array>

class NumericKeyFilter;
class QLineEdit;
class QPushButton;

// "Segmented Limit Line Edit": the five upper and five lower segments of the limit line of
// element 0 of the public header store. OK checks every row and neighbouring pair and stores
// all ten rows and the limit state only when all pass; Cancel stores nothing.
class frmLimit : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Rows = 10;
    static constexpr int UpperRows = 5;

    explicit frmLimit(QWidget* parent = nullptr);

    // Enables the row's four boxes while its toggle is on; a disabled box keeps its text.
    void EnableSegmentRow(qint16 Index);

    std::array<QPushButton*, Rows> SegmentCheckBox {};
    std::array<QLineEdit*, Rows> txt_Start_Freq {};
    std::array<QLineEdit*, Rows> txt_Start_Amp {};
    std::array<QLineEdit*, Rows> txt_Stop_Freq {};
    std::array<QLineEdit*, Rows> txt_Stop_Amp {};
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void CmdOK_Click();
    std::array<QLineEdit*, 4> rowBoxes(int row) const;

    NumericKeyFilter* numericKeys_ = nullptr;
};
