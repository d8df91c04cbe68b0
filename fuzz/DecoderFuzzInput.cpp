/*
 * Converts a decoder's fuzz input between its flat bytes and its fields. The layout is a fixed
 * header of 3 + 4 + 29 + 21 + 16 = 73 bytes followed by the record, which takes whatever is left.
 * Reading and writing must keep the same field order and widths, or stored seeds would be read
 * differently.
 */
#include "DecoderFuzzInput.h"

namespace {

constexpr int FirmwareBytes = 4;
constexpr int SetupABytes = 29;
constexpr int SetupBBytes = 21;
constexpr int NameBytes = 16;
constexpr int HeaderBytes = 3 + FirmwareBytes + SetupABytes + SetupBBytes + NameBytes;

// Moves the position on by the full width, so successive calls must follow the order of the
// layout.
QByteArray field(const QByteArray& bytes, qsizetype& at, int length)
{
    const QByteArray value = bytes.mid(at, length).leftJustified(length, '\0');
    at += length;
    return value;
}

} // namespace

DecoderFuzzInput DecoderFuzzInput::parse(const QByteArray& bytes)
{
    // Padding to the full header makes the indexing below valid even for empty input; a 10-byte
    // input gets 63 zeros.
    const QByteArray head = bytes.left(HeaderBytes).leftJustified(HeaderBytes, '\0');
    DecoderFuzzInput input;
    qsizetype at = 0;
    input.kind = quint8(head[at++]);
    input.family = quint8(head[at++]);
    input.firmware = field(head, at, FirmwareBytes);
    input.flags = quint8(head[at++]);
    input.setupA = field(head, at, SetupABytes);
    input.setupB = field(head, at, SetupBBytes);
    input.standardName = field(head, at, NameBytes);
    input.record = bytes.mid(HeaderBytes);
    return input;
}

QByteArray DecoderFuzzInput::bytes() const
{
    QByteArray out;
    // The true argument also cuts values that are too long, so each field takes exactly its width
    // and the record always starts at byte 73.
    out.append(char(kind)).append(char(family)).append(firmware.leftJustified(FirmwareBytes, '\0', true));
    out.append(char(flags)).append(setupA.leftJustified(SetupABytes, '\0', true));
    out.append(setupB.leftJustified(SetupBBytes, '\0', true))
        .append(standardName.leftJustified(NameBytes, '\0', true));
    return out + record;
}
