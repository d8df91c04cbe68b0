// How the trace database server's Store compares with the plainest way to write the same rows:
// 1,000 traces of 550 points, written by the main program's .dat writer and scrambled as the
// main program hands them over, stored into one session. store_us is the server's Store as its
// adaptor calls it, a transaction per trace; reference_us the same rows by prepared statements,
// also a transaction per trace (a stored trace is on the disk when Store answers), same schema
// and connection settings; bus_us the client's whole road to the real server as the main program
// takes it (create a plot, set its two texts, Store, Release), which mostly measures the bus
// daemon. All figures per trace.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <DatWriter.h>
#include <HarnelClient.h>
#include <KVDatabase.h>
#include <PrivateSessionBus.h>
#include <Scramble.h>
#include <StorageFixtures.h>
#include <TraceStore.h>
#include <UiService.h>
#include <UnitText.h>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int Traces = 1000;
constexpr int Points = 550;

// The points text of one trace as the main program hands it to the server.
QString handedOverPoints()
{
    App_Main::ResetPublicHeader();
    TraceHeader& header = Public_Trace_Header[0];
    header.NumPoints = Points;
    header.TraceCount = 1;
    for (int point = 0; point < Points; ++point) {
        Public_Trace_Freq[0][point] = 1500.0 + point * 1.8;
        Public_Trace_Mag[0][point] = -20.0 + 10.0 * std::sin(point / 17.0);
        Public_Trace_Phase[0][point] = std::fmod(point * 3.7, 360.0) - 180.0;
    }
    QString text;
    File_IO::Build_Dat_Text(text);
    return File_IO::Scramble_Db_Points(text);
}

std::shared_ptr<harnel::KVDatabase> databaseInSession(const QString& path)
{
    auto db = std::make_shared<harnel::KVDatabase>();
    db->CreateDb(path);
    db->LoadCapture(db->NewCapture());
    return db;
}

double storeMicroseconds(harnel::KVDatabase& db, const harnel::Plot& plot)
{
    QElapsedTimer timer;
    timer.start();
    for (int trace = 0; trace < Traces; ++trace) {
        if (db.Store(plot) != QLatin1String("True"))
            return -1;
    }
    return timer.nsecsElapsed() / 1000.0 / Traces;
}

// The rows Store wrote for one trace, written again by prepared statements.
double referenceMicroseconds(const harnel::KVDatabase& stored, harnel::KVDatabase& target)
{
    QSqlQuery row(stored.file()->database());
    row.exec(QStringLiteral("SELECT * FROM Plots WHERE PlotID = 1"));
    row.next();
    const QSqlRecord plot = row.record();
    QSqlQuery markerRows(stored.file()->database());
    markerRows.exec(QStringLiteral("SELECT * FROM Markers WHERE PlotID = 1"));
    QList<QSqlRecord> markers;
    while (markerRows.next())
        markers.append(markerRows.record());

    QStringList plotColumns;
    QStringList plotMarks;
    for (int i = 0; i < plot.count(); ++i) {
        if (plot.fieldName(i) != QLatin1String("PlotID")) {
            plotColumns.append(plot.fieldName(i));
            plotMarks.append(QStringLiteral("?"));
        }
    }
    const QSqlDatabase db = target.file()->database();
    QSqlQuery insertPlot(db);
    insertPlot.prepare(QStringLiteral("INSERT INTO Plots (%1) VALUES (%2) RETURNING PlotID")
                           .arg(plotColumns.join(','), plotMarks.join(',')));
    QSqlQuery insertMarker(db);
    insertMarker.prepare(
        QStringLiteral("INSERT INTO Markers (PlotID, MarkerNumber, ArrayPoint, Frequency, Value, "
                       "Status, DeltaStatus, Point) VALUES (?,?,?,?,?,?,?,?)"));
    QElapsedTimer timer;
    timer.start();
    for (int trace = 0; trace < Traces; ++trace) {
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        for (const QString& column : plotColumns)
            insertPlot.addBindValue(plot.value(column));
        insertPlot.exec();
        insertPlot.next();
        const QVariant plotNumber = insertPlot.value(0);
        insertPlot.finish();
        for (const QSqlRecord& marker : markers) {
            insertMarker.addBindValue(plotNumber);
            for (int i = 1; i < marker.count(); ++i)
                insertMarker.addBindValue(marker.value(i));
            insertMarker.exec();
        }
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    return timer.nsecsElapsed() / 1000.0 / Traces;
}

double busMicroseconds(const QString& path, const QString& header, const QString& points)
{
    testsupport::PrivateSessionBus bus;
    bus.endOwnerAtEnd(QStringLiteral("example.velmora.Harnel"));
    const QString server = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/harnel");
    harnel::client::Object db
        = harnel::client::createObject(bus.connection(), QStringLiteral("Harnel.KVDatabase"), server);
    db.call(QStringLiteral("CreateDb"), {path});
    db.call(QStringLiteral("LoadCapture"), {db.call(QStringLiteral("NewCapture")).value});
    const QByteArray headerUnits = harnel::encodeUnits(header);
    const QByteArray pointUnits = harnel::encodeUnits(points);
    QElapsedTimer timer;
    timer.start();
    for (int trace = 0; trace < Traces; ++trace) {
        harnel::client::Object plot
            = harnel::client::createObject(bus.connection(), QStringLiteral("Harnel.Plot"), server);
        plot.setEach(
            {{QStringLiteral("HeaderBuffer"), headerUnits}, {QStringLiteral("PointsBuffer"), pointUnits}});
        if (db.call(QStringLiteral("Store"), {plot.argument()}).value.toString() != QLatin1String("True"))
            return -1;
        plot.release();
    }
    const double perTrace = timer.nsecsElapsed() / 1000.0 / Traces;
    db.call(QStringLiteral("byebye"));
    return perTrace;
}

void BM_HarnelStore(benchmark::State& state)
{
    ui::ScriptedUi ui;
    QTemporaryDir folder;
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
    plot.PointsBuffer = handedOverPoints();
    for (auto _ : state) {
        const auto stored = databaseInSession(folder.filePath(QStringLiteral("store.MDB")));
        const double store = storeMicroseconds(*stored, plot);
        const auto reference = databaseInSession(folder.filePath(QStringLiteral("reference.MDB")));
        const double referenceTime = referenceMicroseconds(*stored, *reference);
        const double busTime = busMicroseconds(
            folder.filePath(QStringLiteral("bus.MDB")), plot.HeaderBuffer, plot.PointsBuffer);
        state.counters["store_us"] = store;
        state.counters["reference_us"] = referenceTime;
        state.counters["ratio"] = store / referenceTime;
        state.counters["bus_us"] = busTime;
        state.counters["bus_ratio"] = busTime / referenceTime;
        state.counters["points_chars"] = double(plot.PointsBuffer.size());
    }
}

BENCHMARK(BM_HarnelStore)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
