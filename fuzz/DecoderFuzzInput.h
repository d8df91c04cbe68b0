#pragma once

#include <QByteArray>
#include <QtGlobal>

// One input of the decoders' fuzz target: which decoder, the instrument's family and firmware,
// the capture's flags, the instrument's answers to the in-decode queries, and the record.
struct DecoderFuzzInput
{
    quint8 kind = 0;
    quint8 family = 0;
    QByteArray firmware; // 4 bytes
    quint8 flags = 0; // bit 0 current plot, bit 1 linked trace, bits 2-3 mode tag
    QByteArray setupA; // 29 bytes
    QByteArray setupB; // 21 bytes
    QByteArray standardName; // 16 bytes
    QByteArray record;

    // Missing header bytes read as zero.
    static DecoderFuzzInput parse(const QByteArray& bytes);
    QByteArray bytes() const;
};
