#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>

#include <optional>

namespace harnel::windows {

// A list of the plot browser: one row per plot with its session, from a statement whose values
// are all bound, and the text conditions applied to its rows.
struct PlotList
{
    datacontrol::Statement statement;
    datacontrol::RowFilter filter;
};

// What the fields of the browser hold in query mode.
struct SearchValues
{
    QString site;
    QString sector;
    QString feed;
    QString operatorName;
    QString captureID;
    QString plotID;
    QString caption;
    bool baseline = false;
    bool tx = false;
    bool rx = false;
    QString sessionDescription;
    QString dateTime;
    QString plotDescription;
};

namespace plot_lists {

// The columns every list selects, then the join of sessions and plots.
extern const QString SelectList;
extern const QString JoinClause;

PlotList lastSession(qint32 captureID);
PlotList allPlots();
PlotList onePlot(qint32 plotID);
// How many plots the database holds, in its one column QueryCount.
datacontrol::Statement allPlotsCount();
// The list of the plots that match every value given; none when no value takes part or a number
// box holds no whole number, which finds nothing.
std::optional<PlotList> search(const SearchValues& values);

// The tables and keys behind the columns that edit mode writes.
QList<datacontrol::ColumnSource> editableColumns();

} // namespace plot_lists
} // namespace harnel::windows
