#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

// The save-changes box: "&Yes", "&No", "No to &All" and "&Cancel" store their SaveChoice in
// Msgbox_Result and hide the box, which stays for the next use. The caller sets the caption.
class Msgboxfrm : public QDialog
{
    Q_OBJECT

public:
    explicit Msgboxfrm(QWidget* parent = nullptr);

    QLabel* lblMsgbox = nullptr;
    QLabel* lblMsgbox1 = nullptr;
    QPushButton* CmdVbYes = nullptr;
    QPushButton* CmdVbNo = nullptr;
    QPushButton* CmdNoToAll = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Shows the box modally; returns the answer, also left in Msgbox_Result.
    int exec() override;
    // Esc and the title-bar close answer Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void answer(int choice);

    bool answered_ = false;
};

namespace App_Main {

// The program's one save-changes box, made on first use.
Msgboxfrm& SaveChangesBox();

} // namespace App_Main
