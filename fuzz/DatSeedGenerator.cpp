#include "DatFixtures.h"
#include "DatWriter.h"
#include "SeedFolder.h"

#include <QCoreApplication>

#include <cstdio>

// Writes one .dat file per fixture store with the program's own writer: the seeds of the
// current reader's fuzz target.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;

    struct Seed
    {
        QString name;
        void (*fill)();
    };
    QList<Seed> seeds;
    for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores())
        seeds.append({QString::fromLatin1(store.name), store.fill});
    seeds.append({QStringLiteral("PowerMeter"), datfixtures::fillPowerMeterStore});

    for (const Seed& seed : seeds) {
        datfixtures::clearStore();
        seed.fill();
        if (File_IO::Write_Dat_File(folder.filePath(seed.name + QStringLiteral(".dat"))) != 1) {
            std::fprintf(stderr, "could not write the seed %s\n", qPrintable(seed.name));
            return 1;
        }
    }
    return 0;
}
