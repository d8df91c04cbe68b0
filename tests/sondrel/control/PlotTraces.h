#pragma once

#include "AnalyserRecordBytes.h"
#include "CellularFixtures.h"
#include "RecordBytes.h"

#include <QByteArray>

#include <cmath>

// Records of the kinds that the pointer, popup and output tests show, as the instruments send
// them.
namespace plottraces {

// A return-loss sweep of 401 points from 800 to 1000 MHz, 0.5 MHz apart, scale 0 to -50 dB,
// taken at 33° 51.234' S, 151° 20.800' E, 5 m below sea level.
inline QByteArray vnaSweep()
{
    RecordBytes record = analyserrecords::vnaRecord(0, 401);
    record.u32(57, 800000000).u32(61, 1000000000).u32(65, 500000).u32(69, 0).u32(73, 50000);
    record.s32(202, -33512340).s32(206, 151208000).u16(210, quint32(quint16(-5)));
    for (int i = 0; i < 401; ++i)
        record.s32(325 + 8 * i, qint32(std::lround(1000 + 2000 * (1 + std::sin(i / 30.0)))))
            .s32(329 + 8 * i, 8000 + 5 * i);
    return record.bytes();
}

// A sweep around 900 MHz as the instrument sends it, reference -20 dBm at 10 dB/div.
inline QByteArray spaSweep()
{
    RecordBytes record = analyserrecords::spaRecord(401);
    record.u32(57, 890000000).u32(61, 910000000).u32(77, 250000).u32(81, 10000).s32(261, 30000);
    record.s32(265, 10000).u32(272, 10000).u16(304, 49).u16(306, 62);
    for (int i = 0; i < 401; ++i)
        record.u32(432 + 4 * i, 270000 - 95000 + (i > 190 && i < 210 ? 50000 : 0) + 500 * (i % 9));
    return record.bytes();
}

// A record of the kind with the header the control reads and a body of zeros.
inline RecordBytes zeroRecord(int size, quint8 kind, const char* version = "3.20")
{
    RecordBytes record(size);
    record.text(5, "KV-3000").text(12, version).u8(16, kind).text(21, "12/15/2026").text(31, "16:45:00");
    record.text(39, "Site 4          ").u16(55, 128);
    return record;
}

inline QByteArray t1Record()
{
    return zeroRecord(697, 96).bytes();
}

inline QByteArray powerMeterRecord()
{
    return zeroRecord(158, 64).bytes();
}

inline QByteArray evdoRecord()
{
    return zeroRecord(4150, 146).bytes();
}

inline QByteArray cdmaRecord()
{
    return cellularfixtures::cdmaRecord().bytes();
}

inline QByteArray gsmRecord()
{
    return cellularfixtures::gsmRecord().bytes();
}

} // namespace plottraces
