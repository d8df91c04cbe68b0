/*
 * Converts the cable list to and from its two wire forms. The current form carries the whole list
 * in one block, the old form one cable by number with a single loss. The store functions check an
 * upload before they change the list, so a refused one leaves it as it was. Uploads arrive here
 * without their command byte.
 */
#include "CableReplies.h"

#include "WireFields.h"

namespace sim {

namespace {

constexpr int RecordBytes = 51;
constexpr int CurrentNameBytes = 21;
constexpr int OldNameBytes = 15;
constexpr int OldUploadBytes = 25; // after the command byte
constexpr int OldCables = 49;

QByteArray paddedName(const QByteArray& name, int width)
{
    return name.left(width).leftJustified(width, ' ');
}

} // namespace

QByteArray cableListReply(const CableList& list)
{
    QByteArray reply = list.headerWord;
    const qsizetype count = list.cables.size();
    reply.append(char((count >> 8) & 0xFF));
    reply.append(char(count & 0xFF));
    for (const SimCable& cable : list.cables) {
        // These two bytes go out as zero, and storeCableList skips them, so their uploaded values
        // are not kept.
        reply.append(QByteArray(2, '\0'));
        reply.append(paddedName(cable.name, CurrentNameBytes));
        appendU32(reply, cable.velocity);
        for (size_t pair = 0; pair < 3; ++pair) {
            appendU32(reply, cable.frequencies[pair]);
            appendU32(reply, cable.losses[pair]);
        }
    }
    return reply;
}

QByteArray oldCableReply(const CableList& list, int number)
{
    const bool held = number >= 1 && size_t(number) <= list.cables.size();
    const SimCable cable = held ? list.cables[size_t(number - 1)] : SimCable {};
    QByteArray reply(1, char(number));
    reply.append(paddedName(cable.name, OldNameBytes));
    appendU32(reply, cable.velocity);
    appendU32(reply, cable.losses[0]);
    return reply;
}

bool storeCableList(CableList& list, const QByteArray& upload)
{
    // The first test guards the read of byte 3. Two cables need 4 + 2 × 51 = 106 bytes; a count of
    // 0 is accepted and empties the list.
    if (upload.size() < 4 || upload.size() != 4 + RecordBytes * quint8(upload.at(3))) {
        return false;
    }
    list.headerWord = upload.left(2);
    list.cables.clear();
    for (qsizetype at = 4; at < upload.size(); at += RecordBytes) {
        SimCable cable;
        cable.name = upload.mid(at + 2, CurrentNameBytes);
        cable.velocity = u32At(upload, at + 23);
        for (size_t pair = 0; pair < 3; ++pair) {
            // The pairs follow the velocity in steps of 8 bytes: frequencies at 27, 35 and 43,
            // losses at 31, 39 and 47, which ends the record at 51.
            cable.frequencies[pair] = u32At(upload, at + 27 + 8 * qsizetype(pair));
            cable.losses[pair] = u32At(upload, at + 31 + 8 * qsizetype(pair));
        }
        list.cables.push_back(cable);
    }
    return true;
}

bool storeOldCable(CableList& list, const QByteArray& upload)
{
    // A wrong size becomes number 0, which the range check refuses.
    const int number = upload.size() == OldUploadBytes ? quint8(upload.at(1)) : 0;
    if (number < 1 || number > OldCables) {
        return false;
    }
    if (list.cables.size() < size_t(number)) {
        list.cables.resize(size_t(number));
    }
    // Through the reference, a cable already held keeps its frequencies and its other two losses.
    SimCable& cable = list.cables[size_t(number - 1)];
    cable.name = upload.mid(2, OldNameBytes);
    cable.velocity = u32At(upload, 17);
    cable.losses[0] = u32At(upload, 21);
    return true;
}

} // namespace sim
