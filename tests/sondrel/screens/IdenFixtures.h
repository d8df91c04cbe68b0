#pragma once

#include "AnalyserRecordBytes.h"

#include <cmath>

// iDEN tester records as the instrument sends them: an 800 MHz carrier at -20 dBm reference and
// 10 dB per division, a spectrum of four sub-carriers, a 90 ms power trace with its active slots
// and 240 symbols of a 16-QAM pattern.
namespace idenfixtures {

constexpr quint8 FullDemodulation = 0;
constexpr quint8 SingleView = 2;

// The view word and the byte after it as the instrument codes them: the word folds into views
// 0 to 3, and the byte after it is 1 for the external 10 MHz reference.
inline quint32 viewWord(int view)
{
    return view == 0 ? 1 : quint32(view) * 256 + 1;
}

inline float subcarriers(int i)
{
    // Four humps of 90 samples, centred on the spectrum view's four columns.
    const float column = std::fmod(float(i) - 23.0f + 900.0f, 90.0f);
    const bool inside = i >= 23 && i < 383;
    return inside ? -85.0f + 50.0f * std::exp(-std::pow((column - 45.0f) / 18.0f, 2.0f)) : -95.0f;
}

inline float acprLevels(int i)
{
    return -90.0f + 55.0f * std::exp(-std::pow((float(i) - 200.0f) / 30.0f, 2.0f))
        + 2.0f * std::sin(float(i));
}

inline float slotPower(int i)
{
    // Six slots of 60 samples from x 23; the first, third and fourth are active.
    const int slot = (i - 23) / 60;
    const bool active = i >= 23 && i < 383 && (slot == 0 || slot == 2 || slot == 3);
    return active ? -28.0f + float(i % 3) : -88.0f + float(i % 5);
}

// 16-QAM: I and Q each one of -3, -1, 1, 3 thousand units, with a little noise around each.
inline qint16 qamLevel(int step, int symbol)
{
    return qint16((2 * (step % 4) - 3) * 1000 + ((symbol * 37) % 11 - 5) * 45);
}

inline RecordBytes idenRecord(int view, quint8 demodStatus, quint32 spanKHz)
{
    RecordBytes record = analyserrecords::analyserRecord(147, 401, 3599);
    record.u16(57, viewWord(view))
        .u32(63, 851000000)
        .u32(67, spanKHz * 1000)
        .u32(71, 250000)
        .u32(75, 10000)
        .u16(79, 5)
        .text(81, "iDEN 800")
        .s32(127, -37)
        .u32(131, 85)
        .s32(151, 18125)
        .s32(183, -215)
        .u32(187, 250)
        .s32(191, 3)
        .s32(199, 41)
        .s32(219, -182)
        .s32(223, 6)
        .u16(227, 7)
        .u8(3597, demodStatus)
        .u16(3598, 1023);
    const qint32 subchannels[] = {-312, -305, -298, -321};
    for (int i = 0; i < 4; ++i) {
        record.s32(135 + 4 * i, subchannels[i]).s32(203 + 4 * i, 2 + i);
    }
    const qint32 ratios[] = {-705, -652, -480, 0, -472, -661, -712};
    for (int i = 0; i < 7; ++i)
        record.s32(155 + 4 * i, ratios[i]);
    for (int i = 0; i < 401; ++i) {
        record.u16(231 + 2 * i, quint32(qint16(std::lround(acprLevels(i) * 10))))
            .u16(1033 + 2 * i, quint32(qint16(std::lround(subcarriers(i) * 10))))
            .u16(2795 + 2 * i, quint32(qint16(std::lround(slotPower(i) * 10))));
    }
    for (int k = 0; k < 240; ++k) {
        record.u16(1835 + 4 * k, quint32(qamLevel(k, k)))
            .u16(1837 + 4 * k, quint32(qamLevel(k / 4 + k * 3, k + 5)));
    }
    return record;
}

} // namespace idenfixtures
