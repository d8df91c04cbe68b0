/*
 * Sizes the box to its text and paints a shortened text itself when the box is narrower than that.
 */
#include "HintLine.h"

#include <QPainter>

HintLine::HintLine()
{
    setFrame(false);
    setReadOnly(true);
    // Layouts keep the old size hint until told, so a longer text would otherwise get no more
    // room.
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize HintLine::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 2 * MarginPixels, QLineEdit::sizeHint().height()};
}

void HintLine::paintEvent(QPaintEvent* event)
{
    // A text 100 pixels wide asks for 108; from that width on the normal painting is used.
    if (width() >= sizeHint().width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const QRect room = rect().adjusted(MarginPixels / 2, 0, -MarginPixels / 2, 0);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}
