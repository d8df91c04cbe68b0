/*
 * Saves a plot as one Plots row and four Markers rows, cut out of the plot's header text by line
 * number. Store splits the text, brings the schema up to date and then lets storeRows write inside
 * one transaction. The plot goes to the session whose number the current Capture holds, which the
 * schema expects to exist in Captures. On an error everything written is rolled back, and the same
 * message goes to the caller and into a box.
 */
#include "FieldWriter.h"
#include "HarnelError.h"
#include "KVDatabase.h"
#include "MessageBox.h"
#include "UnitText.h"

#include <QTimer>

namespace harnel {
namespace plot_store {

constexpr int MarkerCount = 4;
// The first line of each marker group, for marker 1.
constexpr int StatusLine = 13;
constexpr int ArrayPointLine = 17;
constexpr int FrequencyLine = 21;
constexpr int DeltaStatusLine = 36;
constexpr int PointLine = 41;

// One space, not an empty text; it fills the columns that no header line supplies.
const QString Blank = QStringLiteral(" ");

// The value a line gives its column, read as the line table says.
QVariant columnValue(const record::LineRule& rule, const std::optional<QString>& line)
{
    switch (rule.reading) {
    case record::Reading::AsIs:
        return line.value_or(QString());
    case record::Reading::StrictInteger:
        return static_cast<double>(record::strictInteger(line));
    case record::Reading::StrictSingle:
        return static_cast<double>(record::strictSingle(line));
    case record::Reading::LeadingNumber:
        return record::leadingNumber(line);
    case record::Reading::ByColumn:
        // A line the header does not have becomes the number 0 here, whereas AsIs turns it into an
        // empty text.
        return line ? QVariant(*line) : QVariant(0.0);
    case record::Reading::Zero:
        return 0.0;
    }
    return {};
}

// The box follows the reply, from the event loop, so that an open box holds up no caller.
void showStoreFailure(const QString& message)
{
    // The lambda keeps its own copy of the message, because Store has returned by the time the box
    // opens.
    QTimer::singleShot(
        0, [message] { ui::MsgBox(message, ui::vbOKOnly, QStringLiteral("KVDatabase-Store")); });
}

} // namespace plot_store

void KVDatabase::storeRows(const Plot& plot, const record::HeaderLines& lines)
{
    using namespace plot_store;
    storage::DatabaseFile& file = openFile();
    storage::FieldWriter row(file, QStringLiteral("Plots"));
    row.set(QStringLiteral("CaptureID"), Capture()->CaptureID);
    for (const char* field : {"Site", "Sector", "Feed"})
        row.set(QString::fromLatin1(field), Blank);
    for (const record::LineRule& rule : record::lineTable()) {
        // Rules held by a marker are passed over here; their lines go into the Markers rows below.
        if (rule.holder == record::Holder::PlotsColumn)
            row.set(QString::fromLatin1(rule.field), columnValue(rule, lines.line(rule.line)));
    }
    row.set(QStringLiteral("PointsBuffer"), QStringLiteral("EMPTY"));
    row.set(QStringLiteral("PointsBuffer2"), encodeUnits(plot.PointsBuffer));
    // The Plots row has to come first: its new number is what ties the four marker rows to it.
    const qint32 plotNumber = row.insert(QStringLiteral("PlotID"));

    for (int n = 1; n <= MarkerCount; ++n) {
        const int offset = n - 1;
        storage::FieldWriter marker(file, QStringLiteral("Markers"));
        marker.set(QStringLiteral("PlotID"), plotNumber);
        marker.set(QStringLiteral("MarkerNumber"), n);
        marker.set(QStringLiteral("Status"), record::leadingNumber(lines.line(StatusLine + offset)));
        marker.set(QStringLiteral("ArrayPoint"), record::leadingNumber(lines.line(ArrayPointLine + offset)));
        marker.set(QStringLiteral("Frequency"),
            static_cast<double>(record::strictSingle(lines.line(FrequencyLine + offset))));
        marker.set(QStringLiteral("Value"), 0);
        marker.set(
            QStringLiteral("DeltaStatus"), record::leadingNumber(lines.line(DeltaStatusLine + offset)));
        marker.set(QStringLiteral("Point"), record::leadingNumber(lines.line(PointLine + offset)));
        marker.insert();
    }
}

QString KVDatabase::Store(const Plot& MyPlot)
{
    // Set only once BEGIN has succeeded, so a rollback is tried only for a transaction begun here.
    // It stays set through COMMIT, so a failed commit is rolled back too.
    bool inTransaction = false;
    try {
        if (MyPlot.TextsBroken)
            throw Error(ErrorNumber::TypeMismatch);
        const record::HeaderLines lines(MyPlot.HeaderBuffer);
        // Done before BEGIN, so that the newer columns can be added before storeRows fills them
        // and a later rollback does not take them away again.
        runUpgradeChain();
        // The row and its four markers are saved together or not at all.
        storage::DatabaseFile& file = openFile();
        file.exec(file.prepared(QStringLiteral("BEGIN")));
        inTransaction = true;
        storeRows(MyPlot, lines);
        file.exec(file.prepared(QStringLiteral("COMMIT")));
        return QStringLiteral("True");
    } catch (const Error& error) {
        if (inTransaction) {
            try {
                // A rollback that fails is ignored, so that the caller still hears of the error
                // that caused it.
                openFile().execute(QStringLiteral("ROLLBACK"));
            } catch (const Error&) {
            }
        }
        const bool sessionMissing = error.number == ErrorNumber::RelatedRowMissing && sessionFailure_;
        const QString message = errorNumberText(sessionMissing ? *sessionFailure_ : error);
        plot_store::showStoreFailure(message);
        return message;
    }
}

} // namespace harnel
