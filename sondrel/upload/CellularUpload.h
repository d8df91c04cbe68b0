#pragma once

#include "PlotState.h"
#include "UploadWriter.h"

#include <QString>

#include <memory>

// What the CDMA, EV-DO and GSM builders share: the level offset and layout of a firmware
// version, the calibration-status byte, and the record files of the newer layout, which are
// built as the same trace shown would be.
namespace DecodeMod {

// The level offset L: 60000 before firmware 3.15, 50000 from it on.
qint32 LevelOffset(double FirmwareVersion);
bool NewerCellularLayout(double FirmwareVersion);

// The calibration status text as one byte: an empty or non-numeric text is 0, a number outside
// 0 to 255 fails.
void PutCalStatus(UploadWriter& Writer, qint32 Pos, const QString& Status);

// The firmware version of a text trace's "Version:" line; 0 when it has none.
double TextFirmwareVersion(const QString& TraceText);

// A record file of firmware 3.20 or later decoded into a state of its own (never the shown
// one); nullptr for an older file. A newer file that does not decode fails.
std::unique_ptr<sondrel::PlotState> DecodeNewerRawFile(const QString& Path);

} // namespace DecodeMod
