#pragma once

#include <QFontMetrics>
#include <QList>
#include <QStyledItemDelegate>

namespace ui {

// Draws list lines with TAB characters at tab stops given in dialog units, as a list box with
// tab stops does: one horizontal dialog unit is a quarter of the font's average character
// width. A TAB past the last stop moves to the end of the text before it plus a blank.
class TabStopDelegate : public QStyledItemDelegate
{
public:
    TabStopDelegate(QList<int> stopsInDialogUnits, QObject* parent);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the line laid out at its stops, so that a list scrolls to its end.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where each TAB-separated part of the line starts, in pixels from the text's left edge.
    QList<int> partOffsets(const QString& line, const QFontMetrics& metrics) const;
    // A stop in pixels for the font.
    static int stopPixels(int dialogUnits, const QFontMetrics& metrics);

private:
    QList<int> stops_;
};

} // namespace ui
