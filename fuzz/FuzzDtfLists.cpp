#include "FuzzFiles.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <DtfListFiles.h>
#include <cstddef>
#include <cstdint>

// A cable or waveguide list file as the distance-to-fault dialog reads it: the entry names of
// its list, then the values the dialog takes of each entry.
namespace {

// Entries past these are not read: every value read parses the whole file again, and a later
// entry's values are read as the first ones' are.
constexpr int ReadEntries = 4;
const char* const Keys[] = {"PropagationVelocity", "InsertionLoss", "DtfWgCutoffFreq", "dtfWgInsertionLoss"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path
        = fuzzfiles::write(QStringLiteral("list.lst"), QByteArrayView(data, static_cast<qsizetype>(size)));
    if (path.isEmpty())
        return 0;
    const std::optional<QStringList> entries = dtflists::readEntries(path);
    if (!entries)
        __builtin_trap();
    for (const QString& entry : entries->mid(0, ReadEntries)) {
        for (const char* key : Keys)
            dtflists::entryValue(path, entry, QLatin1StringView(key));
    }
    return 0;
}
