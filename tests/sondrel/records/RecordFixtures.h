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
