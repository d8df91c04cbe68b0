/*
 * Turns fuzz bytes into a timed reply script and back; the two directions agree while times are
 * whole units that fit their bits and a piece stays within 65535 bytes.
 */
#include "LinkReplyFuzzInput.h"

namespace {

constexpr qint64 DelayUnitMs = 100;
constexpr qint64 AbortUnitMs = 1000;

} // namespace

LinkReplyFuzzInput LinkReplyFuzzInput::parse(const QByteArray& bytes)
{
    LinkReplyFuzzInput input;
    if (bytes.size() < 2)
        return input;
    input.reader = Reader(quint8(bytes[0]) % quint8(Reader::Count));
    // The low bit is the retry flag, the other seven the abort time in seconds: 7 allows a retry
    // and aborts at 3000 ms.
    const quint8 flags = quint8(bytes[1]);
    input.retryAllowed = flags & 1;
    input.abortAtMs = (flags >> 1) * AbortUnitMs;
    qsizetype at = 2;
    while (at + 3 <= bytes.size()) {
        Piece piece;
        piece.afterMs = quint8(bytes[at]) * DelayUnitMs;
        const qsizetype length = quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]);
        at += 3;
        piece.bytes = bytes.mid(at, length);
        // mid() stops at the end of the input, so the position moves by the bytes taken, not by
        // the length asked for.
        at += piece.bytes.size();
        input.pieces.append(piece);
    }
    return input;
}

QByteArray LinkReplyFuzzInput::bytes() const
{
    QByteArray bytes;
    bytes += char(reader);
    bytes += char((retryAllowed ? 1 : 0) | (abortAtMs / AbortUnitMs) << 1);
    for (const Piece& piece : pieces) {
        bytes += char(piece.afterMs / DelayUnitMs);
        bytes += char(piece.bytes.size() >> 8);
        bytes += char(piece.bytes.size() & 0xFF);
        bytes += piece.bytes;
    }
    return bytes;
}
