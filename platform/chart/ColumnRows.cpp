#include "ColumnRows.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {
namespace columnrows {

constexpr int Columns = 3;
const QChar Ellipsis(0x2026);

// A character a number is written with: its digits, its signs and both decimal separators.
bool inNumber(QChar c)
{
    return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+';
}

// Widths that together fit into room: every column keeps its own width up to an equal share
// of what the narrower ones leave.
std::array<double, Columns> fairWidths(const std::array<double, Columns>& wanted, double room)
{
    std::array<int, Columns> order {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return wanted[a] < wanted[b]; });
    std::array<double, Columns> given {};
    double left = std::max(0.0, room);
    for (int k = 0; k < Columns; ++k) {
        const int column = order[k];
        const double share = left / (Columns - k);
        given[column] = std::min(wanted[column], share);
        left -= given[column];
    }
    return given;
}

} // namespace columnrows

RowText fittedText(const QString& text, const QRectF& rect, const QFont& font, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= rect.width())
        return {rect, text, text, alignment};
    QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    // A cut inside a number would show another number ("141…" of 1418,605): the whole number
    // goes instead.
    qsizetype kept = shown.endsWith(columnrows::Ellipsis) ? shown.size() - 1 : shown.size();
    if (kept > 0 && kept < text.size() && columnrows::inNumber(text.at(kept - 1))
        && columnrows::inNumber(text.at(kept))) {
        while (kept > 0 && columnrows::inNumber(text.at(kept - 1)))
            --kept;
        shown = text.left(kept) + columnrows::Ellipsis;
    }
    return {rect, shown, text, alignment};
}

QList<RowText> columnRowTexts(const QStringList& rows, const QRectF& firstRow, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    QList<RowText> texts;
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList parts = rows.at(row).split(u'|');
        const std::array<QString, columnrows::Columns> column {
            parts.value(0), parts.value(1), parts.mid(2).join(u'|')};
        std::array<double, columnrows::Columns> wanted {};
        int shownColumns = 0;
        for (int c = 0; c < columnrows::Columns; ++c) {
            wanted[c] = column[c].isEmpty() ? 0.0 : std::ceil(metrics.horizontalAdvance(column[c]));
            shownColumns += column[c].isEmpty() ? 0 : 1;
        }
        const QRectF line = firstRow.translated(0.0, row * firstRow.height());
        const double room = line.width() - gap * std::max(0, shownColumns - 1);
        const std::array<double, columnrows::Columns> width = columnrows::fairWidths(wanted, room);

        const double leftEnd = line.left() + width[0] + (width[0] > 0.0 ? gap : 0.0);
        const double rightStart = line.right() - width[2] - (width[2] > 0.0 ? gap : 0.0);
        // The centre text in the row's middle where it has room, else pushed between the others.
        double centreLeft = line.center().x() - width[1] / 2.0;
        centreLeft = std::clamp(centreLeft, leftEnd, std::max(leftEnd, rightStart - width[1]));

        const std::array<QRectF, columnrows::Columns> rects {
            QRectF(line.left(), line.top(), width[0], line.height()),
            QRectF(centreLeft, line.top(), width[1], line.height()),
            QRectF(line.right() - width[2], line.top(), width[2], line.height())};
        const std::array<Qt::Alignment, columnrows::Columns> alignments {
            Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int c = 0; c < columnrows::Columns; ++c) {
            if (!column[c].isEmpty())
                texts.append(fittedText(column[c], rects[c], font, alignments[c]));
        }
    }
    return texts;
}

QString elidedTextAt(const QList<RowText>& texts, QPointF point)
{
    for (const RowText& text : texts) {
        if (text.elided() && text.rect.contains(point))
            return text.full;
    }
    return {};
}

} // namespace chart
