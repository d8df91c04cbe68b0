#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// One input of the link's reply fuzz target: which reader listens, whether the identification
// may still retry at 115200, when the user asks to abort, and the pieces of the instrument's
// answer with the time each arrives after the one before.
struct LinkReplyFuzzInput
{
    enum class Reader : quint8
    {
        Identification,
        SerialNumber,
        SpeedSwitch,
        EndTransfer,
        TraceFrame,
        SpectrogramFrame,
        LegacyFrame,
        WholeCapture, // opening, trace frame and closing of one capture
        Count
    };

    struct Piece
    {
        qint64 afterMs = 0;
        QByteArray bytes;
    };

    Reader reader = Reader::Identification;
    bool retryAllowed = false;
    qint64 abortAtMs = 0; // 0: no abort
    QList<Piece> pieces;

    // Bytes 0 and 1 choose the reader and the flags; each piece is a delay byte (tenths of a
    // second), a big-endian length word and that many bytes (fewer at the end of the input).
    static LinkReplyFuzzInput parse(const QByteArray& bytes);
    QByteArray bytes() const;
};
