/*
 * Builds the SQL behind the plot browser's lists: one row per plot, joined to its capture and
 * sorted by capture and plot. The fixed lists differ only in their WHERE part and carry no row
 * filter. A search splits its values in two: numbers and ticked boxes become SQL conditions, while
 * texts become conditions that a filter tests on the fetched rows. A plot has to pass both halves.
 * The column sources at the end use the result names of the SELECT, so an alias renamed in one
 * place must be renamed in the other.
 */
#include "PlotLists.h"

#include "LikePattern.h"

#include <QSqlRecord>

#include <algorithm>

namespace harnel::windows {
namespace plot_lists {

// Both tables have a Description column, so the aliases CDesc and PDesc keep them apart. Text
// conditions, column sources and the browser's bindings look columns up by these result names. The
// closing blank separates the text from JoinClause.
const QString SelectList
    = QStringLiteral("SELECT Captures.CaptureID AS ID, TimeStamp, Captures.Description as CDesc, Operator, "
                     "Plots.Description as "
                     "PDesc, PlotID, TX, RX, MainTitle, SubTitle, Site, Sector, Feed, Baseline ");
// The closing blank lets a WHERE follow directly. ListOrder opens with a blank of its own, so
// statements without a WHERE can chop this one off. CaptureID stands in both tables and needs its
// table name.
const QString JoinClause
    = QStringLiteral("FROM Captures INNER JOIN Plots ON Plots.CaptureID = Captures.CaptureID ");

// Positions are kept across a change of mode, so every list comes in one order.
const QString ListOrder = QStringLiteral(" ORDER BY Captures.CaptureID, PlotID");

PlotList lastSession(qint32 captureID)
{
    return {
        {SelectList + JoinClause + QStringLiteral("WHERE Captures.CaptureID = ?") + ListOrder, {captureID}},
        {}};
}

PlotList allPlots()
{
    return {{SelectList + JoinClause.chopped(1) + ListOrder, {}}, {}};
}

PlotList onePlot(qint32 plotID)
{
    return {
        {SelectList + QLatin1Char(' ') + JoinClause + QStringLiteral(" WHERE Plots.plotID = ?") + ListOrder,
            {plotID}},
        {}};
}

// The inner join yields one row per plot: a capture with two plots counts twice, one without plots
// not at all.
datacontrol::Statement allPlotsCount()
{
    return {QStringLiteral("SELECT Count(Captures.CaptureID) AS QueryCount ") + JoinClause.chopped(1), {}};
}

namespace search_conditions {

// A text condition on the rows: the column equals the text or contains it, letter case aside.
// Blanks around a value are no part of it: a stored plot's site, sector and feed start as one
// blank that a box shows no sign of, so the text typed after it must still find the plot.
struct TextCondition
{
    QStringList columns; // any of them may match
    QString text;
    bool contains = false;

    bool holdsFor(const QSqlRecord& row) const
    {
        for (const QString& column : columns) {
            const QVariant value = row.value(column);
            // A null column cannot match, but the next column in the list still gets its chance.
            if (value.isNull())
                continue;
            const QString stored = value.toString();
            // Text "tilt" becomes the pattern *tilt* when containing is enough. Otherwise both
            // sides are trimmed, so a stored " North" equals a typed "north".
            if (contains ? datacontrol::matchesLike(stored, QLatin1Char('*') + text + QLatin1Char('*'))
                         : stored.trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

void addText(QList<TextCondition>& conditions, const QString& text, QStringList columns, bool contains)
{
    if (!text.isEmpty())
        conditions.append({std::move(columns), text, contains});
}

} // namespace search_conditions

std::optional<PlotList> search(const SearchValues& values)
{
    using search_conditions::addText;
    using search_conditions::TextCondition;
    QStringList where;
    QList<QVariant> bound;
    QList<TextCondition> texts;

    addText(texts, values.site, {QStringLiteral("Site")}, false);
    addText(texts, values.sector, {QStringLiteral("Sector")}, false);
    addText(texts, values.feed, {QStringLiteral("Feed")}, false);
    addText(texts, values.operatorName, {QStringLiteral("Operator")}, false);
    for (const auto& [text, column] : {std::pair {values.captureID, QStringLiteral("Captures.CaptureID")},
             std::pair {values.plotID, QStringLiteral("PlotID")}}) {
        if (text.isEmpty())
            continue;
        // toInt clears the flag for text such as "12a" and for numbers beyond 32 bits. One bad
        // number ends the whole search, whatever the other fields hold.
        bool whole = false;
        const qint32 number = text.toInt(&whole);
        if (!whole)
            return std::nullopt;
        where.append(column + QStringLiteral(" = ?"));
        // Values must be bound in the order of their question marks. Capture 7, plot 12 and TX
        // ticked give "Captures.CaptureID = ? AND PlotID = ? AND TX <> 0" with 7 and 12; ticked
        // boxes add no placeholder.
        bound.append(number);
    }
    addText(texts, values.caption, {QStringLiteral("PDesc")}, true);
    for (const auto& [ticked, column] : {std::pair {values.baseline, QStringLiteral("BaseLine")},
             std::pair {values.tx, QStringLiteral("TX")}, std::pair {values.rx, QStringLiteral("RX")}}) {
        if (ticked)
            where.append(column + QStringLiteral(" <> 0"));
    }
    addText(texts, values.sessionDescription, {QStringLiteral("CDesc")}, true);
    addText(texts, values.dateTime, {QStringLiteral("TimeStamp")}, true);
    addText(texts, values.plotDescription, {QStringLiteral("MainTitle"), QStringLiteral("SubTitle")}, true);

    if (where.isEmpty() && texts.isEmpty())
        return std::nullopt;
    QString sql = SelectList + JoinClause;
    if (!where.isEmpty())
        sql += QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
    sql += ListOrder;
    datacontrol::RowFilter filter;
    if (!texts.isEmpty()) {
        // The filter keeps its own copy of the conditions because it outlives this call. It stays
        // empty when no text was given.
        filter = [texts](const QSqlRecord& row) {
            return std::all_of(texts.cbegin(), texts.cend(),
                [&row](const TextCondition& condition) { return condition.holdsFor(row); });
        };
    }
    return PlotList {{sql, bound}, filter};
}

// An entry names the list column, its table, the column there, the table's key and the list column
// that holds the key. The key of Captures appears in the list as ID, that of Plots under its own
// name.
QList<datacontrol::ColumnSource> editableColumns()
{
    QList<datacontrol::ColumnSource> sources;
    const QString captures = QStringLiteral("Captures");
    const QString plots = QStringLiteral("Plots");
    sources.append({QStringLiteral("CDesc"), captures, QStringLiteral("Description"),
        QStringLiteral("CaptureID"), QStringLiteral("ID")});
    sources.append({QStringLiteral("Operator"), captures, QStringLiteral("Operator"),
        QStringLiteral("CaptureID"), QStringLiteral("ID")});
    sources.append({QStringLiteral("PDesc"), plots, QStringLiteral("Description"), QStringLiteral("PlotID"),
        QStringLiteral("PlotID")});
    for (const char* field : {"TX", "RX", "MainTitle", "SubTitle", "Site", "Sector", "Feed", "Baseline"}) {
        const QString name = QString::fromLatin1(field);
        sources.append({name, plots, name, QStringLiteral("PlotID"), QStringLiteral("PlotID")});
    }
    return sources;
}

} // namespace plot_lists
} // namespace harnel::windows
