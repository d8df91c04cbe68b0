#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The about box: title, version, the maker's lines and, after four Shift+Ctrl+Alt clicks on
// the artwork or the credits, a scrolling list of credits.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* LblSWTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblCopyright = nullptr;
    QPushButton* OK = nullptr;
    QWidget* PictCredit = nullptr;
    QLabel* lblCredit1 = nullptr;
    QTimer credit_timer;

    qint16 clickCount() const { return clicks_; }
    // True once the box was closed for good (OK, Esc on the box, title-bar close); Esc with the
    // focus on OK only hides it.
    bool isUnloaded() const { return unloaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creditRelease(Qt::KeyboardModifiers modifiers);
    void showCredits();
    void scrollCredits();
    void unload();

    qint16 clicks_ = 0;
    bool unloaded_ = false;
};

namespace App_Main {

// Shows the about box modally; a box that was only hidden comes back as it was.
void ShowAbout(QWidget* owner);
// The loaded about box, nullptr when none is loaded.
frmAbout* AboutBox();

} // namespace App_Main
