// Writes the project's sample files (samples/), one trace file of every kind of the trace-view
// control and the sample antenna list, through the suite's own writers:
//
//   sample-files FOLDER INSTRUMENT-SAMPLES
//
// The traces come from the stored plots of the simulator's sample instruments, written by the
// control's record entry and text-trace writer and named after their kind ("cdma.CDMA"); the
// antenna list ("antennas.ant") by the antenna editor's list file; the .dat samples from the
// sample analyser's plots in INSTRUMENT-SAMPLES (tools/instrument-sim/samples) and a cable-loss
// sweep.

#include "ConsoleUi.h"
#include "SampleAntennas.h"
#include "SampleDatFiles.h"
#include "SampleRecords.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <AntennaListFile.h>
#include <Plot.h>
#include <cstdio>

namespace {

void fail(const QString& why)
{
    std::fprintf(stderr, "sample-files: %s\n", qPrintable(why));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConsoleUi console;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: sample-files FOLDER INSTRUMENT-SAMPLES"));
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        fail(args[1] + QStringLiteral(" cannot be made"));
        return 1;
    }
    for (const samplerecords::SampleRecord& record : samplerecords::all()) {
        sondrel::Plot writer;
        QString path = folder.filePath(QFileInfo(record.file).completeBaseName());
        if (!writer.SaveRawTraceB(record.bytes, path)) {
            fail(path + QStringLiteral(" was not written"));
            return 1;
        }
    }
    const QString antennas = folder.filePath(QStringLiteral("antennas.ant"));
    if (const auto failure = ostrane::SaveAntennaList(sampleantennas::table(), antennas)) {
        fail(antennas + QStringLiteral(": ") + failure->reason);
        return 1;
    }
    if (!sampledatfiles::write(QDir(args[2]), folder))
        return 1;
    return console.messages() == 0 ? 0 : 1;
}
