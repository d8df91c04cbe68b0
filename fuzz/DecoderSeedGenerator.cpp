#include "DecoderFixtures.h"
#include "DecoderFuzzInput.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Writes one fuzz input per decoder test fixture: the seeds of the decoders' fuzz target.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const decoderfixtures::Fixture& fixture : decoderfixtures::seedFixtures()) {
        DecoderFuzzInput input;
        input.kind = quint8(fixture.kind);
        input.family = quint8(fixture.family);
        input.firmware = QByteArray(fixture.firmware);
        input.setupA = QByteArray(29, char(0x41));
        input.setupB = QByteArray(21, char(0x42));
        input.standardName = QByteArray("GSM 900");
        input.record = fixture.record;
        QFile file(folder.filePath(QLatin1String(fixture.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(input.bytes()) != input.bytes().size())
            return 1;
    }
    return 0;
}
