#include <QByteArray>

#include <SignalCheck.h>
#include <SignalFile.h>
#include <cstddef>
#include <cstdint>

// A signal-standard table file from its bytes on: the read, the check that follows every load,
// and the write of what was read, which must read back to the same table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    signalfile::ReadResult read = signalfile::read(bytes);
    if (!read.loaded)
        return 0;
    pellaro::Check_Table(read.table, {});
    const QByteArray written = signalfile::write(read.table);
    const signalfile::ReadResult again = signalfile::read(written);
    if (!again.loaded || signalfile::write(again.table) != written)
        __builtin_trap();
    return 0;
}
