/*
 * Lets the user pick one of six COM ports and writes the choice back through a reference to the
 * caller's port number, which must outlive the dialog. The constructor checks the button of the
 * current port. Cancel leaves the stored setting alone; accept copies the checked button to the
 * number and then saves it.
 */
#include "frmOptions.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <SettingsStore.h>
#include <Twips.h>

namespace editorframe {

frmOptions::frmOptions(qint16& commPort, const QString& settingsApp, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , commPort_(commPort)
    , settingsApp_(settingsApp)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* group = new QGroupBox(QStringLiteral("Communication Port"), this);
    auto* grid = new QGridLayout(group);
    for (int n = 1; n <= 6; ++n) {
        auto* port = new QRadioButton(QStringLiteral("Com %1").arg(n), group);
        port->setObjectName(QStringLiteral("optCom%1").arg(n));
        // Fills the grid by columns of three: Com 1 to 3 on the left, Com 4 at row 0 of column 1.
        grid->addWidget(port, (n - 1) % 3, (n - 1) / 3);
        ports_[n - 1] = port;
    }
    // Keeps the index below within 0 to 5. This already changes the caller's number, so a 9
    // becomes 1 even if the dialog is then cancelled.
    if (commPort_ < 1 || commPort_ > 6)
        commPort_ = 1;
    ports_[commPort_ - 1]->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOptions::accept()
{
    for (int n = 1; n <= 6; ++n) {
        if (ports_[n - 1]->isChecked())
            commPort_ = qint16(n);
    }
    settings::SaveSetting(
        settingsApp_, QStringLiteral("Settings"), QStringLiteral("CommPort"), QString::number(commPort_));
    // The base class closes the dialog with the Accepted result, so it comes last.
    QDialog::accept();
}

} // namespace editorframe
