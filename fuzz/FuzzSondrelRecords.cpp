#include "ControlTarget.h"
#include "FuzzFiles.h"

#include <QByteArray>

#include <Codepage.h>
#include <PlotCore.h>
#include <RecordHeader.h>
#include <TraceChecksum.h>
#include <UiService.h>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The trace-view control's entry of outside bytes: a downloaded record or a .RAW file as
// ShowTrace takes it, the same bytes as a text trace's header and checksum line; then the upload
// record of the shown trace or of the bytes as a file of a kind with an upload. A trace the
// control reports on (a failed measurement) gets its message box answered, as a user would.
// Each input makes one upload, chosen by its length, which mutations change all the time:
// making them all would take most of an input's time. The control's trace
// number is one without a spectrogram slot: a spectrogram's 80 sweeps then keep no levels and
// write none of their 16,040 level lines, which would set the pace of every spectrogram input.
// The text loaders, the spectrogram's among them, have a target of their own.
namespace {

// The spectrogram's trace numbers are 0 to 5.
constexpr qint16 NoSpectrogramSlot = 6;
// The shown trace (""), or the bytes as a file of a kind with an upload.
const char* const Uploads[] = {"", "t.RAW", "t.GSM", "t.VNA", "t.SPA", "t.CDMA", "t.EVDO", "t.ET1", "t.PM"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startControlTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ui::ScriptedUi user;
    static sondrel::PlotCore core;
    core.setTraceNum(NoSpectrogramSlot);
    core.ShowTrace(bytes);
    const QString text = text::fromCp1252(bytes);
    sondrel::PlotState state;
    sondrel::ParseTextHeader(state, text);
    DecodeMod::GetChecksumValue(text);
    const char* const upload = Uploads[size % std::size(Uploads)];
    if (!*upload) {
        core.GetUpLoadTraceB(QString());
        return 0;
    }
    if (const QString path = fuzzfiles::write(QLatin1StringView(upload), bytes); !path.isEmpty())
        core.GetUpLoadTraceB(path);
    return 0;
}
