#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <CableListFile.h>
#include <CableSheet.h>
#include <GridModel.h>
#include <UiService.h>
#include <WaveguideListFile.h>
#include <WaveguideSheet.h>
#include <cstddef>
#include <cstdint>

// A list file from its bytes on, as File Open of the cable and of the waveguide editor loads it:
// the scan of its sections, the cable layout test and the reading of every key into a new sheet
// of each editor.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static ui::ScriptedUi user;
    const QString path = folder.filePath(QStringLiteral("fuzz.lst"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    grid::GridModel cells;
    brevik::CableSheet sheet(cells);
    sheet.buildLayout(brevik::ListLayout::Current);
    brevik::LoadCableList(sheet, path);
    grid::GridModel waveguideCells;
    waveguide::WaveguideSheet waveguides(waveguideCells);
    waveguides.buildLayout();
    waveguide::LoadCableList(waveguides, path);
    return 0;
}
