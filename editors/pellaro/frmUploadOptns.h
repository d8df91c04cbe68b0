#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pellaro {

// Asks before an upload what becomes of the table the unit holds: overwritten, or the
// document's table appended to it, the user's or the unit's version of a standard both hold
// surviving. Upload leaves Abort_Flag 0 with the two choices, Cancel (or Esc) leaves it -1.
class frmUploadOptns : public QDialog
{
    Q_OBJECT

public:
    frmUploadOptns(qint16& abortFlag, qint16& uploadAppend, qint16& replaceMatching, QWidget* owner);

    QRadioButton& optnReplace() { return *optnReplace_; }
    QRadioButton& optnAppend() { return *optnAppend_; }
    QCheckBox& chkReplace() { return *chkReplace_; }
    QPushButton& bttnUpload() { return *bttnUpload_; }
    QPushButton& bttnCancel() { return *bttnCancel_; }

protected:
    void reject() override;

private:
    void fitToFont(QWidget& shape1, QWidget& shape2);

    qint16& abortFlag_;
    qint16& uploadAppend_;
    qint16& replaceMatching_;
    QLabel* label_;
    QRadioButton* optnReplace_;
    QRadioButton* optnAppend_;
    QCheckBox* chkReplace_;
    QPushButton* bttnCancel_;
    QPushButton* bttnUpload_;
};

} // namespace pellaro
