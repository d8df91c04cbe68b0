/*
 * Shows a white start-up window with pictures and program texts, and takes it away again.
 * ShowSplash creates the window, whose constructor fills it and starts a timer. The timer, Esc and
 * CloseSplash all end in close(), which runs Form_Unload and then lets Qt delete the window.
 */
#include "frmSplash.h"

#include "MakerArtwork.h"
#include "PlacedLabel.h"
#include "ProgramInfo.h"
#include "ShellState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <Twips.h>

using placedlabel::designFont;
using placedlabel::placeLabel;

namespace {

// The window deletes itself after closing. QPointer turns null at that moment, so Splash() does
// not return a dangling pointer.
QPointer<frmSplash> openSplash;

// The banner is requested in the same pixel size as the label, so it fills the label without
// scaling.
QLabel* addPicture(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    auto* picture = new QLabel(parent);
    const QSize size(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
    picture->setPixmap(artwork::makerBanner(size.width(), size.height()));
    picture->setGeometry(QRect(QPoint(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips)), size));
    return picture;
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Form load.
    Splash_Showing = -1;
    const QSize size(ui::twipsToPixels(6150), ui::twipsToPixels(4785));
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));

    addPicture(this, 300, 300, 5400, 450);
    addPicture(this, 300, 840, 5400, 2025);
    const QColor grey(128, 128, 128);
    lblAppName = placeLabel(
        this, QStringLiteral("lblAppName"), designFont(12, true, QStringLiteral("Arial")), grey, 300, 3000);
    lblVersion = placeLabel(
        this, QStringLiteral("lblVersion"), designFont(12, true, QStringLiteral("Arial")), grey, 300, 3420);
    lblCopyright = placeLabel(this, QStringLiteral("lblCopyright"),
        designFont(8.25, false, QStringLiteral("Arial")), QColor(0, 128, 0), 300, 4020);
    lblWarning = placeLabel(this, QStringLiteral("lblWarning"),
        designFont(8.25, false, QStringLiteral("Arial")), Qt::black, 300, 4380);
    lblAppName->setText(App_Main::ProgramTitle);
    lblVersion->setText(App_Main::VersionLine());
    lblCopyright->setText(artwork::copyrightLine());
    lblWarning->setText(artwork::legalNotice());
    // The labels were placed without text, so they are sized only now that their texts are set.
    for (QLabel* label : {lblAppName, lblVersion, lblCopyright, lblWarning})
        label->adjustSize();

    // The timeout needs a running event loop. If start-up work blocks the loop for longer than two
    // seconds, the splash stays until the loop runs again.
    Timer2.setSingleShot(true);
    Timer2.setInterval(2000);
    connect(&Timer2, &QTimer::timeout, this, [this] {
        setEnabled(false);
        close();
    });
    Timer2.start();
}

// Covers a window destroyed without a close event. After a normal close, unloaded_ makes this
// second call do nothing.
frmSplash::~frmSplash()
{
    Form_Unload();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmSplash::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Timer2.stop();
    Splash_Showing = 0;
}

namespace App_Main {

void ShowSplash()
{
    openSplash = new frmSplash;
    openSplash->show();
    openSplash->repaint();
}

void CloseSplash()
{
    if (frmSplash* splash = Splash())
        splash->close();
}

// A closed window is hidden at once but deleted a little later. The visibility test makes it count
// as gone during that gap.
frmSplash* Splash()
{
    return openSplash && openSplash->isVisible() ? openSplash.data() : nullptr;
}

} // namespace App_Main
