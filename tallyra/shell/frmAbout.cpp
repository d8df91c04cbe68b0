/*
 * Builds the about box from twip measurements and runs it modally, with a credits scroller hidden
 * inside. ShowAbout creates the box or reuses the one in theBox, waits in ExecBesideToolWindows,
 * and deletes the box afterwards if it was marked unloaded. Mouse releases on the artwork or the
 * credits reach creditRelease through the event filter; the fourth qualifying one calls
 * showCredits, which rearranges the box and starts the timer behind scrollCredits.
 */
#include "frmAbout.h"

#include "MakerArtwork.h"
#include "PlacedLabel.h"
#include "ProgramInfo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <ToolWindow.h>
#include <Twips.h>

using placedlabel::designFont;
using placedlabel::placeLabel;

namespace {

constexpr int BoxWidthTwips = 5025;
constexpr int CreditStepTwips = 15;
constexpr int CreditEndTopTwips = -14300;

// A group becomes its heading, 15 underscores, the entries after the first and a blank line; the
// third group gives "Testing", the underline, "The quality team" and an empty line.
QString creditsText()
{
    const QString underline15(15, QLatin1Char('_'));
    QStringList lines {QStringLiteral("Tallyra Credits"), QString(22, QLatin1Char('_')), QString()};
    const QList<QStringList> groups {
        {QStringLiteral("Software Design"), QStringLiteral("The application team")},
        {QStringLiteral("Instrument Link"), QStringLiteral("The firmware team")},
        {QStringLiteral("Testing"), QStringLiteral("The quality team")},
        {QStringLiteral("Documentation"), QStringLiteral("The technical writers")},
        {QStringLiteral("Support"), QStringLiteral("Customer service")},
    };
    for (const QStringList& group : groups) {
        lines << group.first() << underline15 << group.mid(1) << QString();
    }
    lines << QStringLiteral("Thank you for using Tallyra") << QString(16, QLatin1Char('_'));
    return lines.join(QLatin1Char('\n'));
}

// A QPointer turns null when the box is deleted, by ShowAbout or along with its owner window, so
// the next ShowAbout knows that it has to build a new one.
QPointer<frmAbout> theBox;

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    dialogFont.setBold(true);
    setFont(dialogFont);
    const QColor darkBlue(0, 0, 128);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(
        ui::twipsToPixels(180), ui::twipsToPixels(120), ui::twipsToPixels(4605), ui::twipsToPixels(540));
    Image1->setPixmap(artwork::makerBanner(Image1->width(), Image1->height()));
    LblSWTitle = placeLabel(this, QStringLiteral("LblSWTitle"), designFont(13.5, true), darkBlue, 180, 660);
    lblVersion = placeLabel(this, QStringLiteral("lblVersion"), designFont(9.75, true), darkBlue, 180, 1080);
    Label1 = placeLabel(this, QStringLiteral("Label1"), designFont(8.25, true), Qt::black, 180, 1440);
    Label2 = placeLabel(this, QStringLiteral("Label2"), designFont(8.25, true), Qt::black, 1925, 1800);
    lblCopyright
        = placeLabel(this, QStringLiteral("lblCopyright"), designFont(8.25, true), Qt::black, 180, 2160);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(
        ui::twipsToPixels(1800), ui::twipsToPixels(2640), ui::twipsToPixels(1215), ui::twipsToPixels(375));
    connect(OK, &QPushButton::clicked, this, &frmAbout::unload);

    PictCredit = new QWidget(this);
    PictCredit->setObjectName(QStringLiteral("PictCredit"));
    PictCredit->setGeometry(
        ui::twipsToPixels(180), ui::twipsToPixels(2640), ui::twipsToPixels(4515), ui::twipsToPixels(2595));
    // Label1 and Label2 stay visible when the credits open over them; the filled background is
    // what covers them.
    PictCredit->setAutoFillBackground(true);
    PictCredit->hide();
    lblCredit1 = new QLabel(PictCredit);
    lblCredit1->setObjectName(QStringLiteral("lblCredit1"));
    QFont creditFont(QStringLiteral("Times New Roman"));
    creditFont.setPointSizeF(9.75);
    creditFont.setBold(true);
    lblCredit1->setFont(creditFont);
    lblCredit1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCredit1->setWordWrap(true);
    QPalette creditInk = lblCredit1->palette();
    creditInk.setColor(QPalette::WindowText, darkBlue);
    lblCredit1->setPalette(creditInk);
    lblCredit1->setGeometry(ui::twipsToPixels(360), ui::twipsToPixels(1440), ui::twipsToPixels(4515 - 720),
        ui::twipsToPixels(18000));

