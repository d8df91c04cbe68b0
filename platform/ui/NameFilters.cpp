/*
 * Converts the platform's filter text into the filters of a Qt file dialog, and finds the chosen
 * one again from the text the dialog gives back.
 */
#include "NameFilters.h"

#include <QStringList>

namespace ui {

namespace {

// "*.txt; *.csv" becomes "*.txt *.csv". Blank patterns are skipped, and if none is left everything
// matches.
QString qtPatterns(QStringView patterns)
{
    QStringList converted;
    for (QStringView pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (!pattern.isEmpty())
            converted.append(pattern == u"*.*" ? QStringLiteral("*") : pattern.toString());
    }
    return converted.isEmpty() ? QStringLiteral("*") : converted.join(u' ');
}

} // namespace

QList<NameFilter> nameFilters(QStringView platformFilter)
{
    const QList<QStringView> parts = platformFilter.split(u'|');
    QList<NameFilter> filters;
    // Parts are taken in pairs. A closing "|" leaves an empty last part without a partner, which
    // the bound passes over.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].toString();
        filters.append({description, description + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + u')'});
    }
    return filters;
}

qsizetype indexOfSelected(const QList<NameFilter>& filters, const QString& selected)
{
    // The whole filter is tried first, as it is the more exact; of equal entries the first wins.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i].qtFilter == selected)
            return i;
    }
    // Qt shows a filter's text without its pattern part and with its blanks simplified.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i].description.simplified() == selected)
            return i;
    }
    return -1;
}

} // namespace ui
