/*
 * Asks whether to save changes and reports the choice through Msgbox_Result. The buttons, the Y
 * and N keys, Esc and the title-bar close all end in answer(), which stores the first choice and
 * closes the box. exec() resets that state before each showing, which is what lets one box be used
 * again and again.
 */
#include "Msgboxfrm.h"

#include "MakerArtwork.h"
#include "ShellState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <Twips.h>

namespace {

// All buttons share one row and size. Their left edges are 960 twips apart and each is 855 wide,
// which leaves gaps of 105.
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, int leftTwips)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(ui::twipsToPixels(leftTwips), ui::twipsToPixels(1080), ui::twipsToPixels(855),
        ui::twipsToPixels(325));
    return button;
}

QLabel* addLine(QWidget* parent, const QString& name, const QString& text, int topTwips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(ui::twipsToPixels(960), ui::twipsToPixels(topTwips));
    // Gives the label its real size now, because the constructor measures the text through its
    // geometry.
    label->adjustSize();
    return label;
}

} // namespace

Msgboxfrm::Msgboxfrm(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Msgboxfrm"));
    lblMsgbox = addLine(this, QStringLiteral("lblMsgbox"),
        QStringLiteral("The contents have changed since the last save."), 240);
    lblMsgbox1 = addLine(
        this, QStringLiteral("lblMsgbox1"), QStringLiteral("Do you want to save the changes?"), 480);
    CmdVbYes = addButton(this, QStringLiteral("CmdVbYes"), QStringLiteral("&Yes"), 960);
    CmdVbNo = addButton(this, QStringLiteral("CmdVbNo"), QStringLiteral("&No"), 1920);
    CmdNoToAll = addButton(this, QStringLiteral("CmdNoToAll"), QStringLiteral("No to &All"), 2880);
    CmdNoToAll->setToolTip(QStringLiteral("No to All will close the whole program"));
    cmdCancel = addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 3840);

    // The design's size holds its lines in the design's font; where this font is wider or
    // taller, the box grows so that the lines stay whole and clear of the buttons.
    const int textRight = qMax(lblMsgbox->geometry().right(), lblMsgbox1->geometry().right()) + 1;
    // QRect's bottom() is the last row inside the rectangle, so + 1 is the first free row below
    // the upper line.
    lblMsgbox1->move(lblMsgbox1->x(), qMax(lblMsgbox1->y(), lblMsgbox->geometry().bottom() + 1));
    const int textBottom = lblMsgbox1->geometry().bottom() + 1;
    // With the text ending at 70, a gap of 8 and buttons at 72, the shift is 70 + 8 - 72 = 6
    // pixels, and the box grows by the same 6. Text that fits gives 0.
    const int buttonsDown = qMax(0, textBottom + ui::twipsToPixels(120) - CmdVbYes->y());
    for (QPushButton* button : {CmdVbYes, CmdVbNo, CmdNoToAll, cmdCancel})
        button->move(button->x(), button->y() + buttonsDown);
    // The minimum of 4740 twips clears the Cancel button, which ends at 3840 + 855 = 4695.
    const QSize size(qMax(ui::twipsToPixels(4740), textRight + ui::twipsToPixels(180)),
        ui::twipsToPixels(1500) + buttonsDown);
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));

    connect(CmdVbYes, &QPushButton::clicked, this, [this] { answer(SAVE_YES); });
    connect(CmdVbNo, &QPushButton::clicked, this, [this] { answer(SAVE_NO); });
    connect(CmdNoToAll, &QPushButton::clicked, this, [this] { answer(SAVE_NO_TO_ALL); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { answer(SAVE_CANCEL); });
    // Lets plain Y and N answer without Alt, but only while the Yes button has the focus, which
    // exec() gives it.
    CmdVbYes->installEventFilter(this);
}

int Msgboxfrm::exec()
{
    // Every showing starts from Cancel, so an answer of an earlier showing never acts again.
    Msgbox_Result = SAVE_CANCEL;
    // Without this reset, answer() would return at once on the second showing and no button would
    // close the box.
    answered_ = false;
    CmdVbYes->setFocus();
    QDialog::exec();
    return static_cast<int>(Msgbox_Result);
}

// Goes through answer() instead of the base class, so that Msgbox_Result is stored on this path
// too.
void Msgboxfrm::reject()
{
    answer(SAVE_CANCEL);
}

// Only the first answer of a showing counts; done() then hides the box and ends the modal loop in
// exec().
void Msgboxfrm::answer(int choice)
{
    if (answered_)
        return;
    answered_ = true;
    Msgbox_Result = choice;
    done(choice);
}

bool Msgboxfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmdVbYes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Y) {
            answer(SAVE_YES);
            // True consumes the key, so the button does not see it as well.
            return true;
        }
        if (key == Qt::Key_N) {
            answer(SAVE_NO);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Msgboxfrm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, artwork::makerBanner(width(), height()));
    // Covers the banner from 840 twips rightwards, leaving it visible as a strip at the left edge;
    // lines and buttons start at 960.
    painter.fillRect(rect().adjusted(ui::twipsToPixels(840), 0, 0, 0), QColor(240, 240, 240));
    QDialog::paintEvent(event);
}

namespace App_Main {

Msgboxfrm& SaveChangesBox()
{
    // The QPointer turns null if the box is ever deleted, and the next call then makes a new one.
    static QPointer<Msgboxfrm> box;
    if (!box)
        box = new Msgboxfrm;
    return *box;
}

} // namespace App_Main
