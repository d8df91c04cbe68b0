/*
 * Writes and reads the pilot-scan fields of any record type that has the members used here. The
 * writers are separate, so a caller can place each block among its other lines, while read finds
 * its values by key and needs no order. The v320 flag sets how many entries are used in both
 * directions; when it is false, read leaves the later entries and the numbered Tau values as the
 * record held them.
 */
#pragma once

#include "CdmaRecord.h"
#include "ParamValues.h"
#include "RecordHeader.h"
#include "TextFields.h"

#include <QString>

// The pilot-scan and multipath lines that the CDMA and EV-DO records share, the entries 8 and 9
// and the six Tau values only in the 3.20 lines.
namespace sondrel::pilotscan {

constexpr int OldEntries = 7;

inline int entries(bool v320)
{
    return v320 ? CdmaPilotScanEntries : OldEntries;
}

template<typename Record> void writeScan(PlotState& state, const Record& r, bool v320)
{
    for (int i = 0; i < entries(v320); ++i)
        AddParam(
            state, ParamLine(IndexedKey("Pilot Scan Power ", i, true), SingleParam(r.PilotScanPower[i])));
    for (int i = 0; i < entries(v320); ++i)
        AddParam(state, ParamLine(IndexedKey("Pilot Scan PN ", i, true), IntegerParam(r.PilotScanPN[i])));
    if (v320) {
        for (int i = 0; i < CdmaPilotScanTaus; ++i)
            AddParam(state, ParamLine(IndexedKey("Tau ", i, true), SingleParam(r.PilotScanTau[i])));
    }
}

template<typename Record> void writeUtc(PlotState& state, const Record& r)
{
    // These two lines are read back only when read gets v320 as true.
    AddParam(state, ParamLine(QStringLiteral("UTC Time:"), r.UTCTime));
    AddParam(state, ParamLine(QStringLiteral("No Valid PilotScan:"), IntegerParam(r.NoValidPilotScan)));
}

template<typename Record> void writeMultipath(PlotState& state, const Record& r)
{
    AddParam(state, ParamLine(QStringLiteral("Tau:"), SingleParam(r.Tau)));
    AddParam(state, ParamLine(QStringLiteral("Noise Floor:"), SingleParam(r.NoiseFloor)));
    AddParam(state, ParamLine(QStringLiteral("Pilot Dominance:"), SingleParam(r.PilotDominance)));
    AddParam(state, ParamLine(QStringLiteral("Multipath Power:"), SingleParam(r.MultipathPower)));
}

// Every line of the shared fields, wherever it stands.
template<typename Record> void read(Record& r, const QString& t, bool v320)
{
    for (int i = 0; i < entries(v320); ++i) {
        // With no more than nine entries, no entry number is the beginning of another, so these
        // keys can go without their colon.
        ReadParam(t, IndexedKey("Pilot Scan Power ", i), r.PilotScanPower[i]);
        ReadParam(t, IndexedKey("Pilot Scan PN ", i), r.PilotScanPN[i]);
    }
    if (v320) {
        for (int i = 0; i < CdmaPilotScanTaus; ++i)
            ReadParam(t, IndexedKey("Tau ", i, true), r.PilotScanTau[i]);
        // The time is overwritten even when its line is missing, whereas a number keeps its
        // earlier value.
        r.UTCTime = DecodeMod::GetTextValue(t, QStringLiteral("UTC Time:"));
        ReadParam(t, QStringLiteral("No Valid PilotScan:"), r.NoValidPilotScan);
    }
    // The colon keeps this key apart from the numbered "Tau 1:" lines.
    ReadParam(t, QStringLiteral("Tau:"), r.Tau);
    ReadParam(t, QStringLiteral("Noise Floor:"), r.NoiseFloor);
    ReadParam(t, QStringLiteral("Pilot Dominance"), r.PilotDominance);
    ReadParam(t, QStringLiteral("Multipath Power"), r.MultipathPower);
}

} // namespace sondrel::pilotscan
