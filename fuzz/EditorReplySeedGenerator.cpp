/*
 * Builds three simulated instruments in memory, has the simulator compose the reply to each query,
 * and saves one seed file per case. Every seed goes through write(), which packs the reply kind,
 * the instrument's identification and the reply bytes with EditorReplyFuzzInput, the class the
 * fuzz target parses them with. The signal-standard block is the exception to the simulation: it
 * is encoded from a table file read from disk. The exit code is 0 only when all the files were
 * written.
 */
#include "EditorReplyFuzzInput.h"
#include "SeedFolder.h"

#include <QFile>

#include <AntennaReplies.h>
#include <CableReplies.h>
#include <Replies.h>
#include <SignalBlock.h>
#include <SignalFile.h>
#include <WaveguideReplies.h>

// Writes the simulated instrument's replies to the list editors' queries, each with the
// identification of an instrument that sends it, and the factory signal-standard table as the
// instrument's block: the seeds of the editors' reply fuzz target.
namespace {

using Reply = EditorReplyFuzzInput::Reply;

sim::SimConfig instrument(const char* model, const char* firmware)
{
    sim::SimConfig config;
    // Pads the model with spaces to seven characters: "R460H" gets two, "VK5093H" none.
    config.model = QByteArray(model).leftJustified(7, ' ');
    config.firmware = firmware;
    for (int n = 1; n <= 3; ++n) {
        const QByteArray name = "Item " + QByteArray::number(n);
        config.cableList.cables.push_back(
            {name, 66000u + n, {1000000000u, 1500000000u, 2000000000u}, {10000u, 20000u, 30000u}});
        config.antennaStore.antennas.push_back({name, 1, {{30000000u, 12}, {500000000u, 65535}}});
        config.waveguideList.waveguides.push_back({name, 657000000u, 12000u});
    }
    return config;
}

bool write(
    const QDir& folder, const char* name, Reply reply, const sim::SimConfig& config, const QByteArray& bytes)
{
    EditorReplyFuzzInput input;
    input.reply = reply;
    // The identification comes from the same config as the reply, because the target chooses the
    // reply's layout by it.
    input.identification = sim::identityReply(config);
    input.bytes = bytes;
    const QByteArray seed = input.input();
    QFile file(folder.filePath(QLatin1StringView(name)));
    return file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size();
}

QByteArray factoryBlock()
{
    QFile file(QStringLiteral(FACTORY_SIGNAL_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const signalfile::ReadResult read = signalfile::read(file.readAll());
    // An unopened or refused table gives an empty array, which main takes as failure.
    return read.loaded ? pellaro::signalblock::encodeBlock(read.table, 0).bytes : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    QDir folder;
    if (const int failure = openSeedFolder(argc, argv, folder))
        return failure;
    const sim::SimConfig current = instrument("R460H", "2.10");
    const sim::SimConfig old = instrument("R331A", "1.00");
    const sim::SimConfig extended = instrument("VK5093H", "1.85");
    const QByteArray signalBlock = factoryBlock();
    QByteArray entries;
    // Runs to 4 although instrument() makes three items, so the last reply is for an entry past
    // the end of the list. The old cables below do the same.
    for (int n = 1; n <= 4; ++n)
        entries += sim::waveguideEntryReply(current.waveguideList, n);
    QByteArray oldCables;
    for (int n = 1; n <= 4; ++n)
        oldCables += sim::oldCableReply(old.cableList, n);
    // The chain stops at the first failure: an empty signal block means that no file is written,
    // while a failed write leaves the earlier files in place.
    const bool written = !signalBlock.isEmpty()
        && write(folder, "cables", Reply::CableList, current, sim::cableListReply(current.cableList))
        && write(folder, "old-cables", Reply::CableList, old, oldCables)
        && write(folder, "antenna", Reply::Antenna, old, sim::antennaReply(old, 1))
        && write(folder, "extended-antenna", Reply::Antenna, extended, sim::antennaReply(extended, 2))
        && write(folder, "waveguide-entries", Reply::WaveguideEntries, current, entries)
        && write(folder, "waveguide-block", Reply::WaveguideBlock, current,
            sim::waveguideBlockReply(current.waveguideList))
        && write(folder, "signal-standards", Reply::SignalStandards, current, signalBlock);
    return written ? 0 : 1;
}
