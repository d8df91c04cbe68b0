/*
 * Turns each decoder fixture into a seed file named after it, serialised by the same struct that
 * the parsing side uses. The flags stay 0 and the query answers are fixed fillers, so seeds differ
 * only in decoder kind, family, firmware and record.
 */
#include "DecoderFixtures.h"
#include "DecoderFuzzInput.h"
#include "SeedFolder.h"

#include <QFile>

// Writes one fuzz input per decoder test fixture: the seeds of the decoders' fuzz target.
int main(int argc, char** argv)
{
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    for (const decoderfixtures::Fixture& fixture : decoderfixtures::seedFixtures()) {
        DecoderFuzzInput input;
        input.kind = quint8(fixture.kind);
        input.family = quint8(fixture.family);
        input.firmware = QByteArray(fixture.firmware);
        // The lengths match the widths of the header's two setup fields, so nothing is padded or
        // cut; the shorter name below is filled up with zeros to 16 bytes.
        input.setupA = QByteArray(29, char(0x41));
        input.setupB = QByteArray(21, char(0x42));
        input.standardName = QByteArray("GSM 900");
        input.record = fixture.record;
        QFile file(folder.filePath(QLatin1String(fixture.name)));
        // A short write counts as a failure too, and the first failure ends the run with the
        // earlier seeds left in the folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(input.bytes()) != input.bytes().size())
            return 1;
    }
    return 0;
}
