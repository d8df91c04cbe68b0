#include "LinkReplyFuzzInput.h"
#include "SeedFolder.h"

#include <QFile>

#include <Replies.h>

// Writes an answer of the simulated instrument to each of the link's readers, and a whole capture's
// answers in the order they are asked for: the seeds of the link's reply fuzz target.
namespace {

using Reader = LinkReplyFuzzInput::Reader;
using Piece = LinkReplyFuzzInput::Piece;

const QByteArray Acknowledged = QByteArray::fromHex("FF");

// A frame of the given size, its length word included, whose bytes count up.
QByteArray frame(int size)
{
    QByteArray bytes(size, '\0');
    bytes[0] = char((size - 2) >> 8);
    bytes[1] = char((size - 2) & 0xFF);
    for (int i = 2; i < size; ++i)
        bytes[i] = char(i & 0xFF);
    return bytes;
}

bool write(const QDir& folder, const char* name, Reader reader, const QList<Piece>& pieces)
{
    LinkReplyFuzzInput input;
    input.reader = reader;
    input.pieces = pieces;
    const QByteArray bytes = input.bytes();
    QFile file(folder.filePath(QLatin1StringView(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    sim::SimConfig config;
    config.family = 25;
    config.model = "MX210  ";
    config.firmware = "2.31";
    config.serial = 1234;
    const QByteArray identification = sim::identityReply(config);
    const QByteArray serialNumber = sim::serialReply(config);
    const QByteArray trace = frame(420);
    const QByteArray noTrace = frame(11);
    const bool written = write(folder, "identification", Reader::Identification, {{100, identification}})
        && write(folder, "serial", Reader::SerialNumber, {{100, serialNumber}})
        && write(folder, "speed", Reader::SpeedSwitch, {{400, Acknowledged}})
        && write(folder, "end", Reader::EndTransfer, {{100, Acknowledged}})
        && write(folder, "frame", Reader::TraceFrame, {{100, trace.left(11)}, {500, trace.sliced(11)}})
        && write(folder, "no-trace", Reader::TraceFrame, {{100, noTrace}})
        && write(folder, "spectrogram", Reader::SpectrogramFrame, {{8100, frame(32450)}})
        && write(folder, "legacy", Reader::LegacyFrame, {{100, frame(300)}})
        && write(folder, "capture", Reader::WholeCapture,
            {{100, identification}, {4900, serialNumber}, {500, Acknowledged}, {5500, trace},
                {1500, Acknowledged}, {1000, Acknowledged}});
    return written ? 0 : 1;
}
