#pragma once

#include "RecordBytes.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <string>

// Hand-made instrument records of the cellular traces, as a tester sends them: a CDMA
// code-domain measurement, a GSM burst and a GPS tester's event log.
namespace cellularfixtures {

constexpr int CdmaRecordSize = 1839;
constexpr int GsmRecordSize = 2562;
constexpr double LevelZero = 50000; // the level code of 0 dB from firmware 3.15 on

inline quint32 levelCode(double db)
{
    return quint32(std::lround(LevelZero + db * 250));
}

inline quint32 codePowerCode(double db)
{
    return quint32(std::lround(270000 + db * 1000));
}

// Channel types of the code channels.
enum CodeChannel : quint8
{
    Pilot = 0,
    Page = 1,
    Sync = 2,
    QuickPage = 3,
    Traffic = 4,
    Noise = 7
};

struct CodeEntry
{
    int code;
    double db;
    CodeChannel type;
};
constexpr std::array<CodeEntry, 9> ActiveCodes {
    {{0, -7.1, Pilot}, {1, -13.6, Page}, {32, -13.9, Sync}, {80, -15.8, QuickPage}, {8, -10.5, Traffic},
        {20, -11.2, Traffic}, {44, -12.0, Traffic}, {96, -10.9, Traffic}, {117, -12.4, Traffic}}};

// The pilot-scan entries 1 to 9: power in dB and PN offset or path delay.
constexpr std::array<double, 9> PilotScanPower {-4, -9, -15, -6, -11, -14, -18, -25, -35};
constexpr std::array<int, 9> PilotScanValue {0, 49, 98, 120, 168, 240, 312, 384, 456};

// A CDMA trace of 128 codes: the pilot, sync, paging and quick paging channels, five traffic
// codes and noise codes at -38 to -45 dB, with both options and, from 3.20, nine pilot-scan
// entries of which three are valid.
inline RecordBytes cdmaRecord(const char* version = "3.20", int codes = 128)
{
    const bool v320 = version[0] > '3' || (version[0] == '3' && version[2] >= '2');
    RecordBytes r(CdmaRecordSize);
    r.text(5, "KV-3000").text(12, version).u8(16, 144).text(21, "12/15/2026").text(31, "16:45:00");
    r.text(39, "Site 9").u16(55, quint32(codes));
    r.u16(57, 5000).u32(59, 881520000).u32(63, 10000000).u8(70, 1).u8(71, 0xC0).u8(72, 3);
    r.u8(73, 3).u8(74, 2);
    r.text(94, "US Cellular").u8(81, 1).u8(82, 0).u32(83, codePowerCode(1.5)).u8(87, 4).u16(88, 384);
    r.u8(90, 0).u16(91, 0).u8(93, 0);
    r.u32(154, 64224).u32(158, 120).u32(162, 1000000 + 225);
    r.u32(166, levelCode(-2.0)).u32(170, levelCode(-9.0)).u32(174, 17500).u32(178, 1230000);
    const int pilotScanValues = v320 ? 218 : 210;
    const int entries = v320 ? 9 : 7;
    for (int i = 0; i < entries; ++i) {
        r.u32(182 + 4 * i, levelCode(PilotScanPower[std::size_t(i)]));
        r.u16(pilotScanValues + 2 * i, quint32(PilotScanValue[std::size_t(i)]));
    }
    if (v320) {
        constexpr std::array<double, 6> taus {1.5, 2.25, -30, 4.0, 7.5, 11.0};
        for (int i = 0; i < 6; ++i)
            r.u32(236 + 4 * i, quint32(std::lround((taus[std::size_t(i)] + 30) * 100)));
        r.text(287, "16:45:00").u8(297, 3);
        r.u32(260, 325).u32(264, levelCode(-31.5)).u32(268, levelCode(8.2)).u32(272, levelCode(-14.3));
    } else {
        r.u32(224, 325).u32(228, levelCode(-31.5)).u32(232, levelCode(8.2)).u32(236, levelCode(-14.3));
    }
    for (int i = 0; i < 128; ++i) {
        r.u32(304 + 4 * i, codePowerCode(-38 - (i * 5) % 8)).u8(816 + i, 1).u8(944 + i, Noise);
    }
    for (const CodeEntry& entry : ActiveCodes) {
        r.u32(304 + 4 * entry.code, codePowerCode(entry.db))
            .u8(816 + entry.code, 0)
            .u8(944 + entry.code, entry.type);
    }
    for (int i = 0; i < 384; ++i) {
        const double t = (i - 191.5) / 60.0;
        const double db = std::abs(t) < 1 ? -18 - 2 * std::cos(i * 0.7) : -46 - 2 * std::sin(i * 1.3);
        r.u16(1072 + 2 * i, levelCode(db));
    }
    return r;
}

// A GSM 900 burst on channel 62 in the slot view: a normal burst with its ramps, TSC 5.
inline RecordBytes gsmRecord(const char* version = "3.20")
{
    RecordBytes r(GsmRecordSize);
    r.text(5, "KV-3000").text(12, version).u8(16, 145).text(21, "12/15/2026").text(31, "16:45:00");
    r.text(39, "BTS 62").u16(55, 401);
    r.u16(57, 10).u32(59, 947400000).u32(63, 10000000).u8(69, 2).u8(70, 0).u32(71, 272500).u16(75, 62);
    r.text(90, "GSM 900").u8(114, 0);
    r.u16(127, levelCode(-10.5))
        .u16(129, levelCode(-10.2))
        .u32(131, 1000000 + 45)
        .u32(135, 245000)
        .u16(139, 5);
    for (int i = 0; i < 401; ++i) {
        const double offset = (i - 200) / 40.0;
        r.u16(157 + 2 * i, levelCode(-10 - 6 * offset * offset - (i % 3)));
        const bool activeSlot = i >= 150 && i < 200;
        r.u16(959 + 2 * i, levelCode(activeSlot ? -1 - 0.3 * (i % 4) : -82 + (i % 5)));
        double slot = -84 + (i % 6);
        if (i >= 24 && i < 30)
            slot = -70 + (i - 24) * 11.5;
        else if (i >= 30 && i < 370)
            slot = -0.6 * std::sin(i * 0.31);
        else if (i >= 370 && i < 376)
            slot = -(i - 369) * 11.5;
        r.u16(1761 + 2 * i, levelCode(slot));
    }
    return r;
}

// One event of the GPS tester's log: a code (1 to 3: satellites tracked) and its state.
struct GpsEvent
{
    quint8 code;
    qint16 state;
};

// A GPS tester's log of the events given, with a position of 3 degrees 40.75 minutes south,
// 151 degrees 12.34 minutes east, 58 m, passed, nine satellites.
template<std::size_t Count>
QByteArray gpsTesterRecord(const std::array<GpsEvent, Count>& events, int count = int(Count))
{
    RecordBytes r(int(119 + 31 * Count + 4));
    r.text(5, "GT-100").text(12, "1.10").u8(16, 148).text(21, "12/15/2026").text(31, "16:45:00");
    r.text(39, "Van 3");
    r.u8(69, 2).u16(71, 9).u32(73, 85).s32(77, -3407500).s32(81, 151123400).u16(85, 58);
    r.text(87, "16:02:11  ").text(97, "N/A       ").text(107, "16:45:00  ");
    r.u16(117, quint32(count));
    for (std::size_t n = 0; n < Count; ++n) {
        const int pos = int(119 + 31 * n);
        r.u8(pos, events[n].code)
            .u16(pos + 3, quint32(quint16(events[n].state)))
            .u32(pos + 5, quint32(80 + n));
        const std::string time = "16:4" + std::to_string(n % 10) + ":00  ";
        r.text(pos + 9, time.c_str());
        r.text(pos + 19, "12/15/2026  ");
    }
    return r.bytes();
}

} // namespace cellularfixtures
