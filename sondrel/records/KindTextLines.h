#pragma once

#include "Numbers.h"
#include "PlotState.h"
#include "TraceKindTables.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>

// The keyed parameter lines of the trace kinds: writing a value after its key, reading it back
// from a text trace, and the steps every kind's text loader shares.
namespace sondrel {

class PlotCore;

// Appends "key<TAB>value"; numbers in the files' number form ("." and at most seven
// significant digits for a single).
void AddKeyLine(PlotState& State, const char* Key, const QString& Value);
void AddKeyLine(PlotState& State, const char* Key, float Value);
void AddKeyLine(PlotState& State, const char* Key, qint32 Value);

// A number as a whole number of the type, rounded half to even; nullopt for no number or one
// beyond the type's range.
template<typename Whole> std::optional<Whole> WholeNumber(std::optional<double> Number)
{
    constexpr double Lowest = double(std::numeric_limits<Whole>::min()) - 1;
    constexpr double Highest = double(std::numeric_limits<Whole>::max()) + 1;
    if (!Number || !(*Number > Lowest && *Number < Highest))
        return std::nullopt;
    const qint64 rounded = text::roundHalfEven(*Number);
    if (rounded < std::numeric_limits<Whole>::min() || rounded > std::numeric_limits<Whole>::max())
        return std::nullopt;
    return Whole(rounded);
}

// A whole trimmed number text as a single; nullopt for no number or one beyond a single.
std::optional<float> SingleNumber(QStringView Text);

// The value of the key's line; "" when the key is missing.
QString KeyText(const QString& TraceText, const char* Key);
// The key's value into a numeric field; a value that is no number or does not fit the field's
// type leaves the field as it is. Whole numbers round half to even.
void ReadKeyValue(const QString& TraceText, const char* Key, float& Field);
void ReadKeyValue(const QString& TraceText, const char* Key, quint8& Field);
void ReadKeyValue(const QString& TraceText, const char* Key, qint16& Field);
void ReadKeyValue(const QString& TraceText, const char* Key, qint32& Field);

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
