#include "SeedFolder.h"
#include "SpectrogramSeed.h"
#include "TextTraceFuzzInput.h"

#include <QApplication>
#include <QFile>

#include <AnalyserRecordBytes.h>
#include <PlotCore.h>
#include <RecordFixtures.h>
#include <TraceKindTables.h>
#include <cstdio>
#include <utility>

// Writes a text trace of every kind with a text loader, as the control saves it from a record
// of the kind (the spectrogram's shortened, and of the trace the target's control shows), and
// turns each into an input of the text-trace fuzz target.
namespace {

struct KindRecord
{
    const char* name;
    QByteArray record;
    // Lines of the saved text replaced before it becomes a seed.
    QList<std::pair<QByteArray, QByteArray>> edits = {};
};

bool writeSeed(const QDir& folder, const KindRecord& kind)
{
    sondrel::PlotCore core;
    QString path = folder.filePath(QLatin1StringView(kind.name));
    if (!core.SaveRawTraceB(kind.record, path))
        return false;
    const QString extension = sondrel::TraceFileExtension(path);
    if (extension == u"SPG" && !shortenSpectrogramText(path))
        return false;
    QFile text(path);
    if (!text.open(QIODevice::ReadOnly))
        return false;
    QByteArray file = text.readAll();
    // The target's trace without a spectrogram slot, as the target's control has it.
    file.replace("Trace num:\t0", "Trace num:\t6");
    for (const auto& [line, replacement] : kind.edits)
        file.replace(line, replacement);
    const std::optional<QByteArray> input = TextTraceFuzzInput::ofFile(extension, file);
    text.remove();
    QFile seed(folder.filePath(QLatin1StringView(kind.name) + u'-' + extension));
    return input && seed.open(QIODevice::WriteOnly) && seed.write(*input) == input->size();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    const KindRecord kinds[] = {
        {"vna", analyserrecords::vnaRecord(0, 5).bytes()},
        // Levels whose span overflows, which once kept the axis rounding from ending.
        {"vna-extreme-levels", analyserrecords::vnaRecord(0, 5).bytes(),
            {{"Data point 0:\t-60", "Data point 0:\t3E38"}, {"Data point 1:\t-60", "Data point 1:\t-3E38"}}},
        {"spa", analyserrecords::spaRecord(401).bytes()},
        {"scanner", monitorRecord(2000, 57)},
        {"meter", monitorRecord(152, 64)},
        {"monitor", monitorRecord(120, 65)},
        {"accurate-meter", monitorRecord(2000, 67)},
        {"spectrogram", spectrogramRecord()},
        {"e1t1", monitorRecord(2000, 96)},
        {"cdma", cellularRecord(144, "3.20", 1839)},
        {"gsm", cellularRecord(145, "3.10", 2562)},
        {"evdo", cellularRecord(146, "3.20", 4150)},
        {"iden", monitorRecord(4000, 147)},
        {"gps-tester", monitorRecord(4000, 148)},
    };
    int failed = 0;
    for (const KindRecord& kind : kinds) {
        if (!writeSeed(folder, kind)) {
            std::fprintf(stderr, "no text trace of the %s record\n", kind.name);
            failed = 1;
        }
    }
    return failed;
}
