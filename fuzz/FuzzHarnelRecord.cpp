#include <QByteArray>
#include <QCoreApplication>

#include <HarnelError.h>
#include <HeaderRecord.h>
#include <UnitText.h>
#include <cstddef>
#include <cstdint>

// The database server's hand-over record from its bytes on: the units, the line split and every
// line's reading, as Store takes them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

namespace harnel_record_fuzz {

// A reading that refuses its line raises the server's error, as Store reports it.
template<typename Reading> void readRefusing(Reading reading, const std::optional<QString>& line)
{
    try {
        reading(line);
    } catch (const harnel::Error&) {
    }
}

} // namespace harnel_record_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace harnel::record;
    const auto buffer
        = harnel::decodeUnits(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!buffer)
        return 0;
    try {
        const HeaderLines lines(*buffer);
        for (const LineRule& rule : lineTable()) {
            const auto line = lines.line(rule.line);
            harnel_record_fuzz::readRefusing(strictInteger, line);
            harnel_record_fuzz::readRefusing(strictSingle, line);
            harnel_record_fuzz::readRefusing(leadingNumber, line);
        }
    } catch (const harnel::Error&) {
        // Too many lines or too long a record: Store refuses it whole.
    }
    return 0;
}
