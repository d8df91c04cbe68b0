#include "ControlTarget.h"
#include "FuzzFiles.h"
#include "TextTraceFuzzInput.h"

#include <QByteArray>
#include <QDir>

#include <Codepage.h>
#include <PlotCore.h>
#include <TraceChecksum.h>
#include <TraceKindTables.h>
#include <UiService.h>
#include <cstddef>
#include <cstdint>
#include <optional>

// Every text-trace loader of the control past its checksum check: the first byte chooses the
// kind, the rest is the file after its checksum line, which the target fills with the checksum
// the library computes, so that the loader reads what a saved file of the kind would hold.
// The control's trace number is one without a spectrogram slot, so that a spectrogram that names
// no trace of its own keeps no levels and writes none of its 16,040 level lines, which would set
// the pace of the target; the seed of the kind names that trace too.
namespace {

// The spectrogram's trace numbers are 0 to 5.
constexpr qint16 NoSpectrogramSlot = 6;

// The text with its checksum line filled, as the library fills a saved file's; nullopt when it
// did not fill it.
std::optional<QByteArray> checksummed(QByteArray text)
{
    if (!DecodeMod::FillTraceChecksum(text))
        return std::nullopt;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startControlTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TextTraceFuzzInput input = TextTraceFuzzInput::parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::optional<QByteArray> text = checksummed(input.file());
    if (!text)
        return 0;
    const QString name = QDir(fuzzfiles::folderPath()).filePath(QStringLiteral("trace.") + input.extension());
    const sondrel::TextLoaderRow* loader = sondrel::findTextLoader(name);
    if (!loader || !loader->load)
        __builtin_trap();
    // A loader that reports on the trace gets its message box answered, as a user would.
    const ui::ScriptedUi user;
    sondrel::PlotCore core;
    core.setTraceNum(NoSpectrogramSlot);
    loader->load(core, text::fromCp1252(*text), name);
    return 0;
}
