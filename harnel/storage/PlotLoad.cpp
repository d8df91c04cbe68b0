/*
 * Rebuilds a stored plot from its Plots row and its marker rows. The markers are read first,
 * because the header text is put together from both tables, one line per rule of the record line
 * table. The version found in the Header column then decides which lines the record supplies
 * itself and which points column is read. An error on the way ends the load silently, and the
 * caller gets the plot as far as it was filled.
 */
#include "HarnelError.h"
#include "KVDatabase.h"
#include "RecordVersion.h"
#include "UnitText.h"

#include <QSqlRecord>

#include <algorithm>

namespace harnel {
namespace plot_load {

// Store writes this many marker rows per plot from a constant of its own in PlotStore.cpp, so the
// two have to change together.
constexpr int MarkerCount = 4;

// A value as a load writes it on its line. Line breaks inside a value become blanks, so that
// every later line keeps its number.
QString lineText(const QVariant& value, record::Form form)
{
    // A column the row does not have gives an invalid value and an empty column a null one; both
    // become an empty line.
    if (!value.isValid() || value.isNull())
        return {};
    switch (form) {
    case record::Form::Integer:
        return record::integerText(value.toLongLong());
    case record::Form::Single:
        return record::singleText(static_cast<float>(value.toDouble()));
    case record::Form::Text: {
        QString text = value.toString();
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    }
    return {};
}

// A name that none of the tests matches gives the Point number, so a further marker field in the
// line table needs its own test here.
QVariant markerValue(const Marker& marker, const QString& field)
{
    if (field == QLatin1String("Status"))
        return marker.Status;
    if (field == QLatin1String("ArrayPoint"))
        return marker.ArrayPoint;
    if (field == QLatin1String("Frequency"))
        return marker.Frequency;
    if (field == QLatin1String("DeltaStatus"))
        return marker.DeltaStatus;
    return marker.Point;
}

// Each read of a marker row that fails leaves the marker's value at 0.
void readMarker(Marker& marker, const QSqlRecord& row)
{
    const auto read = [&row](const char* field) -> std::optional<QVariant> {
        const QVariant value = row.value(QString::fromLatin1(field));
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value;
    };
    if (const auto value = read("Status"))
        marker.Status = static_cast<qint16>(value->toInt());
    if (const auto value = read("ArrayPoint"))
        marker.ArrayPoint = static_cast<qint16>(value->toInt());
    if (const auto value = read("Frequency"))
        marker.Frequency = static_cast<float>(value->toDouble());
    if (const auto value = read("Value"))
        marker.Value = static_cast<float>(value->toDouble());
    if (const auto value = read("DeltaStatus"))
        marker.DeltaStatus = static_cast<float>(value->toDouble());
    if (const auto value = read("Point"))
        marker.Point = static_cast<qint16>(value->toInt());
}

QString headerText(const QSqlRecord& row, float recordVersion, const Markers& markers)
{
    // Every row has the columns of 1.0, whatever its header says.
    const float version = std::max(recordVersion, RecordVersions::V1_0);
    QString text;
    for (const record::LineRule& rule : record::lineTable()) {
        if (version < rule.since)
            text += QString::fromLatin1(rule.olderText);
        else if (rule.holder == record::Holder::Marker)
            text += lineText(
                markerValue(*markers.Item(rule.markerOfLine), QString::fromLatin1(rule.field)), rule.form);
        else if (rule.holder == record::Holder::PlotsColumn)
            text += lineText(row.value(QString::fromLatin1(rule.field)), rule.form);
        // The break is added for every rule, whichever branch ran or none, so a line has the same
        // number in records of every version.
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace plot_load

std::shared_ptr<Plot> KVDatabase::LoadPlot(qint32 lPlotID)
{
    return LoadPlotUnder(lPlotID, lPlotID);
}

std::shared_ptr<Plot> KVDatabase::LoadPlotUnder(qint32 lPlotID, qint32 handOverNumber)
{
    using namespace plot_load;
    auto plot = std::make_shared<Plot>();
    // Filed before anything is read, so a plot that cannot be found or read is still in the
    // collection, empty, under its key.
    Plots()->Add(plot, record::plotKey(handOverNumber));
    const std::shared_ptr<harnel::Markers>& markers = plot->Markers();
    // All four markers exist before the rows are read, so headerText can ask for each of them even
    // when fewer rows are stored.
    for (int n = 0; n < MarkerCount; ++n)
        markers->Add(std::make_shared<Marker>());
    try {
        QSqlQuery& markerRows
            = openFile().prepared(QStringLiteral(R"(SELECT * FROM "Markers" WHERE "PlotID" = ?)"));
        markerRows.addBindValue(lPlotID);
        openFile().exec(markerRows);
        // The count is tested before next(), so a fifth row is never fetched. With two rows
        // stored, markers 3 and 4 keep the values they were created with.
        for (int n = 1; n <= MarkerCount && markerRows.next(); ++n)
            readMarker(*markers->Item(n), markerRows.record());
        markerRows.finish();

        QSqlQuery& plotRow
            = openFile().prepared(QStringLiteral(R"(SELECT * FROM "Plots" WHERE "PlotID" = ?)"));
        plotRow.addBindValue(lPlotID);
        openFile().exec(plotRow);
        const bool found = plotRow.next();
        // The row is copied out before finish(), which leaves the query without a current record.
        const QSqlRecord row = plotRow.record();
        plotRow.finish();
        if (!found)
            return plot;
        plot->Header = lineText(row.value(QStringLiteral("Header")), record::Form::Text);
        const float version = recordVersion(plot->Header);
        plot->HeaderBuffer = headerText(row, version, *markers);
        // Records from 2.1 on keep their points encoded in PointsBuffer2, older ones as plain text
        // in PointsBuffer. Bytes that cannot be decoded give an empty text, not an error.
        if (version >= RecordVersions::V2_1)
            plot->PointsBuffer
                = decodeUnits(row.value(QStringLiteral("PointsBuffer2")).toByteArray()).value_or(QString());
        else
            plot->PointsBuffer = row.value(QStringLiteral("PointsBuffer")).toString();
    } catch (const Error&) {
        // A load reports nothing: what could not be read stays empty.
    }
    return plot;
}

} // namespace harnel
