/*
 * Holds the code and text tables of the E1/T1 settings and defines a to-text and a from-text
 * function over each. Most pairs come from one macro, so they share exact, case-sensitive
 * matching, the "Unknown" text for a code without a row and the number fallback for a text without
 * one. Alarms and Vpp impedances have handwritten pairs, because the first shows another text for
 * unlisted codes and the second reads a text it does not show. The tables are constant and the
 * functions keep no state.
 */
#include "E1T1Vocabulary.h"

#include "CodeText.h"

#include <span>

namespace DecodeMod {
namespace e1t1vocabulary {

// Code 0 is a real setting here, so a text whose fallback ends in 0 reads as "Terminate".
constexpr CodeText ReceiveInputs[] = {
    {0, "Terminate"},
    {1, "Bridged"},
    {2, "Monitor"},
};

// Codes start at 1, so a 0 from the fallback matches no row and shows as unknown.
constexpr CodeText FramingModes[] = {
    {1, "ESF"},
    {2, "D4SF"},
    {3, "PCM30"},
    {4, "PCM30CRC"},
    {5, "PCM31"},
    {6, "PCM31CRC"},
};

constexpr CodeText LineCodings[] = {
    {1, "B8ZS"},
    {2, "AMI"},
    {3, "HDB3"},
};

constexpr CodeText TxLevels[] = {
    {1, "0 dB"},
    {2, "-7.5 dB"},
    {3, "-15 dB"},
};

constexpr CodeText ClockSources[] = {
    {0, "External"},
    {1, "Internal"},
};

constexpr CodeText ErrorInsertTypes[] = {
    {0, "Frame Error"},
    {1, "BPV"},
    {2, "Bit Errors"},
    {3, "BER"},
    {4, "RAI"},
    {5, "AIS"},
};

constexpr CodeText LoopCodes[] = {
    {0, "CSU"},
    {1, "NIU"},
    {2, "User 1"},
    {3, "User 2"},
};

constexpr CodeText LoopTypes[] = {
    {0, "In Band"},
    {1, "Data Link"},
};

constexpr CodeText CRCMethods[] = {
    {0, "ANSI CRC"},
    {1, "Japanese CRC"},
};

constexpr CodeText E1T1DisplayTypes[] = {
    {0, "Histogram"},
    {1, "Raw Data"},
    {2, "Vpp"},
    {3, "VF Testor"},
};

// Singular "Ohm", where VppImpedances has "Ohms". Matching takes the whole text, so the two tables
// cannot stand in for each other.
constexpr CodeText Impedances[] = {
    {1, "75 Ohm"},
    {2, "120 Ohm"},
};

// Two rows carry a number in parentheses. The table is searched before the fallback, so
// "PRBS-20(0.151)" gives 4 and its 0.151 is not read as a code.
constexpr CodeText Patterns[] = {
    {1, "PRBS-9"},
    {2, "PRBS-11"},
    {3, "PRBS-15"},
    {4, "PRBS-20(0.151)"},
    {5, "PRBS-20(0.153)"},
    {6, "PRBS-23"},
    {7, "QRSS"},
    {8, "1 in 8"},
    {9, "2 in 8"},
    {10, "3 in 24"},
    {11, "All Ones"},
    {12, "All Zeros"},
    {13, "T1-DALY"},
    {14, "User Defined"},
};

constexpr CodeText PatternInverts[] = {
    {0, "Non-Inverted"},
    {1, "Inverted"},
};

constexpr CodeText MeasDurations[] = {
    {0, "Manual"},
    {1, "3 min."},
    {2, "15 min."},
    {3, "30 min."},
    {4, "1 hr."},
    {5, "3 hrs."},
    {6, "6 hrs."},
    {7, "12 hrs."},
    {8, "1 day"},
    {9, "2 days"},
};

// Shares texts with MeasDurations under other codes: "15 min." is 6 here and 2 there, so each
// field needs its own table.
constexpr CodeText HistResolutions[] = {
    {0, "Auto"},
    {1, "1 sec."},
    {2, "15 sec."},
    {3, "30 sec."},
    {4, "45 sec."},
    {5, "1 min."},
    {6, "15 min."},
    {7, "30 min."},
    {8, "45 min."},
    {9, "60 min."},
};

constexpr CodeText VppRxConfigs[] = {
    {0, "Terminate"},
    {1, "Bridged"},
};

constexpr CodeText SyncStatuses[] = {
    {0, "In Sync"},
    {1, "Out-of-Sync"},
};

// No row for "None": that text reads back as 0, which no alarm uses.
constexpr CodeText RxAlarms[] = {
    {1, "Receiving AIS"},
    {2, "Receiving RAI"},
    {3, "Receiving E1 MMF error"},
};

// The last row reads only: T1 traces show "100 Ohms" whatever their code, and upload it as 0.
constexpr CodeText VppImpedances[] = {
    {1, "75 Ohms"},
    {2, "120 Ohms"},
    {0, "100 Ohms"},
};

} // namespace e1t1vocabulary

// Each line defines two functions. The names must match what callers use, and the table must be
// the same for both directions so that a listed code survives the round trip.
DECODEMOD_BYTE_PAIR(ReceiveInputToText, TextToReceiveInput, e1t1vocabulary::ReceiveInputs)
DECODEMOD_BYTE_PAIR(FramingModeToText, TextToFramingMode, e1t1vocabulary::FramingModes)
DECODEMOD_BYTE_PAIR(LineCodingToText, TextToLineCoding, e1t1vocabulary::LineCodings)
DECODEMOD_BYTE_PAIR(TxLevelToText, TextToTxLevel, e1t1vocabulary::TxLevels)
DECODEMOD_BYTE_PAIR(ClockSourceToText, TextToClockSource, e1t1vocabulary::ClockSources)
DECODEMOD_BYTE_PAIR(ErrorInsertTypeToText, TextToErrorInsertType, e1t1vocabulary::ErrorInsertTypes)
DECODEMOD_BYTE_PAIR(LoopCodeToText, TextToLoopCode, e1t1vocabulary::LoopCodes)
DECODEMOD_BYTE_PAIR(LoopTypeToText, TextToLoopType, e1t1vocabulary::LoopTypes)
DECODEMOD_BYTE_PAIR(CRCMethodToText, TextToCRCMethod, e1t1vocabulary::CRCMethods)
DECODEMOD_BYTE_PAIR(E1T1DisplayTypeToText, TextToE1T1DisplayType, e1t1vocabulary::E1T1DisplayTypes)
DECODEMOD_BYTE_PAIR(ImpedanceToText, TextToImpedance, e1t1vocabulary::Impedances)
DECODEMOD_BYTE_PAIR(PatternToText, TextToPattern, e1t1vocabulary::Patterns)
DECODEMOD_BYTE_PAIR(PatternInvertToText, TextToPatternInvert, e1t1vocabulary::PatternInverts)
DECODEMOD_BYTE_PAIR(MeasDurationToText, TextToMeasDuration, e1t1vocabulary::MeasDurations)
DECODEMOD_BYTE_PAIR(HistResolutionToText, TextToHistResolution, e1t1vocabulary::HistResolutions)
DECODEMOD_BYTE_PAIR(VppRxConfigToText, TextToVppRxConfig, e1t1vocabulary::VppRxConfigs)
DECODEMOD_BYTE_PAIR(SyncStatusToText, TextToSyncStatus, e1t1vocabulary::SyncStatuses)

QString RxAlarmsToText(quint8 Code)
{
    // Codes other than 1 to 3 show as "None", so an unlisted code such as 9 is lost once the text
    // is read back.
    return codeToText(e1t1vocabulary::RxAlarms, Code, QStringLiteral("None"));
}

quint8 TextToRxAlarms(const QString& Text)
{
    return textToByteCode(e1t1vocabulary::RxAlarms, Text);
}

QString VppImpedanceToText(quint8 Code)
{
    // Searches the first two rows, which keeps the read-only "100 Ohms" from being shown for code
    // 0. A new row that should be shown must go ahead of that one, and the count here must grow
    // with it.
    return codeToText(std::span(e1t1vocabulary::VppImpedances).first(2), Code, unknownByteText(Code));
}

quint8 TextToVppImpedance(const QString& Text)
{
    // Uses the whole table, including the last row, so "100 Ohms" is recognised and gives 0.
    return textToByteCode(e1t1vocabulary::VppImpedances, Text);
}

} // namespace DecodeMod
