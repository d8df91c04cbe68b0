#pragma once

#include "PlotState.h"

#include <QByteArrayView>

// The CDMA code-domain trace (kind 144) in its two firmware generations, before 3.20 and from
// 3.20 on: the record, its parameter lines and the text file. The views and the loaders are
// members of PlotCore.
namespace sondrel {

class PlotCore;

// The version chooses the generation; false, with nothing read, when it is not a number.
bool DecodeCDMA(PlotState& State, QByteArrayView Buffer);
// Slot 0 in the instrument's view, after the code count of a record that gives none and the
// report of a failed measurement.
void ShowCDMA(PlotCore& Core);
void WriteCDMAParams(PlotState& State);
void WriteCDMAParams_v320_above(PlotState& State);

} // namespace sondrel
