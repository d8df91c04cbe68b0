#pragma once

#include "CommandFraming.h"

#include <QByteArrayView>

// The instrument's table of signal standards as one block: header word, record count
// (16-bit big-endian each) and 48 bytes per record. 4F asks for it; 4E is followed by a new
// block, which the instrument stores without an answer.
namespace sim {

constexpr quint8 CMD_GET_SIGNAL_STANDARDS = 0x4F;
constexpr quint8 CMD_PUT_SIGNAL_STANDARDS = 0x4E;

// A 4E command is whole once its block holds the records its count announces.
Framing signalStandardUploadFraming(QByteArrayView pending);

} // namespace sim
