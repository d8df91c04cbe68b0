#pragma once

#include "RecordBytes.h"

#include <QByteArray>

// A power-monitor record of the given size as the instrument sends it: a header the control
// reads, a body of zeros. The kind can be changed to make a record of another kind.
inline QByteArray monitorRecord(int size = 120, quint8 kind = 65)
{
    return RecordBytes(size)
        .text(5, "KV-2000")
        .text(12, "1.05")
        .u8(16, kind)
        .text(21, "12/15/2026")
        .text(31, "16:45:00")
        .text(39, "Site 4")
        .u16(55, 1)
        .bytes();
}

// A GSM, CDMA or EV-DO record of 128 codes with a body of zeros, of the firmware version given.
inline QByteArray cellularRecord(quint8 kind, const char* version, int size)
{
    return RecordBytes(size).text(12, version).u8(16, kind).u16(55, 128).bytes();
}

// A spectrogram of 80 sweeps as the instrument sends it, Size bytes long (a short reply cuts it):
// sweep s from byte 59 + 405 (s - 1), level p of it (s * 7 + p) % 256, then its stamp, s
// minutes after 15 December 2026 16:45:00 UTC.
inline QByteArray spectrogramRecord(int size = 32458)
{
    RecordBytes record(32458);
    record.text(1, "12/15/2026")
        .text(11, "16:45:00")
        .u32(19, 900000000)
        .u32(23, 10000000)
        .s32(27, 3)
        .s32(31, 4)
        .u32(35, 250000)
        .u32(39, 10000)
        .u32(43, 150)
        .u16(47, 15)
        .s32(49, -1)
        .s32(53, -7412345)
        .u16(57, 90);
    for (int s = 1; s <= 80; ++s) {
        const int base = 59 + 405 * (s - 1);
        for (int p = 1; p <= 401; ++p)
            record.u8(base + p - 1, quint32((s * 7 + p) % 256));
        record.s32(base + 401, 1797353100 + 60 * (s - 1));
    }
    return record.bytes().left(size);
}
