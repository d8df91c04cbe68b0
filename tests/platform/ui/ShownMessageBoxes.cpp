/*
 * Answers message boxes by opening the real ones and driving them from a timer that fires inside
 * their modal loop. The timer's slot finds the open box, runs the caller's step on it, records
 * what its widgets show, saves a picture and then answers it, which lets the blocked call return.
 */
#include "ShownMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtUiService.h>

#include <TestSupport.h>
#include <utility>

namespace shownboxes {

namespace {

bool wholeInside(const QWidget& widget, const QWidget& box)
{
    // The widget's corner is mapped into the box's coordinates first, since its own geometry is
    // relative to its direct parent.
    return widget.isVisible() && box.rect().contains(QRect(widget.mapTo(&box, QPoint(0, 0)), widget.size()));
}

} // namespace

int neededHeight(QMessageBox& box, int width)
{
    QLayout* layout = box.layout();
    // A wrapped text needs more lines as the box narrows, so the plain minimum height serves only
    // layouts whose height ignores the width.
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                       : layout->totalMinimumSize().height();
}

ShownBox readBack(QMessageBox& box)
{
    ShownBox shown;
    shown.title = box.windowTitle();
    shown.size = box.size();
    shown.needed = QSize(box.layout()->totalMinimumSize().width(), neededHeight(box, box.width()));
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        shown.text = label->text();
        const int textHeight
            = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        shown.textWhole = wholeInside(*label, box) && label->height() >= textHeight;
    }
    for (QAbstractButton* button : box.buttons()) {
        if (wholeInside(*button, box))
            shown.buttons.append(button->text());
    }
    if (box.defaultButton() && wholeInside(*box.defaultButton(), box))
        shown.defaultButton = box.defaultButton()->text();
    return shown;
}

RealMessageBoxes::RealMessageBoxes(QString pictureName)
    : pictureName_(std::move(pictureName))
{
}

int RealMessageBoxes::messageBox(const ui::ShownMessage& message)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, &poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before events are processed, or the timer could fire again in there and handle
        // the same box twice.
        poll.stop();
        // What the box does with its layout once shown comes first.
        QCoreApplication::processEvents();
        if (onceShown_)
            onceShown_(*box);
        shown_.append(readBack(*box));
        // The count is taken after the append, so the first picture ends in -1.
        box->grab().save(QDir(testsupport::artifactsDir())
                             .filePath(QStringLiteral("%1-%2.png").arg(pictureName_).arg(shown_.size())));
        // One caption is used up per box, even when no button matches it and the box is rejected.
        const QString caption = buttons_.isEmpty() ? QString() : buttons_.takeFirst();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption)
                return button->click();
        }
        box->done(QDialog::Rejected);
    });
    poll.start(10);
    return ui::QtUiService().messageBox(message);
}

} // namespace shownboxes
