/*
 * Judges from the first pending byte, and where needed from a count further in, whether a command
 * is complete. It keeps no state, so each call looks afresh at the bytes received since the last
 * command. The config's list forms matter because one command byte can have different lengths. The
 * pending bytes must not be empty, as the first is read unchecked.
 */
#include "CommandFraming.h"

#include "AntennaReplies.h"
#include "SignalStandardStore.h"
#include "WaveguideReplies.h"

namespace sim {

namespace {

// Lengths in this file include the command byte, so they are one more than those of the functions
// that store the upload.
constexpr qsizetype OldCableUploadBytes = 26;
constexpr qsizetype CableListHeadBytes = 5;
constexpr qsizetype CableRecordBytes = 51;

Framing fixed(qsizetype have, qsizetype length)
{
    return have >= length ? Framing::Complete : Framing::NeedMore;
}

// Unlike a command framed by fixed, a short one is not dropped at the gap but ends there with the
// bytes it has.
Framing fixedOrGap(qsizetype have, qsizetype length)
{
    return have >= length ? Framing::Complete : Framing::EndsAtGap;
}

} // namespace

Framing framingOf(QByteArrayView pending, const SimConfig& config)
{
    const bool oldCables = cableListForm(config) == CableListForm::Old;
    const bool waveguideEntries = waveguideListForm(config) == WaveguideListForm::Entry;
    const qsizetype have = pending.size();
    switch (quint8(pending.front())) {
    case 0x45:
    case 0xDD:
    case 0xFF:
    case 0x25:
    case 0xD9:
    case 0x18:
        return Framing::Complete;
    case 0xC5:
    case 0x13:
    case 0x21:
    case 0x11:
    case 0x35:
    case 0x32:
    case 0x58:
    case 0x56:
        return fixed(have, 2);
    case 0xF3:
        return fixed(have, 3);
    case 0xA5:
        return fixed(have, 4);
    case 0xA7:
        // The second byte decides the length, so nothing can be said before it is here.
        if (have < 2) {
            return Framing::NeedMore;
        }
        if (quint8(pending[1]) == 0x24) {
            return Framing::Complete;
        }
        return quint8(pending[1]) == 0x25 ? fixed(have, 3) : Framing::Unknown;
    case 0x55:
        return fixedOrGap(have, 15);
    case 0x57:
        return fixedOrGap(have, 19);
    case 0x51:
        return oldCables ? fixed(have, 3) : Framing::Complete;
    case 0x50:
        if (oldCables) {
            return fixed(have, OldCableUploadBytes);
        }
        // The count at index 4 can be read only once the head is in. Two cables make 5 + 2 × 51 =
        // 107 bytes.
        return have < CableListHeadBytes
            ? Framing::NeedMore
            : fixed(have, CableListHeadBytes + CableRecordBytes * quint8(pending[4]));
    case CMD_GET_SIGNAL_STANDARDS:
        return Framing::Complete;
    case CMD_PUT_SIGNAL_STANDARDS:
        return signalStandardUploadFraming(pending);
    case 0x53:
        return fixed(have, 2);
    case 0x52: {
        // The record length leaves out the command byte, so it is sliced off here and added back
        // below: three points in the plain layout need 1 + 36 = 37 bytes.
        const qsizetype record = antennaUploadLength(pending.sliced(1), extendedAntennaLayout(config));
        return record == 0 ? Framing::NeedMore : fixed(have, 1 + record);
    }
    case 0x86:
        return waveguideEntries ? fixed(have, 3) : Framing::Complete;
    case 0x85:
        if (waveguideEntries) {
            return fixed(have, 1 + WaveguideEntryUploadBytes);
        }
        return have < 1 + WaveguideBlockHeadBytes
            ? Framing::NeedMore
            : fixed(have, 1 + WaveguideBlockHeadBytes + WaveguideRecordBytes * quint8(pending[4]));
    case 0x59:
    case 0x24:
    case 0x1A:
        return Framing::EndsAtGap;
    default:
        return Framing::Unknown;
    }
}

} // namespace sim
