#include "FuzzFiles.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <AntennaListFile.h>
#include <cstddef>
#include <cstdint>

// An antenna list file from its bytes on: the scan of its sections and the reading of every key
// into a table, as File Open loads it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path
        = fuzzfiles::write(QStringLiteral("fuzz.ant"), QByteArrayView(data, static_cast<qsizetype>(size)));
    if (path.isEmpty())
        return 0;
    ostrane::AntennaTable table;
    ostrane::LoadAntennaList(table, path);
    return 0;
}
