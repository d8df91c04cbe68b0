/*
 * Builds the binary records that the decoder and capture tests feed in, by writing single fields
 * at fixed offsets into a buffer sized for header and points. seedFixtures collects them with
 * family and firmware, and recordOf picks one by kind.
 */
#include "DecoderFixtures.h"

namespace decoderfixtures {

RecordBytes cableRecord(const char* firmware, int traceMode, int points)
{
    // Room is kept for at least 130 points even when fewer are announced; the default record has
    // 325 + 8 * 130 + 8 = 1373 bytes.
    RecordBytes record(325 + 8 * qMax(points, 130) + 8);
    record.text(12, firmware).u8(16, quint32(traceMode)).text(39, "Antenna 1").u16(55, quint32(points));
    // Frequencies are stored in Hz, so 1000000000 stands for 1000 MHz.
    record.u32(57, 1000000000).u32(61, 2000000000).u32(65, 1000000);
    record.u32(69, 0).u32(73, 60000);
    return record;
}

RecordBytes familyTenSpectrumRecord()
{
    RecordBytes record(311 + 4 * 401);
    record.text(12, "1.00").text(39, "Site A").u16(55, 401).u32(57, 100000000).u32(61, 200000000);
    record.u32(77, 270000).u32(81, 10000);
    return record;
}

RecordBytes newerSpectrumRecord(const char* firmware)
{
    RecordBytes record(432 + 4 * 11);
    record.text(12, firmware)
        .u16(55, 11)
        .u32(57, 100000000)
        .u32(61, 200000000)
        .u32(77, 270000)
        .u32(81, 10000);
    record.u16(304, 0).u32(299, 270000);
    return record;
}

QList<Fixture> seedFixtures()
{
    RecordBytes transmission(229 + 4 * 130);
    // From 100 to 229 MHz, 130 points make 129 steps of 1 MHz. Points start at offset 229 with 4
    // bytes each, so 233 is the second point.
    transmission.u16(55, 130).u32(57, 100000000).u32(61, 229000000).s32(233, 10000).u32(89, 12000).u8(193, 1);
    RecordBytes spectrum = newerSpectrumRecord();
    spectrum.u8(294, 32 | 64 | 128).u8(346, 1 | 14).u8(345, 5).u16(304, 12);
    RecordBytes rssi(208 + 8 * 3);
    rssi.text(12, "3.2").u16(55, 3).u32(57, 1900000000).u32(61, 250000).u32(65, 10000).s32(103, 12300000);
    RecordBytes meter(160);
    meter.u8(16, 64).text(39, "Meter 1").u8(80, 1).u8(86, 1).s32(151, -23456);
    RecordBytes e1t1(662);
    e1t1.u8(16, 112).u8(156, 3).u8(159, 1);
    RecordBytes legacy(93 + 8 * 130);
    legacy.text(16, "100500").text(24, "011005").u8(92, 0x35);
    // Both power meter kinds share one record, so only the kind tells them apart.
    return {
        {"cable", Kind::Cable, 16, "4.20", cableRecord().bytes()},
        {"transmission", Kind::Transmission, 13, "4.20", transmission.bytes()},
        {"spectrum-ten", Kind::Spectrum, 10, "3.00", familyTenSpectrumRecord().bytes()},
        {"spectrum-newer", Kind::Spectrum, 23, "3.00", spectrum.bytes()},
        {"rssi", Kind::Rssi, 25, "3.2", rssi.bytes()},
        {"power-meter", Kind::PowerMeter, 23, "2.31", meter.bytes()},
        {"hipm", Kind::HighAccuracyPowerMeter, 23, "2.31", meter.bytes()},
        {"e1t1", Kind::E1T1, 23, "2.31", e1t1.bytes()},
        {"legacy", Kind::Legacy, 4, "5.10", legacy.bytes()},
    };
}

// The first match wins, so Spectrum gives the family-10 record and not the newer one. A kind
// without a fixture gives an empty array.
QByteArray recordOf(Kind kind)
{
    for (const Fixture& f : seedFixtures()) {
        if (f.kind == kind)
            return f.record;
    }
    return {};
}

} // namespace decoderfixtures
