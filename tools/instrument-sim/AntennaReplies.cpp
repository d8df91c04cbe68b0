/*
 * Turns stored antennas into reply bytes and uploaded records back into stored antennas.
 * antennaUploadLength works out a record's size from its point count; storeAntenna holds the
 * record to that size before it touches the store, and the command framing uses the same function
 * to tell when an upload is complete. Antennas are numbered from 1 on the wire and from 0 in the
 * store's vector.
 */
#include "AntennaReplies.h"

namespace sim {

namespace {

constexpr int NameBytes = 16;
constexpr int PointBytes = 6;
constexpr int MostAntennas = 10;
// Number, name and point count.
constexpr qsizetype RecordHead = 1 + NameBytes + 1;

void appendBigEndian(QByteArray& bytes, quint32 value, int count)
{
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) {
        bytes.append(char((value >> shift) & 0xFF));
    }
}

quint32 bigEndianAt(const QByteArray& bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        // The cast to quint8 keeps a byte of 0x80 or more from being sign-extended over the bytes
        // already gathered.
        value = value << 8 | quint8(bytes.at(i));
    }
    return value;
}

} // namespace

QByteArray antennaReply(const SimConfig& config, int number)
{
    const std::vector<SimAntenna>& antennas = config.antennaStore.antennas;
    const bool held = number >= 1 && size_t(number) <= antennas.size();
    const SimAntenna antenna = held ? antennas[size_t(number - 1)] : SimAntenna {};
    const bool extended = extendedAntennaLayout(config);
    QByteArray reply(1, char(config.antennaStore.slotCount));
    reply.append(antenna.name.left(NameBytes).leftJustified(NameBytes, '\0'));
    reply.append(char(antenna.points.size()));
    if (extended) {
        appendBigEndian(reply, antenna.multiplier, 2);
    }
    appendBigEndian(reply, quint32(PointBytes * antenna.points.size()), 2);
    for (const auto& [frequency, factor] : antenna.points) {
        appendBigEndian(reply, frequency, 4);
        appendBigEndian(reply, factor, 2);
    }
    return reply;
}

qsizetype antennaUploadLength(QByteArrayView record, bool extended)
{
    if (record.size() < RecordHead) {
        return 0;
    }
    // The point count is the last byte of the 18-byte head. Three points make 18 + 18 = 36 bytes,
    // or 38 with the extended layout's multiplier.
    return RecordHead + (extended ? 2 : 0) + PointBytes * quint8(record[RecordHead - 1]);
}

bool storeAntenna(AntennaStore& store, const QByteArray& record, bool extended)
{
    const qsizetype length = antennaUploadLength(record, extended);
    const int number = record.isEmpty() ? 0 : quint8(record.at(0));
    // The exact size match lets the loop below read whole points without checking bounds.
    if (length == 0 || record.size() != length || number < 1 || number > MostAntennas) {
        return false;
    }
    SimAntenna antenna;
    antenna.name = record.mid(1, NameBytes);
    qsizetype at = RecordHead;
    if (extended) {
        antenna.multiplier = quint16(bigEndianAt(record, at, 2));
        at += 2;
    }
    for (; at < record.size(); at += PointBytes) {
        antenna.points.emplace_back(bigEndianAt(record, at, 4), quint16(bigEndianAt(record, at + 4, 2)));
    }
    // Storing antenna 5 in a list of 2 also creates 3 and 4 as empty antennas.
    if (store.antennas.size() < size_t(number)) {
        store.antennas.resize(size_t(number));
    }
    store.antennas[size_t(number - 1)] = antenna;
    return true;
}

} // namespace sim
