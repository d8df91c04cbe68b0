#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

// The splash screen of start-up: shown top-most without taking the focus for two seconds, or
// until Esc or a click on the main window closes it. Splash_Showing is -1 while it is open.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    QLabel* lblAppName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblWarning = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs once, however the splash goes.
    void Form_Unload();

    QTimer Timer2;
    bool unloaded_ = false;
};

namespace App_Main {

// Shows the splash screen and lets it paint.
void ShowSplash();
// Closes the splash screen when it is open.
void CloseSplash();
// The open splash screen, nullptr when none is open.
frmSplash* Splash();

} // namespace App_Main
