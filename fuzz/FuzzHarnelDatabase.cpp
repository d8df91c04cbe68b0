#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <HarnelError.h>
#include <KVDatabase.h>
#include <StorageFixtures.h>
#include <UiService.h>
#include <cstddef>
#include <cstdint>
#include <memory>

// A database file as the database server opens it: the open, which refuses what is not one of
// its databases, the load of every plot it holds, a new session and the store of a plot, on a
// copy of the bytes in a folder of its own.
namespace {

// Plots past these are not loaded: a copy of a database that big tells nothing more.
constexpr int LoadedPlots = 64;

QList<qint32> plotNumbers(const harnel::KVDatabase& db)
{
    QList<qint32> numbers;
    QSqlQuery query(db.file()->database());
    if (query.exec(QStringLiteral("SELECT PlotID FROM Plots LIMIT %1").arg(LoadedPlots))) {
        while (query.next())
            numbers.append(query.value(0).toInt());
    }
    return numbers;
}

void useDatabase(const QString& path)
{
    harnel::KVDatabase db;
    if (db.OpenDb(path) != -1)
        return;
    try {
        for (const qint32 number : plotNumbers(db))
            db.LoadPlot(number);
        db.LoadCapture(db.NewCapture());
        harnel::Plot plot;
        plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
        plot.PointsBuffer = harnel::fixtures::awkwardPoints();
        db.Store(plot);
    } catch (const harnel::Error&) {
        // A member that fails reports the engine's error as the server does.
    }
    db.CloseDB();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The server's boxes after a failed member are answered as a user would.
    const ui::ScriptedUi user;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.MDB"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
        return 0;
    file.close();
    useDatabase(path);
    return 0;
}
