#include "SampleRecords.h"

#include <CellularFixtures.h>
#include <EvdoFixtures.h>
#include <IdenFixtures.h>
#include <RecordBytes.h>
#include <algorithm>
#include <cmath>

namespace samplerecords {
namespace {

constexpr int PowerRecordSize = 158;
constexpr int HighAccuracyPowerSize = 126;
constexpr int E1T1RecordSize = 697;
constexpr int ChannelScanSize = 626;
// 80 sweeps of 401 levels and a time stamp each; the unit's auto-save reply holds the first
// 32450 bytes.
constexpr int SpectrogramSize = 32458;
constexpr int SpectrogramReplySize = 32450;

// A site in the field, as the unit's GPS receiver gives it: degrees × 10^6 plus minutes × 10^4,
// so 33123400 is N33° 12.34' and -117456789 is W117° 45.6789'.
constexpr qint32 Latitude = 33123400;
constexpr qint32 Longitude = -117456789;
constexpr quint32 Altitude = 120;

// Places in the control's list of signal standards, counted from 1.
constexpr quint32 CdmaUsCellular = 17;
constexpr quint32 Gsm900 = 49;

RecordBytes header(int size, quint8 kind, const char* model, const char* name, const char* time)
{
    RecordBytes r(size);
    r.text(5, model).text(12, "3.20").u8(16, kind).text(21, "12/15/2026").text(31, time).text(39, name);
    r.u16(55, 1);
    return r;
}

void position(RecordBytes& r, int at)
{
    r.s32(at, Latitude).s32(at + 4, Longitude).u16(at + 8, Altitude);
}

// A base station's PCS CDMA carrier on channel 600, read through an offset for the cable.
QByteArray powerMeter()
{
    RecordBytes r = header(PowerRecordSize, 64, "KV-2000", "Sector 1 TX", "10:12:00");
    // Readings in dBm, zeroing done.
    r.u8(57, 0).u8(58, 1);
    r.u32(59, 1959375000).u32(63, 1960625000).u32(67, 1960000000).u32(71, 1250000);
    r.u8(75, 1).u32(76, 2000).u8(80, 0).s32(81, 0).u8(85, 2).u8(86, 0).u8(87, 0);
    r.u16(92, 1).u16(94, 600).u16(96, 0);
    position(r, 106);
    r.u8(116, 2).text(117, "PCS CDMA");
    r.s32(151, 43217);
    return r.bytes();
}

QByteArray powerMonitor()
{
    RecordBytes r = header(PowerRecordSize, 65, "KV-2000", "Feeder 2 RX", "10:20:00");
    r.u8(57, 0).u8(58, 1).u8(75, 0).u8(80, 1).s32(81, -3000).u8(86, 0);
    position(r, 106);
    r.s32(151, -12480);
    return r.bytes();
}

QByteArray highAccuracyPower()
{
    RecordBytes r = header(HighAccuracyPowerSize, 67, "KV-2000", "Sector 3 TX", "10:31:00");
    r.u32(57, 881520).u16(61, quint32(quint16(qint16(4321)))).u8(63, 0).u8(64, 1).u16(65, 150);
    r.u8(67, 0).u16(68, 0).u16(70, 0).u8(72, 0).u16(73, 8).u16(75, CdmaUsCellular).u16(77, 2);
    r.u8(101, 0).u8(102, 1).u16(103, 4600).u16(105, 4000).u8(107, 0).u8(108, 0);
    position(r, 109);
    r.text(119, "18:31:00");
    return r.bytes();
}

// The line settings that tell an E1 span from a T1 span.
struct Line
{
    quint8 framing; // PCM31CRC or ESF
    quint8 coding; // HDB3 or B8ZS
    quint8 impedance; // 120 or 75 ohm
    quint32 receiveHz;
};
constexpr Line E1Line {6, 3, 2, 2048000};
constexpr Line T1Line {1, 1, 1, 1544000};

// A span's quarter-hour bit-error test on PRBS-15: synchronised, a burst of errors late on.
QByteArray lineTest(quint8 kind, const char* name, const Line& line)
{
    RecordBytes r = header(E1T1RecordSize, kind, "KV2310", name, "14:20:00");
    r.u8(57, 0).u8(58, line.framing).u8(59, line.coding).u8(60, 1).u8(61, 1).u8(62, 2).u8(65, 0);
    r.u8(66, 0).u8(67, line.impedance).u8(68, 3).u8(76, 2).u8(77, 1).u8(78, 0).u8(79, 0).u8(80, 0).u8(81, 0);
    r.u32(82, 12).u32(86, 3).u32(90, 0).u32(94, 0).u32(98, 0).u32(102, 4).u32(106, 1843200000);
    r.u32(110, 15);
    r.text(118, "14:05:00").text(126, "14:20:00   ").text(137, "00:00:15:00").text(148, "8.14E-09");
    for (int i = 0; i < 100; ++i) {
        const bool burst = i >= 71 && i < 75;
        r.u8(156 + 5 * i, burst ? 1 : 0).u32(157 + 5 * i, burst ? quint32(3 + i % 3) : 0);
    }
    r.u16(656, 2370).u32(658, line.receiveHz);
    position(r, 662);
    return r.bytes();
}

// A scan of the GSM 900 downlink: a few carriers above a quiet floor.
QByteArray channelScan()
{
    RecordBytes r = header(ChannelScanSize, 57, "KV2310", "Scan 935 MHz", "11:02:00");
    r.u32(57, 270000 - 20000).u32(61, 10000).u32(65, 935200000).u32(69, 15600000).u16(73, 1);
    r.u32(75, 200000).u8(79, 79).u8(80, 0).u8(81, 0).u8(82, 0).u32(83, Gsm900);
    position(r, 87);
    constexpr int carriers[] = {6, 13, 27, 41, 58, 70};
    for (int i = 0; i < 79; ++i) {
        double level = -104 + (i * 7) % 5;
        for (int carrier : carriers) {
            if (i == carrier)
                level = -58 + (carrier % 4) * 6;
            else if (std::abs(i - carrier) == 1)
                level = std::max(level, -88.0);
        }
        r.u16(153 + 6 * i, quint32(1 + i)).u32(155 + 6 * i, quint32(std::lround(270000 + level * 1000)));
    }
    return r.bytes();
}

// Level codes of a point: 0 is the top of the scale, 255 its bottom.
constexpr double FloorCode = 215;
constexpr double PeakDepth = 200;

// A point's level code: a steady carrier, a second one that keys up for a stretch of sweeps,
// and the noisy floor.
quint32 sweepLevel(int sweep, int point)
{
    const auto carrier
        = [point](double centre, double width) { return std::exp(-std::pow((point - centre) / width, 2.0)); };
    double peak = carrier(120, 6);
    if (sweep >= 20 && sweep < 46)
        peak = std::max(peak, 0.8 * carrier(280, 12));
    const int noise = (point * 41 + sweep * 13) % 19;
    return quint32(std::clamp(FloorCode - PeakDepth * peak + noise, 0.0, 255.0));
}

QByteArray spectrogram()
{
    RecordBytes r(SpectrogramSize);
    r.text(1, "12/15/2026").text(11, "16:45:00").u32(19, 1960000000).u32(23, 20000000);
    r.s32(27, 30000).s32(31, 10000).u32(35, 250000).u32(39, 10000).u32(43, 4800).u16(47, 60);
    r.s32(49, Latitude).s32(53, Longitude).u16(57, Altitude);
    for (int sweep = 1; sweep <= 80; ++sweep) {
        const int base = 59 + 405 * (sweep - 1);
        for (int point = 1; point <= 401; ++point)
            r.u8(base + point - 1, sweepLevel(sweep, point));
        r.s32(base + 401, 1797353100 + 60 * (sweep - 1));
    }
    return r.bytes().left(SpectrogramReplySize);
}

QByteArray gpsTester()
{
    const std::array<cellularfixtures::GpsEvent, 6> events {
        {{0, 1}, {1, 0}, {2, 7}, {0, 0}, {0, 1}, {3, 10}}};
    return cellularfixtures::gpsTesterRecord(events);
}

} // namespace

QList<SampleRecord> all()
{
    return {
        {QStringLiteral("cdma.hex"), cellularfixtures::cdmaRecord().bytes()},
        {QStringLiteral("gsm.hex"), cellularfixtures::gsmRecord().bytes()},
        {QStringLiteral("evdo.hex"), evdofixtures::evdoRecord().bytes()},
        {QStringLiteral("iden.hex"),
            idenfixtures::idenRecord(1, idenfixtures::FullDemodulation, 200).bytes()},
        {QStringLiteral("gps-tester.hex"), gpsTester()},
        {QStringLiteral("power-meter.hex"), powerMeter()},
        {QStringLiteral("power-monitor.hex"), powerMonitor()},
        {QStringLiteral("high-accuracy-power.hex"), highAccuracyPower()},
        {QStringLiteral("e1.hex"), lineTest(112, "Span E1 North", E1Line)},
        {QStringLiteral("t1.hex"), lineTest(96, "Span T1 South", T1Line)},
        {QStringLiteral("channel-scan.hex"), channelScan()},
        {QStringLiteral("spectrogram.hex"), spectrogram()},
    };
}

} // namespace samplerecords
