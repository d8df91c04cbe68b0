#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The E1 and T1 tester traces (kinds 112 and 96): their record, parameter lines, .ET1 files
// and the error histogram in slot 0.
namespace sondrel {

class PlotCore;

// The body into a reset E1T1_Record, then its parameter lines; always accepted.
bool DecodeE1T1(PlotState& State, QByteArrayView Buffer);
// Slot 0 gets the histogram's 100 counts at X = 1 to 100; then the redraw.
void ShowE1T1Histogram(PlotCore& Core);
void WriteE1T1Params(PlotState& State);
// False, with the control unchanged, when the checksum fails.
bool LoadE1T1Text(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
