#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class frmNewPESmith;

// "Smith Chart Values": one point of a Smith window's own trace as frequency, rho and phase, r
// and x, return loss and VSWR. One dialog for the whole program, top-most without taking the
// focus; it follows the Smith window whose point was shown last and closes with that window.
class frmSmithVal : public QDialog
{
    Q_OBJECT

public:
    // The dialog, loaded and shown when it is not.
    static frmSmithVal& load();
    // The dialog while it is loaded (Close and Esc unload it).
    static frmSmithVal* loaded();
    // Closes the dialog when it follows the Smith window of the tag.
    static void closeIfFollowing(int tag);

    // Shows point array_pt (from 0, clamped into the trace) of the window's own trace and
    // follows that window.
    void ShowSmithValues(frmNewPESmith& window, qint16 array_pt);
    qint16 get_current_smith_tag() const { return current_smith_tag_; }

    QLabel* LbDataPt = nullptr;
    // The up/down control bound to LbDataPt: its two arrows.
    QToolButton* UpDown2Up = nullptr;
    QToolButton* UpDown2Down = nullptr;
    QLineEdit* txtFreq = nullptr;
    QLabel* txtFUnit = nullptr;
    QLabel* txtRho = nullptr;
    QLabel* txtPhase = nullptr;
    QLabel* txtR = nullptr;
    QLabel* txtX = nullptr;
    QLabel* txtRL = nullptr;
    QLabel* txtSWR = nullptr;
    QPushButton* SmithCmOK = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmSmithVal(QWidget* owner);
    void ShowValues(qint16 point, double freq, double rho, double phase, const QString& unit);
    // The followed window made active, or nullptr when its slot is free.
    frmNewPESmith* activateFollowed();
    void showPointOf(frmNewPESmith& window, qint16 point);
    void stepUpDown(int direction);
    void LbDataPt_Change(const QString& text);
    void SmithCmOK_Click();

    qint16 current_smith_tag_ = 0;
    int upDownMin_ = 1;
    int upDownMax_ = 1;
    int upDownStep_ = 1;
    int upDownValue_ = 1;
};
