#include <QApplication>
#include <QByteArray>

#include <Codepage.h>
#include <PlotCore.h>
#include <PowerMeterRecord.h>
#include <Scramble.h>
#include <TextFields.h>
#include <cstddef>
#include <cstdint>

// The power meter's .dat export as File Open shows it in a power-meter window: the file's
// characters, the check that they unscramble, the read of its fields into a kind-64 trace and
// the redraw. The input is the export before the meter scrambles it, so that mutations work on
// its fields; the scramble is a byte-for-byte exclusive-or, so every file is reached.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray plain(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString file = text::fromCp1252(File_IO::Scramble_Dat_Text(plain));
    if (!DecodeMod::UnscrambleDat(file))
        return 0;
    sondrel::PlotCore core;
    sondrel::LoadPowerMeterDat(core, file);
    core.RedrawTrace();
    return 0;
}
