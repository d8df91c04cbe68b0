#include "SeedFolder.h"

#include <QFile>

#include <StorageFixtures.h>
#include <UnitText.h>

// Writes the main program's hand-over record of a trace: the seed of the record's fuzz target.
int main(int argc, char** argv)
{
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    const QByteArray record = harnel::encodeUnits(harnel::fixtures::clientHeaderBuffer());
    QFile file(folder.filePath(QStringLiteral("client-record")));
    return file.open(QIODevice::WriteOnly) && file.write(record) == record.size() ? 0 : 1;
}
