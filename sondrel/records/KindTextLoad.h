#pragma once

#include "PlotState.h"

#include <QString>

// The frame every kind's text loader shares: the checksum first (nothing changes when it fails),
// the header lines, the kind's own fields, then the slot, the parameter lines and the redraw.
namespace sondrel {

class PlotCore;

struct KindTextSteps
{
    // Resets the kind's record and reads its keys and points from the text.
    void (*readRecord)(PlotState& State, const QString& TraceString);
    void (*fillSlot)(PlotCore& Core);
    void (*writeParams)(PlotState& State);
};

bool LoadKindText(
    PlotCore& Core, const QString& TraceString, const QString& Path, const KindTextSteps& Steps);

} // namespace sondrel
