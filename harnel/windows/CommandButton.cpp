/*
 * Paints a push button in two passes, first the style's button without text and then the caption
 * as wrapped text.
 */
#include "CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace harnel::windows {

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared so that drawControl() leaves the caption out; it is drawn below with word wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style()->drawItemText(
        &painter, area, flags, option.palette, isEnabled(), caption.trimmed(), QPalette::ButtonText);
}

} // namespace harnel::windows
