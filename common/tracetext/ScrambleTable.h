#pragma once

#include <array>

// The seven bytes that the trace files' scramble step combines with the text. One constant for
// the whole project: the .dat files, the database records and the trace-view control's
// power-meter reader all use it, so files and records made by one part read in the others.
// No byte is zero, so the step changes every byte it covers.
inline constexpr std::array<unsigned char, 7> ScrambleTable = {0x5A, 0x3C, 0x96, 0x2B, 0xD1, 0x47, 0x8E};
