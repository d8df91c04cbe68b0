#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrane {

// The Measurement Calculator: at one frequency, an antenna factor into a gain or a gain into a
// factor. It reads and writes only its own boxes; unreadable input computes nothing and says
// nothing.
class frmMeasCalc : public QDialog
{
    Q_OBJECT

public:
    // Shows the owner's one calculator, made and centred the first time, raised after.
    static frmMeasCalc& showFor(QWidget* owner);

    explicit frmMeasCalc(QWidget* owner);

    void calculate();
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Calculate's steps; entering the factor box derives a gain only from a factor there, and
    // keeps the focus where it is.
    void compute(bool enteringFactor);
    void showModeText();

    QLabel* lblCalcMain_;
    QLabel* lblRL_;
    QLabel* lblVSWR_;
    QLabel* lblReflCoeff_;
    QLineEdit* txtFREQ_;
    QLineEdit* txtGain_;
    QLineEdit* txtfactor_;
    QPushButton* cmdOK_;
    QPushButton* cmdClear_;
    QPushButton* cmdCancel_;
};

} // namespace ostrane
