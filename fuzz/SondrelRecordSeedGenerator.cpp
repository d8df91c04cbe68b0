/*
 * Writes each record as raw bytes first, then has one PlotCore save text traces of the monitor
 * record and the spectrogram from those same bytes. The spectrogram's text is cut down last, since
 * it must exist in full before it can be shortened. The first failure ends the run with a non-zero
 * code and leaves the seeds already written in place.
 */
#include "SeedFolder.h"
#include "SpectrogramSeed.h"

#include <QApplication>
#include <QFile>

#include <PlotCore.h>
#include <RecordFixtures.h>

// Writes a power-monitor record and a spectrogram with the text traces the control saves of
// them, and records of the cellular kinds in both firmware generations: the seeds of the
// control's record fuzz target.
int main(int argc, char** argv)
{
    // Qt reads the platform name while the application object is built, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    const QByteArray record = monitorRecord();
    QFile raw(folder.filePath(QStringLiteral("monitor.RAW")));
    if (!raw.open(QIODevice::WriteOnly) || raw.write(record) != record.size())
        return 1;
    struct Cellular
    {
        const char* name;
        quint8 kind;
        const char* version;
        int size;
    };
    const Cellular cellular[] = {{"gsm.RAW", 145, "3.10", 2562}, {"cdma.RAW", 144, "3.14", 1839},
        {"cdma320.RAW", 144, "3.20", 1839}, {"evdo.RAW", 146, "3.14", 3152},
        {"evdo320.RAW", 146, "3.20", 4150}};
    for (const Cellular& c : cellular) {
        const QByteArray bytes = cellularRecord(c.kind, c.version, c.size);
        QFile file(folder.filePath(QLatin1StringView(c.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    const QByteArray spectrogram = spectrogramRecord();
    QFile sweeps(folder.filePath(QStringLiteral("spectrogram.RAW")));
    if (!sweeps.open(QIODevice::WriteOnly) || sweeps.write(spectrogram) != spectrogram.size())
        return 1;
    sondrel::PlotCore core;
    // These paths carry no extension and are variables because the save can change them; the
    // shortening needs the path as the save left it.
    QString text = folder.filePath(QStringLiteral("monitor"));
    QString sweepsText = folder.filePath(QStringLiteral("spectrogram"));
    if (!core.SaveRawTraceB(record, text) || !core.SaveRawTraceB(spectrogram, sweepsText))
        return 1;
    return shortenSpectrogramText(sweepsText) ? 0 : 1;
}
