/*
 * Lays out and paints item text in columns. Both sizeHint and paint split the line at its TABs and
 * take the starts from partOffsets, so the measured width and the drawn text agree. The style
 * still draws everything but the text.
 */
#include "TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

namespace ui {

TabStopDelegate::TabStopDelegate(QList<int> stopsInDialogUnits, QObject* parent)
    : QStyledItemDelegate(parent)
    , stops_(std::move(stopsInDialogUnits))
{
}

int TabStopDelegate::stopPixels(int dialogUnits, const QFontMetrics& metrics)
{
    // Adding 2 before dividing by 4 rounds to the nearest pixel: 10 units at an average width of 7
    // give 72 / 4 = 18, for 17.5.
    return (dialogUnits * metrics.averageCharWidth() + 2) / 4;
}

QList<int> TabStopDelegate::partOffsets(const QString& line, const QFontMetrics& metrics) const
{
    const QStringList parts = line.split(u'\t');
    QList<int> offsets {0};
    // Splitting gives at least one part, even for an empty line, so first() is valid.
    int end = metrics.horizontalAdvance(parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        int start = end + metrics.horizontalAdvance(u' ');
        for (int stop : stops_) {
            // Takes the first stop strictly past the text so far, which needs the stops in
            // ascending order. With stops at 40 and 80 pixels, text ending at 40 goes on at 80,
            // and text ending at 90 goes on one blank later.
            if (stopPixels(stop, metrics) > end) {
                start = stopPixels(stop, metrics);
                break;
            }
        }
        offsets.append(start);
        end = start + metrics.horizontalAdvance(parts[i]);
    }
    return offsets;
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    const QFontMetrics metrics(item.font);
    const QStringList parts = line.split(u'\t');
    // The last part's start already includes all the text and gaps before it.
    const int textWidth
        = partOffsets(line, metrics).constLast() + metrics.horizontalAdvance(parts.constLast());
    // The style's measure of the item without its text gives the margins around the text.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    size.setWidth(size.width() + textWidth);
    size.setHeight(std::max(size.height(), metrics.height()));
    return size;
}

void TabStopDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    // Without its text the style paints only the rest of the item; otherwise the line would appear
    // twice.
    item.text.clear();
    QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const QFontMetrics metrics(item.font);
    const QStringList parts = line.split(u'\t');
    const QList<int> offsets = partOffsets(line, metrics);
    // The view's painter serves other items too, so the font and pen set here must not outlast
    // this call.
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(QPalette::Normal,
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        painter->drawText(
            QRect(textRect.left() + offsets[i], textRect.top(), textRect.width(), textRect.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    }
    painter->restore();
}

} // namespace ui
