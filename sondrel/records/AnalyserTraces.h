#pragma once

#include "PlotState.h"

#include <QByteArrayView>
#include <QString>

// The network-analyser (kinds 0, 1, 2, 16, 17) and SPA analyser (kind 48) traces: their
// records decoded from a download, their parameter lines, and their .VNA and .SPA text files.
// Each decode, and each load once its checksum has passed, starts from a new record, so that
// nothing of the trace shown before is carried into this one.
namespace sondrel {

class PlotCore;

// False, with the state to be dropped, when the record announces a number of points the record
// cannot hold (2 to 601, 2 to 402).
bool DecodeVNA(PlotState& State, QByteArrayView Buffer);
bool DecodeSPA(PlotState& State, QByteArrayView Buffer);

void WriteVNAParams(PlotState& State);
void WriteSPAParams(PlotState& State);

// Slot 0 from the record over its frequency span, and the Y range the record gives.
void FillVNASlot(PlotCore& Core);
void FillSPASlot(PlotCore& Core);
// A decoded record on show: its slot and range, then the redraw.
void ShowVNATrace(PlotCore& Core);
void ShowSPATrace(PlotCore& Core);

// False, with nothing changed, when the checksum fails.
bool LoadVNAText(PlotCore& Core, const QString& TraceString, const QString& Path);
bool LoadSPAText(PlotCore& Core, const QString& TraceString, const QString& Path);

} // namespace sondrel
