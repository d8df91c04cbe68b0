/*
 * Builds a fixed-size about box on a white background, with its texts and OK button stacked in one
 * column, and formats the suite's version number from two build constants.
 */
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editorframe {

frmAbout::frmAbout(const QString& product, QWidget* owner, const QString& ownVersion)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About "));
    // The dialog paints its own background from the palette's Window colour, which is made white
    // just below.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* banner = new QLabel(product, this);
    banner->setObjectName(QStringLiteral("lblTitle"));
    QFont large = banner->font();
    // Scales the dialog's own font, so a 10 point font gives a 16 point caption.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    banner->setFont(large);
    auto* version = new QLabel(
        QStringLiteral("32-bit Version ") + (ownVersion.isEmpty() ? versionText() : ownVersion), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* notice = new QLabel(
        QStringLiteral("This program is protected by copyright law and international treaties."), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(version);
    layout->addWidget(notice);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The size follows the contents, so a longer product name widens the box and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmAbout::versionText()
{
    // The minor number is padded with a zero on the left: 1 and 5 give "1.05", 1 and 12 give
    // "1.12".
    return QStringLiteral("%1.%2")
        .arg(TALLYRA_VERSION_MAJOR)
        .arg(TALLYRA_VERSION_MINOR, 2, 10, QLatin1Char('0'));
}

} // namespace editorframe
