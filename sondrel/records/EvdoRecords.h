#pragma once

#include "PlotState.h"

#include <QByteArrayView>

// The EV-DO trace (kind 146) in its two firmware generations, before 3.20 and from 3.20 on: the
// record, its parameter lines and the text file. The views and the loaders are members of
// PlotCore.
namespace sondrel {

class PlotCore;

// The version chooses the generation; false, with nothing read, when it is not a number.
bool DecodeEvDO(PlotState& State, QByteArrayView Buffer);
// Slot 0 in the view the instrument showed, in the display its status byte chose.
void ShowEvDO(PlotCore& Core);
void WriteEvDOParams(PlotState& State);
void WriteEvDOParams_v320_above(PlotState& State);

} // namespace sondrel
