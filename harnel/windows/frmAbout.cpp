/*
 * Builds the about box in its constructor: a painted banner, a product line, the version and an OK
 * button at fixed positions on white. The product line stays empty here, as ServerWindows fills it
 * after construction. Closing the box deletes it, so it must be created on the heap and held
 * through a guarded pointer.
 */
#include "frmAbout.h"

#include "ServerWindows.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <FontChoice.h>
#include <Twips.h>

namespace harnel::windows {
namespace about_box {

const QColor TextGrey(128, 128, 128);

// The banner: the product's name on a band of the suite's blue.
QPixmap banner(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(0, 51, 153));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    // Multiplying before dividing matters in integer arithmetic: a height of 30 gives 90 / 5 = 18
    // pixels, whereas 3 / 5 on its own would be 0.
    font.setPixelSize(size.height() * 3 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, window_texts::FrameCaption);
    return picture;
}

} // namespace about_box

frmAbout::frmAbout()
    : Image1(new QLabel(this))
    , Label1(new QLabel(this))
    , lblVersion(new QLabel(this))
    , Command1(new QPushButton(QStringLiteral("&OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(window_texts::FrameCaption);
    setFixedSize(ui::twipsSize(4725, 2415));
    // A rectangle without extent serves here only to convert a point from twips.
    move(ui::twipsRect(4020, 3315, 0, 0).topLeft());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ui::twipsRect(120, 120, 4500, 450));
    // The banner is painted at the label's size, so the geometry has to be set before this.
    Image1->setPixmap(about_box::banner(Image1->size()));

    // Taken after the white palette was set, so the grey labels keep the white window colour.
    QPalette grey = palette();
    grey.setColor(QPalette::WindowText, about_box::TextGrey);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(ui::twipsRect(120, 660, 4230, 495));
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setPointSizeF(15.75);
    Label1->setFont(narrow);
    Label1->setPalette(grey);

    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(ui::twipsRect(120, 1095, 3015, 255));
    picturebox::FontChoice bold(QStringLiteral("MS Sans Serif"), 8.25);
    bold.setBold(true);
    lblVersion->setFont(bold.toQFont());
    lblVersion->setPalette(grey);
    lblVersion->setText(versionText(TALLYRA_VERSION_MAJOR, TALLYRA_VERSION_MINOR));

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(ui::twipsRect(2790, 1920, 1215, 375));
    Command1->setDefault(true);
    QPalette button = Command1->palette();
    button.setColor(QPalette::Button, QColor(192, 192, 192));
    Command1->setPalette(button);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

// The minor number is padded with a zero to at least two digits: 3 and 7 give "Version 3.07", 3
// and 12 give "Version 3.12".
QString frmAbout::versionText(int major, int minor)
{
    return QStringLiteral("Version %1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

} // namespace harnel::windows
