#pragma once

#include "ParamValues.h"
#include "PlotState.h"
#include "TraceKindTables.h"

#include <QString>
#include <QtGlobal>

// The keyed parameter lines of the trace kinds: writing a value after its key, reading it back
// from a text trace, and the steps every kind's text loader shares.
namespace sondrel {

class PlotCore;

// Appends "key<TAB>value"; numbers in the files' number form ("." and at most seven
// significant digits for a single).
void AddKeyLine(PlotState& State, const char* Key, const QString& Value);
void AddKeyLine(PlotState& State, const char* Key, float Value);
void AddKeyLine(PlotState& State, const char* Key, qint32 Value);

// The value of the key's line; "" when the key is missing.
QString KeyText(const QString& TraceText, const char* Key);

// The three lines of a GPS position as the instrument sends it, and their reading back.
void AddPositionLines(PlotState& State, qint32 Latitude, qint32 Longitude, qint16 Altitude);
void ReadPositionKeys(const QString& TraceText, qint32& Latitude, qint32& Longitude, qint16& Altitude);

// Shows a trace whose screen draws from its record alone: the redraw.
void RedrawRecord(PlotCore& Core);

// Fills the kind's record from a text trace, starting from a reset record, and appends its
// parameter lines.
using KindTextReader = void (*)(PlotState& State, const QString& TraceText);
// The checksum check, the header, the kind's record and lines, then the trace shown as its
// record is (slot 0 and the redraw); false, with nothing changed, when the checksum fails.
bool LoadKindText(PlotCore& Core, const QString& TraceText, const QString& TracePath, KindTextReader Read,
    RecordShower Show);

} // namespace sondrel
