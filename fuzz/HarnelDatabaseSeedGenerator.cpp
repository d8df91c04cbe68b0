#include "SeedFolder.h"

#include <QCoreApplication>

#include <KVDatabase.h>
#include <StorageFixtures.h>

// Writes a database of the current schema holding two plots of one session, and one file of
// each older schema version: the seeds of the database file's fuzz target.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    for (const float version : {1.0f, 1.1f, 1.2f, 1.3f, 2.0f})
        harnel::fixtures::writeOlderFile(folder.filePath(QStringLiteral("v%1.MDB").arg(version)), version);
    harnel::KVDatabase db;
    if (db.CreateDb(folder.filePath(QStringLiteral("current.MDB"))) != -1)
        return 1;
    db.LoadCapture(db.NewCapture());
    harnel::Plot plot;
    plot.HeaderBuffer = harnel::fixtures::clientHeaderBuffer();
    plot.PointsBuffer = harnel::fixtures::awkwardPoints();
    const bool stored = db.Store(plot) == u"True" && db.Store(plot) == u"True";
    db.CloseDB();
    return stored ? 0 : 1;
}
