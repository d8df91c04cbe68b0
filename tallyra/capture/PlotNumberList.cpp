/*
 * Parses a typed list of plot numbers into flags. The text is cut at commas, and each item marks
 * either one number or, through applyRange, every number between two ends. All marking goes
 * through mark(), which drops numbers outside 1 to 70.
 */
#include "PlotNumberList.h"

#include <QStringList>

#include <Numbers.h>

namespace {

using PlotFlags = std::array<qint16, KorvCapture::HighestPlotNumber + 1>;

qint64 numberOf(QStringView text)
{
    return text::roundHalfEven(text::val(text));
}

void mark(PlotFlags& flags, qint64 plot)
{
    if (plot >= 1 && plot <= KorvCapture::HighestPlotNumber) {
        flags[size_t(plot)] = -1;
    }
}

void applyRange(PlotFlags& flags, qint64 from, qint64 to)
{
    // Capping the larger end bounds the loop whatever was typed: "5-900000" runs from 5 to 70, and
    // "900-68" runs 70, 69, 68.
    const bool upwards = to >= from;
    if (upwards) {
        to = qMin<qint64>(to, KorvCapture::HighestPlotNumber);
    } else {
        from = qMin<qint64>(from, KorvCapture::HighestPlotNumber);
    }
    const qint64 step = upwards ? 1 : -1;
    // A range running below zero (only "3--5" and the like) ends there.
    for (qint64 plot = from; upwards ? plot <= to : plot >= to; plot += step) {
        if (plot < 0) {
            return;
        }
        mark(flags, plot);
    }
}

void applyItem(PlotFlags& flags, const QString& item)
{
    const QString trimmed = item.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    // The first dash splits the item, so "3--5" becomes 3 and -5; the range then marks 3, 2 and 1
    // before it stops.
    const qsizetype dash = trimmed.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        mark(flags, numberOf(trimmed));
        return;
    }
    applyRange(
        flags, numberOf(QStringView(trimmed).left(dash)), numberOf(QStringView(trimmed).mid(dash + 1)));
}

} // namespace

namespace KorvCapture {

std::array<qint16, HighestPlotNumber + 1> Plot_Numbers_Of(const QString& text)
{
    PlotFlags flags {};
    const QStringList items = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < items.size() && i < MostPlotItems; ++i) {
        applyItem(flags, items[i]);
    }
    return flags;
}

} // namespace KorvCapture
