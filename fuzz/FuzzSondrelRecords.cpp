#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <Codepage.h>
#include <PlotCore.h>
#include <RecordHeader.h>
#include <TraceChecksum.h>
#include <UiService.h>
#include <WaterfallRecordFile.h>
#include <cstddef>
#include <cstdint>

// The trace-view control's entry of outside bytes: a downloaded record or a .RAW file as
// ShowTrace takes it, the same bytes as a text trace's header and checksum line and as the
// keys, level lines and stamps of a spectrogram file past its checksum; then the upload records
// of the shown trace and of the bytes as a file of each kind with an upload. A trace the control
// reports on (a failed measurement) gets its message box answered, as a user would.
namespace {

QTemporaryDir* files = nullptr;
const char* const UploadFiles[] = {"t.RAW", "t.GSM", "t.VNA", "t.SPA", "t.CDMA", "t.EVDO", "t.ET1", "t.PM"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // The spectrum analyser's record files leave their dump in the current folder.
    static QTemporaryDir folder;
    files = &folder;
    QDir::setCurrent(folder.path());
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
    sondrel::PlotState spectrogram;
    sondrel::ReadSpectroText(spectrogram, text, [](int) {});
    core.GetUpLoadTraceB(QString());
    for (const char* name : UploadFiles) {
        QFile file(files->filePath(QLatin1StringView(name)));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
            file.close();
            core.GetUpLoadTraceB(file.fileName());
        }
    }
    return 0;
}
