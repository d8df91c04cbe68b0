#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The "Measurement Calculator": one of return loss, VSWR, reflection coefficient and transmitted
// power typed in gives the other three; a physical length and a propagation velocity give the
// electrical length. Modeless and single: a second showing raises the open window.
class frmMeasCalc : public QWidget
{
    Q_OBJECT

public:
    // Shows the one window, made when none is open, with the owner as its parent.
    static frmMeasCalc* showSingle(QWidget* owner);
    // The open window, nullptr when none is.
    static frmMeasCalc* current();

    void ShowResults(double returnLoss, double vswr, double rho, double transmitted);

    QLabel* LblCalcMain = nullptr;
    QLabel* lblRL = nullptr;
    QLineEdit* txtRL = nullptr;
    QLabel* lblVSWR = nullptr;
    QLineEdit* txtVSWR = nullptr;
    QLabel* lblReflCoeff = nullptr;
    QLineEdit* txtReflCoeff = nullptr;
    QLabel* lblTransmitted = nullptr;
    QLineEdit* txtTransmitted = nullptr;
    QLineEdit* txtPhyLength = nullptr;
    QLineEdit* txtPropVel = nullptr;
    QLineEdit* txtElecLength = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmMeasCalc(QWidget* owner);
    void buildControls();
    void cmdOK_Click();
    void cmdClear_Click();
    void resetMessage();
    std::array<QLineEdit*, 4> valueBoxes() const { return {txtRL, txtVSWR, txtReflCoeff, txtTransmitted}; }

    // The box typed into last, whose value OK keeps: 1 return loss, 2 VSWR, 3 reflection
    // coefficient, 4 transmitted power.
    qint16 knownValue_ = 1;
};
