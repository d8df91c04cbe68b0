// How the trace database server's Store compares with the plainest way to write the same rows:
// 1,000 traces of 550 points, written by the main program's .dat writer and scrambled as the
// main program hands them over, stored into one session. store_us is the server's Store as its
// adaptor calls it, a transaction per trace; reference_us the same rows by prepared statements,
// also a transaction per trace (a stored trace is on the disk when Store answers), same schema
// and connection settings; bus_us the client's whole road to the real server as the main program
// takes it (create a plot; set its two texts, Store and Release sent before any answer is
// awaited). The roads take turns in blocks, so that a load on the machine, the disk's above all,
// falls on each alike. Where the bus road's time goes: roundtrip_us is a call of a member that
// does nothing (a property read), create_us creating and releasing a plot. All figures per trace
// or call.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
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
#include <array>
#include <bench_report.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace {

constexpr int Blocks = 10;
constexpr int TracesPerBlock = 100;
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

// One way of storing a trace (or one step of the bus road), and the time it has taken so far.
struct Road
{
    const char* counter;
    std::function<bool()> once;
    qint64 nanoseconds = 0;
};

// The rows Store wrote for one trace, written again by prepared statements.
class ReferenceRows
{
public:
    ReferenceRows(const harnel::KVDatabase& stored, harnel::KVDatabase& target)
        : db_(target.file()->database())
        , insertPlot_(db_)
        , insertMarker_(db_)
    {
        QSqlQuery row(stored.file()->database());
        row.exec(QStringLiteral("SELECT * FROM Plots WHERE PlotID = 1"));
        row.next();
        plot_ = row.record();
        QSqlQuery markerRows(stored.file()->database());
        markerRows.exec(QStringLiteral("SELECT * FROM Markers WHERE PlotID = 1"));
        while (markerRows.next())
            markers_.append(markerRows.record());
        QStringList marks;
        for (int i = 0; i < plot_.count(); ++i) {
            if (plot_.fieldName(i) != QLatin1String("PlotID")) {
                plotColumns_.append(plot_.fieldName(i));
                marks.append(QStringLiteral("?"));
            }
        }
        insertPlot_.prepare(QStringLiteral("INSERT INTO Plots (%1) VALUES (%2) RETURNING PlotID")
                                .arg(plotColumns_.join(','), marks.join(',')));
        insertMarker_.prepare(
            QStringLiteral("INSERT INTO Markers (PlotID, MarkerNumber, ArrayPoint, Frequency, Value, "
                           "Status, DeltaStatus, Point) VALUES (?,?,?,?,?,?,?,?)"));
    }

    bool storeOne()
    {
        QSqlQuery(db_).exec(QStringLiteral("BEGIN"));
        for (const QString& column : std::as_const(plotColumns_))
            insertPlot_.addBindValue(plot_.value(column));
        insertPlot_.exec();
        insertPlot_.next();
        const QVariant plotNumber = insertPlot_.value(0);
        insertPlot_.finish();
        for (const QSqlRecord& marker : std::as_const(markers_)) {
            insertMarker_.addBindValue(plotNumber);
            for (int i = 1; i < marker.count(); ++i)
                insertMarker_.addBindValue(marker.value(i));
            insertMarker_.exec();
        }
        return QSqlQuery(db_).exec(QStringLiteral("COMMIT"));
    }

private:
    QSqlDatabase db_;
    QSqlQuery insertPlot_;
    QSqlQuery insertMarker_;
    QSqlRecord plot_;
    QList<QSqlRecord> markers_;
    QStringList plotColumns_;
};

// The real server on a bus of its own, with a database in a session.
class BusRoad
{
public:
    BusRoad(const QString& path, const harnel::Plot& plot)
        : server_(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/harnel"))
        , headerUnits_(harnel::encodeUnits(plot.HeaderBuffer))
        , pointUnits_(harnel::encodeUnits(plot.PointsBuffer))
    {
        bus_.endOwnerAtEnd(QStringLiteral("example.velmora.Harnel"));
        db_ = create();
        db_.call(QStringLiteral("CreateDb"), {path});
        db_.call(QStringLiteral("LoadCapture"), {db_.call(QStringLiteral("NewCapture")).value});
    }
    ~BusRoad() { db_.call(QStringLiteral("byebye")); }

    bool storeOne()
    {
        harnel::client::Object plot = create(QStringLiteral("Harnel.Plot"));
        harnel::client::Pipeline store;
        store.set(plot, QStringLiteral("HeaderBuffer"), headerUnits_);
        store.set(plot, QStringLiteral("PointsBuffer"), pointUnits_);
        store.call(db_, QStringLiteral("Store"), {plot.argument()});
        plot.release();
        return store.finish().value.toString() == QLatin1String("True");
    }
    bool roundTrip() const { return db_.get(QStringLiteral("Key")).ok(); }
    bool createAndRelease()
    {
        harnel::client::Object plot = create(QStringLiteral("Harnel.Plot"));
        const bool created = !plot.isNothing();
        plot.release();
        return created;
    }

private:
    harnel::client::Object create(const QString& classIdentifier = QStringLiteral("Harnel.KVDatabase"))
    {
        return harnel::client::createObject(bus_.connection(), classIdentifier, server_);
    }

    testsupport::PrivateSessionBus bus_;
    QString server_;
    QByteArray headerUnits_;
    QByteArray pointUnits_;
    harnel::client::Object db_;
};

void BM_HarnelStore(benchmark::State& state)
{
    ui::ScriptedUi ui;
    QTemporaryDir folder;
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
    plot.PointsBuffer = handedOverPoints();
    for (auto _ : state) {
        const auto stored = databaseInSession(folder.filePath(QStringLiteral("store.MDB")));
        // The reference copies the rows of the first stored trace.
        stored->Store(plot);
        const auto target = databaseInSession(folder.filePath(QStringLiteral("reference.MDB")));
        ReferenceRows reference(*stored, *target);
        BusRoad bus(folder.filePath(QStringLiteral("bus.MDB")), plot);
        std::array roads {
            Road {"store_us", [&] { return stored->Store(plot) == QLatin1String("True"); }},
            Road {"reference_us", [&] { return reference.storeOne(); }},
            Road {"bus_us", [&] { return bus.storeOne(); }},
            Road {"roundtrip_us", [&] { return bus.roundTrip(); }},
            Road {"create_us", [&] { return bus.createAndRelease(); }},
        };
        for (int block = 0; block < Blocks; ++block) {
            for (Road& road : roads) {
                QElapsedTimer timer;
                timer.start();
                for (int trace = 0; trace < TracesPerBlock; ++trace) {
                    if (!road.once()) {
                        state.SkipWithError(road.counter);
                        return;
                    }
                }
                road.nanoseconds += timer.nsecsElapsed();
            }
        }
        QJsonObject figures;
        for (const Road& road : roads) {
            const double perTrace = road.nanoseconds / 1000.0 / (Blocks * TracesPerBlock);
            state.counters[road.counter] = perTrace;
            figures[QString::fromLatin1(road.counter)] = perTrace;
        }
        state.counters["ratio"] = state.counters["store_us"] / state.counters["reference_us"];
        state.counters["bus_ratio"] = state.counters["bus_us"] / state.counters["reference_us"];
        state.counters["points_chars"] = double(plot.PointsBuffer.size());
        for (const char* counter : {"ratio", "bus_ratio", "points_chars"})
            figures[QString::fromLatin1(counter)] = state.counters[counter].value;
        if (!bench::writeFigures(QStringLiteral("harnel-store.json"), figures))
            state.SkipWithError("the figures were not written");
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
