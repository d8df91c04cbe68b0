/*
 * Converts between the waveguide list and its two wire forms: one numbered entry per command, or
 * one block with the whole list. The store functions check an upload before changing the list and
 * return false when they refuse it.
 */
#include "WaveguideReplies.h"

#include "WireFields.h"

namespace sim {

namespace {

constexpr int WaveguideEntryNameBytes = 15;
constexpr int WaveguideNameBytes = 21;
constexpr int WaveguideEntries = 175;

} // namespace

QByteArray waveguideEntryReply(const WaveguideList& list, int number)
{
    // Numbers start at 1. Number 0 or one past the end gets a blank entry of the usual layout that
    // still repeats the number asked for.
    const bool held = number >= 1 && size_t(number) <= list.waveguides.size();
    const SimWaveguide waveguide = held ? list.waveguides[size_t(number - 1)] : SimWaveguide {};
    QByteArray reply(1, char(number));
    reply.append(waveguide.name.left(WaveguideEntryNameBytes).leftJustified(WaveguideEntryNameBytes, ' '));
    appendU32(reply, waveguide.cutoff);
    appendU32(reply, waveguide.loss);
    return reply;
}

QByteArray waveguideBlockReply(const WaveguideList& list)
{
    QByteArray reply = list.headerWord;
    const qsizetype count = list.waveguides.size();
    // High byte first: 175 waveguides give 00 AF.
    reply.append(char((count >> 8) & 0xFF));
    reply.append(char(count & 0xFF));
    for (const SimWaveguide& waveguide : list.waveguides) {
        // The length is given because the zero byte would otherwise end the string.
        reply.append("\x40\x00", 2);
        reply.append(waveguide.name.left(WaveguideNameBytes).leftJustified(WaveguideNameBytes, '\0'));
        appendU32(reply, waveguide.cutoff);
        appendU32(reply, waveguide.loss);
    }
    return reply;
}

bool storeWaveguideEntry(WaveguideList& list, const QByteArray& upload)
{
    // An upload of the wrong size or first byte becomes number 0, which the range check below
    // refuses.
    const int number
        = upload.size() == WaveguideEntryUploadBytes && upload.at(0) == 0x01 ? quint8(upload.at(1)) : 0;
    if (number < 1 || number > WaveguideEntries) {
        return false;
    }
    // Entry 1 starts a new list, so it must be sent first; sent later, it would discard the
    // others.
    if (number == 1) {
        list.waveguides.clear();
    }
    // Skipped numbers become blank entries: 4 sent right after 1 leaves 2 and 3 blank.
    if (list.waveguides.size() < size_t(number)) {
        list.waveguides.resize(size_t(number));
    }
    SimWaveguide& waveguide = list.waveguides[size_t(number - 1)];
    waveguide.name = upload.mid(2, WaveguideEntryNameBytes);
    // The name takes bytes 2 to 16, so the two four-byte values start at 17 and 21.
    waveguide.cutoff = u32At(upload, 17);
    waveguide.loss = u32At(upload, 21);
    return true;
}

bool storeWaveguideBlock(WaveguideList& list, const QByteArray& upload)
{
    if (upload.size() < WaveguideBlockHeadBytes
        || upload.size() != WaveguideBlockHeadBytes + WaveguideRecordBytes * quint8(upload.at(3))) {
        return false;
    }
    list.headerWord = upload.left(2);
    list.waveguides.clear();
    for (qsizetype at = WaveguideBlockHeadBytes; at < upload.size(); at += WaveguideRecordBytes) {
        // Offsets within a record: 2 leading bytes, 21 of name, then the values at 23 and 27, as
        // waveguideBlockReply() writes them.
        list.waveguides.push_back(
            {upload.mid(at + 2, WaveguideNameBytes), u32At(upload, at + 23), u32At(upload, at + 27)});
    }
    return true;
}

} // namespace sim