    Image1->installEventFilter(this);
    lblCredit1->installEventFilter(this);
    credit_timer.setInterval(50);
    connect(&credit_timer, &QTimer::timeout, this, &frmAbout::scrollCredits);

    // Form load.
    setWindowTitle(QStringLiteral("About ") + App_Main::ProgramTitle);
    LblSWTitle->setText(App_Main::ProgramTitle);
    lblVersion->setText(App_Main::VersionLine());
    Label1->setText(QStringLiteral("For customer service, call your local Velmora office"));
    Label2->setText(QStringLiteral("or write to service@velmora.example"));
    lblCopyright->setText(artwork::copyrightLine());
    int textRight = 0;
    // adjustSize comes first, since the widths depend on the texts set above. QRect::right() is x
    // plus width minus 1, hence the added 1: a label at x 12 and 200 wide gives 212.
    for (QLabel* label : {LblSWTitle, lblVersion, Label1, Label2, lblCopyright}) {
        label->adjustSize();
        textRight = qMax(textRight, label->geometry().right() + 1);
    }
    lblCredit1->setText(creditsText());
    // The design's width holds its lines in the design's font; where this font is wider, the box
    // widens to keep the texts' left margin on the right rather than cut the lines.
    const QSize inner(
        qMax(ui::twipsToPixels(BoxWidthTwips), textRight + ui::twipsToPixels(180)), ui::twipsToPixels(3500));
    setFixedSize(inner);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(inner.width() / 2, inner.height() / 2));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Image1 || watched == lblCredit1) && event->type() == QEvent::MouseButtonRelease)
        creditRelease(static_cast<QMouseEvent*>(event)->modifiers());
    return QDialog::eventFilter(watched, event);
}

void frmAbout::creditRelease(Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((modifiers & all) == all)
        ++clicks_;
    // This test also runs for releases that were not counted: while the count is 4, a plain click
    // starts the credits again from the bottom. A fifth qualifying click makes it 5 and leaves the
    // scrolling as it is.
    if (clicks_ == 4)
        showCredits();
}

void frmAbout::showCredits()
{
    LblSWTitle->hide();
    lblVersion->hide();
    PictCredit->move(PictCredit->x(), LblSWTitle->y());
    PictCredit->show();
    PictCredit->raise();
    lblCopyright->move(lblCopyright->x(), PictCredit->geometry().bottom() + 1 + ui::twipsToPixels(300));
    OK->move(OK->x(), lblCopyright->geometry().bottom() + 1 + ui::twipsToPixels(160));
    // The box grows to 3900 twips, and further where the OK button would be cut off.
    setFixedSize(
        width(), qMax(ui::twipsToPixels(3900), OK->geometry().bottom() + 1 + ui::twipsToPixels(120)));
    // The label starts at the panel's lower edge, just out of sight, and rises from there.
    lblCredit1->setGeometry(
        lblCredit1->x(), PictCredit->height(), lblCredit1->width(), ui::twipsToPixels(18000));
    credit_timer.start();
}

void frmAbout::scrollCredits()
{
    // At 96 dpi a step of 15 twips is 1 pixel, so the way from y 173 to past -953 takes about 1127
    // ticks of 50 ms, some 56 seconds.
    lblCredit1->move(lblCredit1->x(), lblCredit1->y() - ui::twipsToPixels(CreditStepTwips));
    if (lblCredit1->y() < ui::twipsToPixels(CreditEndTopTwips))
        credit_timer.stop();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Here unloaded_ stays false, so ShowAbout keeps the box with its click count and credits
    // position. The timer is stopped, so the credits stand still when the box is shown again.
    if (focusWidget() == OK) {
        credit_timer.stop();
        done(QDialog::Rejected);
    } else {
        unload();
    }
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    credit_timer.stop();
    unloaded_ = true;
    QDialog::closeEvent(event);
}

// The box is not deleted here, as this runs inside its own event handling; ShowAbout does that
// once the modal loop has returned and it finds unloaded_ set.
void frmAbout::unload()
{
    credit_timer.stop();
    unloaded_ = true;
    done(QDialog::Accepted);
}

namespace App_Main {

void ShowAbout(QWidget* owner)
{
    if (!theBox)
        theBox = new frmAbout(owner);
    ui::ExecBesideToolWindows(*theBox);
    // theBox is tested again because the box can be destroyed with its owner while the modal call
    // runs.
    if (theBox && theBox->isUnloaded())
        delete theBox;
}

frmAbout* AboutBox()
{
    return theBox;
}

} // namespace App_Main
