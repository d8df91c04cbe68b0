#include "ColumnRows.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {
namespace columnrows {

constexpr int Columns = 3;
const QChar Ellipsis(0x2026);

// Where a cut before position would leave a value whole: the cut itself between words, else the
// start of the value it falls inside. A word written with a digit is a value (a number, a date,
// a time: "-90,00", "01/15/2024", "10:30:00"); where the word begins with a label ending in ":"
// ("Ins.Loss:0,060dB/m"), its value is what follows the label.
qsizetype cutOutsideValue(const QString& text, qsizetype cut)
{
    if (cut <= 0 || cut >= text.size() || text.at(cut - 1).isSpace() || text.at(cut).isSpace())
        return cut;
    qsizetype start = cut;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    qsizetype end = cut;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    const QStringView word = QStringView(text).mid(start, end - start);
    const auto digit = std::find_if(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
    if (digit == word.cend())
        return cut;
    const qsizetype label = word.first(digit - word.cbegin()).lastIndexOf(u':');
    return std::min(cut, start + label + 1);
}

// The columns of a row: split at "|", the right one taking the rest.
std::array<QString, Columns> columnsOf(const QString& row)
{
    const QStringList parts = row.split(u'|');
    return {parts.value(0), parts.value(1), parts.mid(2).join(u'|')};
}

// The blank space between two columns of a row.
double columnGap(const QFontMetricsF& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("  "));
}

double wantedWidth(const QString& column, const QFontMetricsF& metrics)
{
    return column.isEmpty() ? 0.0 : std::ceil(metrics.horizontalAdvance(column));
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
    // A cut inside a value would show another value ("141…" of 1418,605, "01/15/…" of a date):
    // the whole value goes instead.
    const qsizetype kept = shown.endsWith(columnrows::Ellipsis) ? shown.size() - 1 : shown.size();
    const qsizetype cut = columnrows::cutOutsideValue(text, kept);
    if (cut != kept)
        shown = text.left(cut) + columnrows::Ellipsis;
    return {rect, shown, text, alignment};
}

QList<RowText> columnRowTexts(const QStringList& rows, const QRectF& firstRow, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double gap = columnrows::columnGap(metrics);
    QList<RowText> texts;
    for (int row = 0; row < rows.size(); ++row) {
        const std::array<QString, columnrows::Columns> column = columnrows::columnsOf(rows.at(row));
        std::array<double, columnrows::Columns> wanted {};
        int shownColumns = 0;
        for (int c = 0; c < columnrows::Columns; ++c) {
            wanted[c] = columnrows::wantedWidth(column[c], metrics);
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

QStringList wrappedRows(const QStringList& rows, double width, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double gap = columnrows::columnGap(metrics);
    QStringList wrapped;
    for (const QString& row : rows) {
        const std::array<QString, columnrows::Columns> column = columnrows::columnsOf(row);
        std::array<QString, columnrows::Columns> line;
        double used = -1.0;
        for (int c = 0; c < columnrows::Columns; ++c) {
            if (column[c].isEmpty())
                continue;
            const double wanted = columnrows::wantedWidth(column[c], metrics);
            if (used >= 0.0 && used + gap + wanted > width) {
                wrapped.append(QStringList(line.cbegin(), line.cend()).join(u'|'));
                line = {};
                used = -1.0;
            }
            line[static_cast<std::size_t>(c)] = column[c];
            used = used < 0.0 ? wanted : used + gap + wanted;
        }
        // An empty row keeps its place.
        wrapped.append(used < 0.0 ? QString() : QStringList(line.cbegin(), line.cend()).join(u'|'));
    }
    return wrapped;
}

double widestColumnText(const QStringList& rows, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    for (const QString& row : rows) {
        for (const QString& column : columnrows::columnsOf(row))
            widest = std::max(widest, metrics.horizontalAdvance(column));
    }
    return widest;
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
