#pragma once

#include "PlotState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// How the control takes an instrument record: the length rules, the header and the decoder of
// the record's kind.
namespace sondrel {

// Records up to this size carry the common header; longer ones are spectrograms.
constexpr qsizetype MaxHeaderRecordLength = 30000;
// The record length is a 16-bit number: a longer buffer cannot be a record.
constexpr qsizetype MaxRecordLength = 32767;
constexpr qint16 MinRecordLength = 100;
constexpr quint8 SpectrogramKind = 87;

// A record given one character per byte (Windows-1252); nullopt when a character has no byte.
std::optional<QByteArray> RecordFromText(const QString& StringBuffer);

// The header's length word may exceed the bytes by 2 at most, and says 100 or more.
bool RecordLengthFits(const PlotRecordHeader& Header, qsizetype Size);

// The header (a spectrogram: its kind and length) into the state; false when the record is too
// long or its length does not fit.
bool DecodeRecordHeader(PlotState& State, QByteArrayView Record);

// The header and the kind's record into the state; false when the record is refused (too long,
// a length that does not fit, a kind without a decoder, or a record that fails as a whole).
bool DecodeRecord(PlotState& State, QByteArrayView Record);

// Decodes the record beside the shown state and replaces the shown one only once the record is
// accepted: a refused record changes nothing. The accepted record becomes the shown trace.
bool DecodeAndCommit(PlotState& Shown, QByteArrayView Record);

} // namespace sondrel
