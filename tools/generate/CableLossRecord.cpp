#include "CableLossRecord.h"

#include <RecordBytes.h>
#include <cmath>
#include <numbers>

namespace cablelossrecord {
namespace {

constexpr int Points = 130;
constexpr int FirstPoint = 325;
constexpr int RecordSize = FirstPoint + 8 * Points + 8; // the points and the record's tail
constexpr double StartMHz = 800;
constexpr double StopMHz = 2500;

// The feeder's loss in dB: skin-effect loss with the square root of the frequency, dielectric
// loss in proportion to it, and the standing wave of a jumper's mismatch under two metres in.
double lossDb(double mhz)
{
    const double ripple = 0.05 * std::cos(2 * std::numbers::pi * mhz / 74)
        + 0.025 * std::cos(2 * std::numbers::pi * mhz / 190 + 1.1);
    return 0.069 * std::sqrt(mhz) + 0.00003 * mhz + ripple;
}

// The unit stores a one-port loss as the reflection magnitude of the shorted line, × 10000.
qint32 pointValue(double lossDb)
{
    return qint32(std::lround(std::pow(10, -lossDb / 10) * 10000));
}

} // namespace

QByteArray record()
{
    RecordBytes r(RecordSize);
    r.text(5, "KV2310").text(12, "3.20").u8(16, 2).text(21, "12/15/2026").text(31, "09:40:00");
    r.text(39, "Feeder 1 Loss").u16(55, Points);
    r.u32(57, quint32(StartMHz * 1e6)).u32(61, quint32(StopMHz * 1e6)).u32(65, 1000000);
    // The screen's scale, 0 to -5 dB (-dB × 1000), and markers 1 and 2 at mid-band and at the top.
    r.u32(69, 0).u32(73, 5000).u16(77, Points / 2).u16(79, Points - 1);
    // The distance-to-fault set-up the unit holds: velocity 0.88 and 0.066 dB/m (× 100000).
    r.u32(183, 88000).u32(187, 6600);
    double total = 0;
    for (int i = 0; i < Points; ++i) {
        const double loss = lossDb(StartMHz + (StopMHz - StartMHz) * i / (Points - 1));
        total += loss;
        r.s32(FirstPoint + 8 * i, pointValue(loss));
    }
    // Average loss in dB × 1000; markers 1 and 2 on; metres; calibrated (CAL:ON).
    r.u32(191, quint32(std::lround(total / Points * 1000))).u8(195, 1 | 2).u8(197, 128).u8(199, 1);
    return r.bytes();
}

} // namespace cablelossrecord
