#include <QApplication>
#include <QByteArray>

#include <Codepage.h>
#include <PlotCore.h>
#include <RecordHeader.h>
#include <TraceChecksum.h>
#include <UiService.h>
#include <cstddef>
#include <cstdint>

// The trace-view control's entry of outside bytes: a downloaded record or a .RAW file as
// ShowTrace takes it, and the same bytes as a text trace's header and checksum line. A trace the
// control reports on (a failed measurement) gets its message box answered, as a user would.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ui::ScriptedUi user;
    static sondrel::PlotCore core;
    core.ShowTrace(bytes);
    const QString text = text::fromCp1252(bytes);
    sondrel::PlotState state;
    sondrel::ParseTextHeader(state, text);
    DecodeMod::GetChecksumValue(text);
    return 0;
}
