#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// The spectrogram trace: its record of 80 sweeps (kind 87), its parameter and level lines and
// its .SPG files, which load as kind 89.
namespace sondrel {

class PlotCore;

// The settings into a reset Spectro_Record and the sweeps into the levels of the TraceNum
// property, then the header's date and time texts, the header lines and the parameter lines
// afresh; always accepted.
bool DecodeSpectro(PlotState& State, QByteArrayView Buffer);
// Slot 0 of 401 points, the Y range -10 to 80, then the redraw.
void ShowSpectrogram(PlotCore& Core);
// The settings, then the level and time-stamp lines of Trace_Index; a trace number outside 0-5
// writes no level lines.
void WriteSpectroParams(PlotState& State);

// Called with each sweep's number before the loader reads it.
using SweepStep = std::function<void(int Sweep)>;
// The keys, levels and stamps of an .SPG text into a reset record and the TraceNum's reset
// levels, then the parameter lines.
void ReadSpectroText(PlotState& State, const QString& TraceText, const SweepStep& Step);
// False, with the control unchanged, when the checksum fails; the sweeps are read under the
// library's progress form.
bool LoadSpectroText(PlotCore& Core, const QString& TraceString, const QString& TracePath);

} // namespace sondrel
