/*
 * Turns a loaded configuration into the bytes of each answer, with no I/O and nothing remembered
 * between calls. Numbers go out high byte first through one helper, and fields cut from a trace
 * record are padded to their width, so a short record cannot shift what follows. Lookups that miss
 * give blanks, an empty name or nullptr, not an error.
 */
#include "Replies.h"

namespace sim {

namespace {

// The sum of the fields: 2 for the number, 1 + 10 + 8 from the record, 4 zero bytes and 16 more
// from the record.
constexpr int DirectoryEntryBytes = 41;

void appendU16(QByteArray& bytes, quint32 value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// Bytes first to last (1-based) of the record; positions past its end read as fill.
QByteArray recordBytes(const QByteArray& record, int first, int last, char fill)
{
    // Positions 39 to 54 of a 45-byte record give 7 real bytes and 9 of fill.
    return record.mid(first - 1, last - first + 1).leftJustified(last - first + 1, fill);
}

QByteArray nulsAsBlanks(QByteArray bytes)
{
    return bytes.replace('\0', ' ');
}

QByteArray nameOf(const SimConfig& config, int index)
{
    const auto found = config.standardNames.find(index);
    return found == config.standardNames.end() ? QByteArray() : found->second;
}

} // namespace

QByteArray identityReply(const SimConfig& config)
{
    QByteArray reply;
    appendU16(reply, config.family);
    // The last argument cuts longer texts, so the reply stays 2 + 7 + 4 = 13 bytes.
    reply.append(config.model.leftJustified(7, ' ', true));
    reply.append(config.firmware.leftJustified(4, ' ', true));
    return reply;
}

QByteArray serialReply(const SimConfig& config)
{
    if (!config.serial) {
        return QByteArray(1, char(0xEE));
    }
    QByteArray reply;
    appendU16(reply, *config.serial >> 16);
    appendU16(reply, *config.serial & 0xFFFF);
    return reply;
}

QByteArray directoryReply(const SimConfig& config)
{
    QByteArray reply;
    appendU16(reply, quint32(config.traces.size()));
    for (size_t k = 0; k < config.traces.size(); ++k) {
        const QByteArray& record = config.traces[k].record;
        QByteArray entry;
        appendU16(entry, quint32(k + 1));
        entry.append(recordBytes(record, 16, 16, '\0'));
        entry.append(recordBytes(record, 21, 30, ' '));
        entry.append(recordBytes(record, 31, 38, ' '));
        entry.append(QByteArray(4, '\0'));
        entry.append(nulsAsBlanks(recordBytes(record, 39, 54, ' ')));
        Q_ASSERT(entry.size() == DirectoryEntryBytes);
        reply.append(entry);
    }
    return reply;
}

QByteArray autosaveDirectoryReply(const SimConfig& config)
{
    QByteArray reply;
    // An empty slot still takes its 20 bytes, because the entry carries no slot number and is
    // known by its position.
    for (const std::optional<AutosaveSlot>& slot : config.autosaveSlots) {
        reply.append(QByteArray(3, '\0'));
        reply.append(slot ? slot->date : QByteArray(9, ' '));
        reply.append(slot ? slot->time : QByteArray("--:--:--"));
    }
    reply.append('\0');
    return reply;
}

QByteArray noTraceReply()
{
    QByteArray reply;
    appendU16(reply, 9);
    // The leading word 9 equals the number of zero bytes after it.
    reply.append(QByteArray(9, '\0'));
    return reply;
}

QByteArray standardNameReply(const SimConfig& config, int index)
{
    return QByteArray(1, '\0') + nameOf(config, index) + QByteArray(1, '\0');
}

QByteArray extendedStandardNameReply(const SimConfig& config, int index)
{
    // Nothing is cut here: a name longer than 18 bytes makes the reply longer.
    return nameOf(config, index).leftJustified(18, ' ') + QByteArray(2, '\0');
}

const StoredTrace* storedTrace(const SimConfig& config, int number)
{
    // The current trace may itself be 0, which ends in nullptr below. The pointer returned leads
    // into config.traces and lasts only until that vector changes.
    const int index = number == 0 ? config.currentTrace : number;
    if (index < 1 || size_t(index) > config.traces.size()) {
        return nullptr;
    }
    return &config.traces[size_t(index - 1)];
}

} // namespace sim
