#pragma once

#include <array>

namespace DecodeMod {

// The names of the signal standards 1 to 88, in the instruments' numbering (element 0 is
// standard 1): the number is stored in records, so the list is never re-sorted.
inline constexpr std::array<const char*, 88> SignalStandardNames = {"AMPS/EIA 553", "AMPS/EIA 553(A)",
    "AMPS/EIA 553(B)", "C-450(P)", "C-450(SA)", "CDMA China 1", "CDMA China 1(A)", "CDMA China 1(B)",
    "CDMA China 2", "CDMA China 2(A)", "CDMA China 2(B)", "CDMA Japan", "CDMA Japan(A)", "CDMA Japan(B)",
    "CDMA Japan(C)", "CDMA Korea PCS", "CDMA US Cellular", "CDMA US Cellular(A)", "CDMA US Cellular(B)",
    "CDMA US PCS", "CDMA2000 Class0 Korea Cellular", "CDMA2000 Class0 Korea Cellular(A)",
    "CDMA2000 Class0 Korea Cellular(B)", "CDMA2000 Class0 N.A. Cellular", "CDMA2000 Class0 N.A. Cellular(A)",
    "CDMA2000 Class0 N.A. Cellular(B)", "CDMA2000 Class1 N.A. PCS", "CDMA2000 Class2 (TACS Band)",
    "CDMA2000 Class2 (TACS Band-A)", "CDMA2000 Class2 (TACS Band-B)", "CDMA2000 Class3 (JTACS Band)",
    "CDMA2000 Class3 (JTACS Band-A)", "CDMA2000 Class3 (JTACS Band-B)", "CDMA2000 Class4 Korea PCS",
    "CDMA2000 Class5 (NMT-450-20kHz)", "CDMA2000 Class5 (NMT-450-20kHz-A)",
    "CDMA2000 Class5 (NMT-450-20kHz-B)", "CDMA2000 Class5 (NMT-450-25kHz)",
    "CDMA2000 Class5 (NMT-450-25kHz-A)", "CDMA2000 Class5 (NMT-450-25kHz-B)", "CDMA2000 Class6 IMT-2000",
    "CDMA2000 Class7 N.A. 700 MHz Cellular", "Digital Multimedia Broadcasting", "ETACS", "ETACS(A)",
    "ETACS(B)", "GSM 1800", "GSM 1900", "GSM 900", "GSM 900(A)", "GSM 900(B)", "JTACS", "JTACS(A)",
    "JTACS(B)", "JTACS(C)", "MATS-E", "N-AMPS/IS-88L", "N-AMPS/IS-88L(A)", "N-AMPS/IS-88L(B)",
    "N-AMPS/IS-88M", "N-AMPS/IS-88M(A)", "N-AMPS/IS-88M(B)", "N-AMPS/IS-88U", "NADC IS136 Cellular",
    "NADC IS136 PCS", "NMT-411-25kHz", "NMT-450-20kHz", "NMT-450-25kHz", "NMT-470-20kHz", "NMT-900",
    "NMT-900(Offset)", "NTACS", "NTACS(A)", "NTACS(B)", "NTACS(C)", "PDC 800 Analog", "PDC 1500 (JDC)", "PHS",
    "SMR 800-12.5kHz", "SMR 800-25kHz", "SMR 1500", "TACS", "UMTS/WCDMA/3G", "UMTS/WCDMA/3G Region 2",
    "802.11b", "802.11 FH", "802.11 DS", "802.11g"};

} // namespace DecodeMod
