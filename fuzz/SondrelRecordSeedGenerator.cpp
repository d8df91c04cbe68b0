#include "SeedFolder.h"

#include <QApplication>
#include <QFile>

#include <PlotCore.h>
#include <RecordFixtures.h>

// Writes a power-monitor record and the text trace the control saves of it: the seeds of the
// control's record fuzz target.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    const QByteArray record = monitorRecord();
    QFile raw(folder.filePath(QStringLiteral("monitor.RAW")));
    if (!raw.open(QIODevice::WriteOnly) || raw.write(record) != record.size())
        return 1;
    sondrel::PlotCore core;
    QString text = folder.filePath(QStringLiteral("monitor"));
    return core.SaveRawTraceB(record, text) ? 0 : 1;
}
