#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>

// The file-version warning shown before a trace is saved: the file needs this version of the
// program or a later one. Its check box stops it for good ("UseLatestver"); it also shows one
// line of the tip file when the program folder has one.
class frmTip : public QDialog
{
    Q_OBJECT

public:
    explicit frmTip(QWidget* parent = nullptr);

    // -1 when tips were read from the file, else 0.
    qint16 LoadTips(const QString& sFile);
    void DisplayCurrentTip();

    // False when "Show Tips at Startup" says the warning is not to be shown at all.
    bool isWanted() const { return wanted_; }

    std::array<QLabel*, 9> Label {}; // Label1 .. Label8 at 1..8
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    QStringList tips_;
    int currentTip_ = 0;
    bool wanted_ = true;
};

namespace App_Main {

// Shows the warning modally unless "UseLatestver" is set; the caller then saves.
void ShowFileVersionWarning(QWidget* owner);

} // namespace App_Main
