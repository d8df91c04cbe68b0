/*
 * Builds the binary EV-DO records the screen tests load. The value tables supply pilots and active
 * codes, simple formulas fill the remaining codes and samples, and a table of positions chosen by
 * firmware version says where the moved blocks go. The result is the same on each call, so tests
 * can expect exact texts and colours. A test can chain further writes on the returned record
 * before loading it, and these replace the values set here.
 */
#pragma once

#include "CellularFixtures.h"
#include "RecordBytes.h"

#include <array>
#include <cmath>
#include <cstring>

// A hand-made EV-DO record as a tester sends it: firmware 3.20 with 128 MAC codes (or 64), six
// pilots and three multipath entries; before 3.20 three and three.
namespace evdofixtures {

using cellularfixtures::codePowerCode;
using cellularfixtures::levelCode;

// The MAC codes above the -22 dB threshold, besides the fixed pilot and MAC codes.
constexpr std::array<int, 6> ActiveMacCodes128 {7, 12, 23, 40, 90, 101};
// Codes 5 and 6 can be active here because only 0 to 4 are fixed in a 64-code record.
constexpr std::array<int, 6> ActiveMacCodes64 {5, 6, 12, 23, 40, 57};
// The first six entries are scan pilots and the last three multipath entries; evdoRecord() splits
// the table at index 6, and PilotPn follows the same order.
constexpr std::array<double, 9> PilotPower {-55, -58, -61, -70, -88, -92, -57, -64, -75};
constexpr std::array<int, 9> PilotPn {168, 252, 336, 420, 12, 999, 0, 49, 98};
constexpr std::array<double, 6> PilotTau {1.5, 2.25, 3.0, 4.75, 7.5, 11.0};
// Before 3.20: three pilots, then the multipath entries.
constexpr std::array<double, 6> OldPilotPower {-55, -58, -61, -57, -64, -75};
constexpr std::array<int, 6> OldPilotPn {168, 252, 336, 0, 49, 98};

// Where the fields that moved in 3.20 stand.
struct Places
{
    int size;
    int powers; // noise floor, dominance, multipath and the nine pilot, MAC and data powers
    int evm;
    int threshold;
    // Five bytes per code: one leading byte, then the four-byte power.
    int mac;
    int dataI;
    int dataQ;
    // This block and the next two hold 384 samples of two bytes each, 768 bytes.
    int spectrum;
    int idle;
    int active;
};
// Positions count from 1: the last block starts at 3383 and its 768 bytes end at 4150, which is
// the size.
constexpr Places V320 {4150, 268, 316, 323, 1079, 1719, 1783, 1847, 2615, 3383};
constexpr Places Older {3152, 232, 280, 287, 401, 721, 785, 849, 1617, 2385};

inline bool isFixedMacCode(int code)
{
    // Applies to the 128-code plan only; both ranges include their ends.
    return code <= 5 || (code >= 64 && code <= 71);
}

inline RecordBytes evdoRecord(const char* version = "3.20", int codes = 128)
{
    // A text comparison, so versions must share the digit pattern of "3.20": "3.15" sorts before
    // it at the second digit.
    const bool v320 = std::strcmp(version, "3.20") >= 0;
    const Places& at = v320 ? V320 : Older;
    RecordBytes r(at.size);
    r.text(5, "KV-3000").text(12, version).u8(16, 146).text(21, "12/15/2026").text(31, "16:45:00");
    r.text(39, "Site 5").u16(55, quint32(codes));
    r.u16(57, 5000).u32(59, 878490000).u16(68, 12).u8(70, 4 | 16).u8(71, 0xC0).u8(73, 5).u8(74, 18);
    r.u16(79, 1).u8(81, 0).u8(82, 0).u32(83, codePowerCode(0)).u8(87, 0).u16(88, 283).u8(90, 0);
    r.u16(91, 0).u8(93, 0).text(94, "US PCS").u8(118, 0x02);
    r.u32(154, 64552).u32(158, 63700).u32(162, 63438).u32(166, 168).u32(170, 1000045);
    r.u32(174, levelCode(-61.3)).u32(178, 14500).u32(182, 1230000);
    if (v320) {
        for (int i = 0; i < 9; ++i) {
            // In this layout the three multipath entries stand before the six pilots, at 186 and
            // 198; the older one stores its pilots first, from 186.
            const int power = i < 6 ? 198 + 4 * i : 186 + 4 * (i - 6);
            const int pn = i < 6 ? 228 + 2 * i : 222 + 2 * (i - 6);
            r.u32(power, levelCode(PilotPower[std::size_t(i)])).u16(pn, quint32(PilotPn[std::size_t(i)]));
        }
        // Delays are stored as tenths with 30 added, which keeps negative ones positive: 1.5
        // becomes (1.5 + 30) * 10 = 315.
        for (int i = 0; i < 6; ++i)
            r.u32(240 + 4 * i, quint32(std::lround((PilotTau[std::size_t(i)] + 30) * 10)));
        r.u32(264, 315).text(338, "16:45:00").u8(348, 3);
    } else {
        for (int i = 0; i < 6; ++i) {
            r.u32(186 + 4 * i, levelCode(OldPilotPower[std::size_t(i)]))
                .u16(214 + 2 * i, quint32(OldPilotPn[std::size_t(i)]));
        }
        r.u32(228, 315);
    }
    constexpr std::array<double, 12> powers {
        -38.5, -1.2, -9.8, -58.2, -57.9, -58.6, -58.4, -58.1, -58.9, -61.3, -61.3, -75.25};
    for (std::size_t i = 0; i < powers.size(); ++i)
        r.u32(at.powers + 4 * int(i), levelCode(powers[i]));
    r.u16(at.evm, 320).u8(at.evm + 2, 2).u16(at.evm + 3, 0).u16(at.evm + 5, 965);
    r.u32(at.threshold, levelCode(-22)).u8(at.threshold + 14, 0);

    const auto& active = codes == 64 ? ActiveMacCodes64 : ActiveMacCodes128;
    for (int i = 0; i < codes; ++i) {
        // Noise between -35 and -40 dB, well below the -22 threshold, so a code left at this level
        // counts as inactive.
        double db = -35 - (i * 7) % 6;
        if (codes == 128 && isFixedMacCode(i))
            db = -9 - (i % 4);
        else if (codes == 64 && i <= 4)
            db = -9 - i;
        r.u8(at.mac + 5 * i, 0).u32(at.mac + 1 + 5 * i, codePowerCode(db));
    }
    // Must follow the loop above, whose noise it overwrites. The levels fall from -12 to -19.5 dB
    // in steps of 1.5, all above the threshold.
    for (std::size_t n = 0; n < active.size(); ++n)
        r.u32(at.mac + 1 + 5 * active[n], codePowerCode(-12 - 1.5 * double(n)));
    // Has to come after the MAC codes: in the older layout 128 entries from 401 run on to 1040,
    // past dataI at 721, and the data and spectrum writes set the final values there.
    for (int i = 0; i < 16; ++i) {
        r.u32(at.dataI + 4 * i, codePowerCode(-12 - (i % 5)));
        r.u32(at.dataQ + 4 * i, codePowerCode(-13 - (i % 4)));
    }
    for (int i = 0; i < 384; ++i) {
        // Centred between samples 191 and 192. The limit of 0.8 lies 120 samples out, so 72 to 311
        // form the raised band near -22 dB.
        const double t = (i - 191.5) / 150.0;
        const double spectrum
            = std::abs(t) < 0.8 ? -22 - 0.6 * std::cos(i * 0.9) : -68 - 2 * std::sin(i * 1.3);
        // Samples 149 to 234 are the idle burst, within 0.9 dB of zero; the rest stay near -45.
        // Both keep inside the masks, so an unedited record passes.
        const double burst = i >= 149 && i <= 234;
        r.u16(at.spectrum + 2 * i, levelCode(spectrum));
        r.u16(at.idle + 2 * i, levelCode(burst ? 0.9 * std::sin(i * 0.5) : -45 - 1.5 * std::cos(i * 0.7)));
        r.u16(at.active + 2 * i, levelCode(0.8 * std::sin(i * 0.37)));
    }
    return r;
}

} // namespace evdofixtures
