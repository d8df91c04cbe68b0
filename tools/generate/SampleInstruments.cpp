// Writes the stored plots and the signal-standard table of the simulator's sample instruments as
// the hex files their configs name:
//
//   sample-instruments FOLDER SIGNAL-TABLE.sig
//
// The records come from the sample records, the table block from the signal-standard editor's
// own file reader and block encoder, so the samples cannot drift from the formats.

#include "SampleRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <SignalBlock.h>
#include <SignalFile.h>
#include <cstdio>

namespace {

constexpr int BytesPerLine = 16;

void fail(const QString& why)
{
    std::fprintf(stderr, "sample-instruments: %s\n", qPrintable(why));
}

// Upper-case hex pairs, 16 to a line, as the simulator reads them.
QByteArray hexLines(const QByteArray& bytes)
{
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); i += BytesPerLine)
        text += bytes.mid(i, BytesPerLine).toHex(' ').toUpper() + '\n';
    return text;
}

bool writeHex(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(hexLines(bytes)) < 0 || !file.flush()) {
        fail(file.fileName() + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> signalBlock(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(path + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    const signalfile::ReadResult read = signalfile::read(file.readAll());
    if (!read.loaded) {
        fail(path + QStringLiteral(": not a signal-standard table"));
        return std::nullopt;
    }
    const pellaro::signalblock::EncodedBlock block = pellaro::signalblock::encodeBlock(read.table, 0);
    if (!block.error.isEmpty()) {
        fail(path + QStringLiteral(": ") + block.error);
        return std::nullopt;
    }
    return block.bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: sample-instruments FOLDER SIGNAL-TABLE.sig"));
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        fail(args[1] + QStringLiteral(": cannot be made"));
        return 1;
    }
    for (const samplerecords::SampleRecord& record : samplerecords::all()) {
        if (!writeHex(folder, record.file, record.bytes))
            return 1;
    }
    const std::optional<QByteArray> block = signalBlock(args[2]);
    if (!block || !writeHex(folder, QStringLiteral("signal-standards.hex"), *block))
        return 1;
    return 0;
}
