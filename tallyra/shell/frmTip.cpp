/*
 * Warns, before a file is saved, that older installations cannot open it. ShowFileVersionWarning
 * first checks whether the user has turned the warning off, then builds the dialog and runs it
 * only if isWanted() agrees. The constructor sets the fixed texts and has LoadTips add a random
 * line from a text file. Two settings are involved: the check box writes UseLatestver, while
 * warningWanted reads ShowTipsAtStartup.
 */
#include "frmTip.h"

#include "App_Main.h"
#include "ProgramInfo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <Codepage.h>
#include <Numbers.h>
#include <SettingDefaults.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <SettingsStore.h>
#include <ToolWindow.h>
#include <Twips.h>

namespace {

// Text that is not a 16-bit number falls back to the default, just as a missing entry does. Any
// number other than 0 means wanted.
bool warningWanted()
{
    const QString stored = settings::GetSetting(keys::ProgramFileApp, keys::Options, keys::ShowTipsAtStartup,
        QString::number(defaults::ShowTipsAtStartup));
    return text::toInt16(stored).value_or(defaults::ShowTipsAtStartup) != 0;
}

} // namespace

frmTip::frmTip(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Warning!"));
    setFixedSize(ui::twipsToPixels(5940), ui::twipsToPixels(5025));

    auto* pictureBox = new QWidget(this);
    pictureBox->setAutoFillBackground(true);
    QPalette white = pictureBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    pictureBox->setPalette(white);
    pictureBox->setGeometry(
        ui::twipsToPixels(120), ui::twipsToPixels(120), ui::twipsToPixels(5655), ui::twipsToPixels(3915));
    auto* lines = new QVBoxLayout(pictureBox);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    const auto addLabel = [&](const QString& name) {
        auto* label = new QLabel(pictureBox);
        label->setObjectName(name);
        label->setFont(font);
        label->setWordWrap(true);
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(blue);
        lines->addWidget(label);
        return label;
    };
    // Label is filled from index 1 to match the object names. The tip label is added after the
    // loop and so stands below the eight lines.
    for (int n = 1; n <= 8; ++n)
        Label[n] = addLabel(QStringLiteral("Label%1").arg(n));
    lblTipText = addLabel(QStringLiteral("lblTipText"));

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Don't show me this again."), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->move(ui::twipsToPixels(120), ui::twipsToPixels(4140));
    chkLoadTipsAtStartup->adjustSize();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(
        ui::twipsToPixels(4440), ui::twipsToPixels(4140), ui::twipsToPixels(1335), ui::twipsToPixels(375));
    cmdOK->setDefault(true);

    // Esc presses OK as Enter does: either way the caller goes on with the save.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The choice is saved at the click, so it holds however the dialog is closed. The setChecked
    // call below sends no clicked signal and therefore writes nothing.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this,
        [](bool checked) { programsettings::saveSettingInt(keys::UseLatestver, checked ? 1 : 0); });

    // Form load.
    wanted_ = warningWanted();
    chkLoadTipsAtStartup->setChecked(false);
    Label[1]->setText(
        QStringLiteral("The file you are saving now can only be opened by Tallyra V%1.%2 or later.")
            .arg(App_Main::VersionMajor)
            .arg(App_Main::VersionMinor));
    Label[2]->setText(QStringLiteral(
        "Any older installations of Tallyra will need to be updated before reading this file."));
    Label[3]->setText(QStringLiteral("To update to latest version go to"));
    Label[4]->setText(QStringLiteral("Tallyra"));
    Label[5]->setText(QStringLiteral("- Help Menu"));
    Label[6]->setText(QStringLiteral("- Velmora on the Web"));
    Label[7]->setText(QStringLiteral("- Software Update"));
    Label[8]->setText(
        QStringLiteral("This will take you to the web page where you can download the latest version."));
    // The result is not needed: without the file the tip label simply stays empty.
    LoadTips(App_Main::ProgramFolder() + QStringLiteral("/TIPOFDAY.TXT"));
}

// Returns -1 when the file was read, even if it was empty, and 0 when there is no name or the file
// cannot be opened. In the latter cases the earlier tips remain.
qint16 frmTip::LoadTips(const QString& sFile)
{
    if (sFile.isEmpty())
        return 0;
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray content = file.readAll();
    // Without this the final line end would give an extra, empty tip. "A\r\nB\r\n" becomes the two
    // tips "A" and "B", the carriage returns being removed in the loop.
    if (content.endsWith('\n'))
        content.chop(1);
    tips_.clear();
    if (!content.isEmpty()) {
        for (QByteArray line : content.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            tips_.append(text::fromCp1252(line));
        }
    }
    // generateDouble stays below 1, so the result lies between 1 and the number of tips. With 5
    // tips, 0.73 gives 3.65, cut to 3, and so tip 4. An empty list gives 1, which
    // DisplayCurrentTip guards against.
    currentTip_ = static_cast<int>(QRandomGenerator::global()->generateDouble() * tips_.size()) + 1;
    DisplayCurrentTip();
    return -1;
}

// currentTip_ counts from 1 and the list from 0, hence the subtraction.
void frmTip::DisplayCurrentTip()
{
    if (!tips_.isEmpty())
        lblTipText->setText(tips_.at(currentTip_ - 1));
}

namespace App_Main {

// Returns nothing, so the caller cannot tell whether the warning was shown or how it was closed.
// The setting is read first, which spares building the dialog and reading the tip file once the
// user has ticked the box.
void ShowFileVersionWarning(QWidget* owner)
{
    if (programsettings::getSettingInt16(keys::UseLatestver, defaults::UseLatestver) != 0)
        return;
    frmTip warning(owner);
    if (warning.isWanted())
        ui::ExecBesideToolWindows(warning);
}

} // namespace App_Main
