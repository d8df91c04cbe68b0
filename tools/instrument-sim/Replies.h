#pragma once

#include "SimConfig.h"

#include <QByteArray>

// The instrument's answers, built from its configuration.
namespace sim {

// Family (16-bit big-endian), model (7 bytes), firmware (4 bytes).
QByteArray identityReply(const SimConfig& config);
// 4 bytes big-endian, or the single byte EE when the instrument reports no serial number.
QByteArray serialReply(const SimConfig& config);
// Entry count, then per stored trace k an entry of 41 bytes taken from its record header.
QByteArray directoryReply(const SimConfig& config);
// Five entries of 20 bytes (3 zero bytes, date, time) and a closing zero byte.
QByteArray autosaveDirectoryReply(const SimConfig& config);
// What the instrument sends for a trace it does not hold: a frame of 11 bytes.
QByteArray noTraceReply();
// The answer to 59: 00, the name, 00.
QByteArray standardNameReply(const SimConfig& config, int index);
// The answer to A5 01 00 n: the name blank-padded to at least 18 bytes, then 00 00.
QByteArray extendedStandardNameReply(const SimConfig& config, int index);

// The stored trace n (1-based), with n = 0 meaning the current trace; nullptr when none.
const StoredTrace* storedTrace(const SimConfig& config, int number);

} // namespace sim
