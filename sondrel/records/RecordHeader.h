#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The common header of the control's traces: from a downloaded record or a text trace file into
// PlotState::Record_Header, and out as the eight header lines of the parameter list.
namespace sondrel {

// Bytes 1 to 56 of a record into the header, then the header lines.
void DecodeHeader(PlotState& State, QByteArrayView Buffer);

// The header lines of a text trace into a fresh header and Trace_Name, then the header lines.
void ParseTextHeader(PlotState& State, const QString& TraceString);

// Clears the parameter list and writes the header's eight lines.
void WriteHeaderParams(PlotState& State);
void AddParam(PlotState& State, const QString& Text);

// The firmware version text as a number ("3.20", " 3.2"); nullopt when it is not one.
std::optional<double> FirmwareVersionNumber(const QString& Version);

} // namespace sondrel
