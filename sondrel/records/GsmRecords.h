#pragma once

#include "PlotState.h"

#include <QByteArrayView>

// The GSM demodulator trace (kind 145): its record, its parameter lines and the text file's
// loader. The view switches and the loader are members of PlotCore.
namespace sondrel {

class PlotCore;

// The body of a whole record into a reset GSM record, then the GSM lines; false, with nothing
// read, when the header's version is not a number.
bool DecodeGSM(PlotState& State, QByteArrayView Buffer);
// Slot 0 sized to the curves, shown in the view the instrument showed.
void ShowGSM(PlotCore& Core);
void WriteGSMParams(PlotState& State);

} // namespace sondrel
