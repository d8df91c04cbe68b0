/*
 * Maps trace kinds, file extensions and loader names to the functions and texts that serve them.
 * Each lookup scans its table from the top and takes the first match; a miss gives nullptr or an
 * empty string, which the caller has to check. The kind tables are separate but hold the same
 * kinds, so a new kind needs a row in each of them, and a loader row if its text files are to be
 * read back. Returned row pointers lead into constant tables and stay valid while the program
 * runs.
 */
#include "TraceKindTables.h"

#include "AnalyserTraces.h"
#include "CdmaRecords.h"
#include "CellularLevels.h"
#include "ChannelScanRecordFile.h"
#include "E1T1RecordFile.h"
#include "EvdoRecords.h"
#include "GpsTesterRecordFile.h"
#include "GsmRecords.h"
#include "HighAccuracyPowerRecord.h"
#include "IdenRecordFile.h"
#include "KindTextLines.h"
#include "PlotCore.h"
#include "PowerMeterRecord.h"
#include "WaterfallRecordFile.h"

#include <QLatin1StringView>

#include <algorithm>
#include <iterator>

namespace sondrel {
namespace tracekindtables {

// Kinds 0, 1, 2, 16 and 17 share a decoder, which looks at the header's kind again to choose the
// unit of its values; 96 and 112 share theirs as well.
constexpr auto RecordKinds = std::to_array<RecordKind>({
    {0, DecodeVNA, ShowVNATrace},
    {1, DecodeVNA, ShowVNATrace},
    {2, DecodeVNA, ShowVNATrace},
    {16, DecodeVNA, ShowVNATrace},
    {17, DecodeVNA, ShowVNATrace},
    {48, DecodeSPA, ShowSPATrace},
    {57, DecodeCS, ShowChannelScan},
    {64, DecodePMET, RedrawRecord},
    {65, DecodePMON, RedrawRecord},
    {67, DecodeHIPM, RedrawRecord},
    {87, DecodeSpectro, ShowSpectrogram},
    {96, DecodeE1T1, ShowE1T1Histogram},
    {112, DecodeE1T1, ShowE1T1Histogram},
    {144, DecodeCDMA, ShowCDMA},
    {145, DecodeGSM, ShowGSM},
    {146, DecodeEvDO, ShowEvDO},
    {147, DecodeiDEN, RedrawRecord},
    {148, DecodeGPSTester, RedrawRecord},
});

// The parameter lines of the generation of the state's firmware version: 3.2 and above, or older.
template<ParamsWriter older, ParamsWriter cellularLayout> void WriteParamsOfVersion(PlotState& State)
{
    (State.Trace_Firmware_Version >= FirstVersionOfCellularLayout ? cellularLayout : older)(State);
}

// Pairs a kind with the function that appends its parameter lines.
struct WriterRow
{
    quint8 kind;
    ParamsWriter write;
};
// Kinds 144 and 146 go through WriteParamsOfVersion, which looks at the firmware version on each
// call, so the row itself can stay constant. A version equal to FirstVersionOfCellularLayout
// already gets the newer lines.
constexpr auto Writers = std::to_array<WriterRow>({
    {0, WriteVNAParams},
    {1, WriteVNAParams},
    {2, WriteVNAParams},
    {16, WriteVNAParams},
    {17, WriteVNAParams},
    {48, WriteSPAParams},
    {57, WriteCSParams},
    {64, WritePMETParams},
    {65, WritePMONParams},
    {67, WriteHIPMParams},
    {87, WriteSpectroParams},
    {96, WriteE1T1Params},
    {112, WriteE1T1Params},
    {144, WriteParamsOfVersion<WriteCDMAParams, WriteCDMAParams_v320_above>},
    {145, WriteGSMParams},
    {146, WriteParamsOfVersion<WriteEvDOParams, WriteEvDOParams_v320_above>},
    {147, WriteiDENParams},
    {148, WriteGPSTesterParams},
});

// Extensions are in capitals because TraceFileExtension returns capitals and the comparison minds
// case. PM and PMET share a loader and its name, so a search by name stops at the PM row and still
// gets the right function.
constexpr TextLoaderRow TextLoaders[] = {
    {"GSM", "LoadGSMText",
        [](PlotCore& core, const QString& text, const QString& path) {
            // A member function does not fit the plain TextLoader pointer, so a lambda without
            // captures forwards to it.
            return core.LoadGSMText(text, path);
        }},
    {"VNA", "LoadVNAText", LoadVNAText},
    {"SPA", "LoadSPAText", LoadSPAText},
    {"CDMA", "LoadCDMAText",
        [](PlotCore& core, const QString& text, const QString& path) {
            return core.LoadCDMAText(text, path);
        }},
    {"EVDO", "LoadEvDOText",
        [](PlotCore& core, const QString& text, const QString& path) {
            return core.LoadEvDOText(text, path);
        }},
    {"ET1", "LoadE1T1Text", LoadE1T1Text},
    {"PM", "LoadPowerMeterText", LoadPowerMeterText},
    {"PMET", "LoadPowerMeterText", LoadPowerMeterText},
    {"PMON", "LoadPowerMonitorText", LoadPowerMonitorText},
    {"HIPM", "LoadPowerMeter_Orlath_Text", LoadPowerMeter_Orlath_Text},
    {"CS", "LoadCSText", LoadCSText},
    {"SPG", "LoadSpectroText", LoadSpectroText},
    {"GPST", "LoadiDen_GPS_Tester_Text", LoadiDen_GPS_Tester_Text},
    {"IDEN", "LoadiDen_Tester_Text", LoadiDen_Tester_Text},
};

// The extension carries its dot, so SaveTextTrace can append it to a name directly.
struct ExtensionRow
{
    quint8 kind;
    const char* extension;
};
// These are in capitals while the dialog's extensions are mostly in lower case; both load alike,
// as "a.VNA" and "a.vna" each give "VNA".
constexpr ExtensionRow Extensions[] = {
    {0, ".VNA"},
    {1, ".VNA"},
    {2, ".VNA"},
    {16, ".VNA"},
    {17, ".VNA"},
    {48, ".SPA"},
    {57, ".CS"},
    {64, ".PMET"},
    {65, ".PMON"},
    {67, ".HIPM"},
    {87, ".SPG"},
    {96, ".ET1"},
    {112, ".ET1"},
    {144, ".CDMA"},
    {145, ".GSM"},
    {146, ".EVDO"},
    {147, ".IDEN"},
    {148, ".GPST"},
};

// Holds the filter by value, so findSaveFilter can hand out a pointer into the table.
struct FilterRow
{
    quint8 kind;
    SaveFilter filter;
};
constexpr SaveFilter VnaFilter {"VNA Trace Files (*.vna)", "*.vna", "vna"};
constexpr SaveFilter E1T1Filter {"E1/T1 Trace Files (*.et1)", "*.et1", "et1"};
constexpr FilterRow Filters[] = {
    {0, VnaFilter},
    {1, VnaFilter},
    {2, VnaFilter},
    {16, VnaFilter},
    {17, VnaFilter},
    {48, {"SPA Trace Files (*.spa)", "*.spa", "spa"}},
    {57, {"CS Trace Files (*.cs)", "*.cs", "cs"}},
    {64, {"Power Meter Files (*.pmet)", "*.pmet", "pmet"}},
    {65, {"Power Monitor Files (*.pmon)", "*.pmon", "pmon"}},
    {67, {"High Accuracy Power Meter Files (*.hipm)", "*.hipm", "HIPM"}},
    {87, {"Spectro Trace Files (*.spg)", "*.spg", "spg"}},
    {96, E1T1Filter},
    {112, E1T1Filter},
    {144, {"CDMA Trace Files (*.cdma)", "*.cdma", "cdma"}},
    {145, {"GSM Trace Files (*.gsm)", "*.gsm", "gsm"}},
    {146, {"EVDO Trace Files (*.evdo)", "*.evdo", "evdo"}},
    {147, {"IDEN Files (*.iden)", "*.iden", "iden"}},
    {148, {"GPS Tester Files (*.gpst)", "*.gpst", "gpst"}},
};

} // namespace tracekindtables

const RecordKind* findRecordKind(quint8 Kind)
{
    const auto& kinds = tracekindtables::RecordKinds;
    const auto row = std::find_if(
        std::begin(kinds), std::end(kinds), [Kind](const RecordKind& r) { return r.kind == Kind; });
    // The iterator of a std::array need not be a pointer, hence the dereference before taking the
    // address.
    return row == std::end(kinds) ? nullptr : &*row;
}

// Goes by the kind in the state's header, so the header has to be filled before the call.
ParamsWriter findParamsWriter(const PlotState& State)
{
    for (const tracekindtables::WriterRow& row : tracekindtables::Writers) {
        if (row.kind == State.Record_Header.Kind)
            return row.write;
    }
    return nullptr;
}

const TextLoaderRow* findTextLoader(const QString& TraceName)
{
    // "C:\site.gsm" gives "GSM" and so the row of LoadGSMText; a name without an extension gives
    // "", which matches no row.
    const QString extension = TraceFileExtension(TraceName);
    for (const TextLoaderRow& row : tracekindtables::TextLoaders) {
        if (extension == QLatin1StringView(row.extension))
            return &row;
    }
    return nullptr;
}

const TextLoaderRow* findNamedTextLoader(const char* Name)
{
    for (const TextLoaderRow& row : tracekindtables::TextLoaders) {
        // Wrapped in views so that the characters are compared and not the two pointers.
        if (QLatin1StringView(row.name) == QLatin1StringView(Name))
            return &row;
    }
    return nullptr;
}

bool PlotCore::LoadNamedText(const char* Loader, const QString& TraceString, const QString& path)
{
    const TextLoaderRow* row = findNamedTextLoader(Loader);
    // The checks run left to right, so an unknown name or a row without a loader gives false
    // before anything is called.
    return row && row->load && row->load(*this, TraceString, path);
}

QString TextTraceExtension(quint8 Kind)
{
    for (const tracekindtables::ExtensionRow& row : tracekindtables::Extensions) {
        if (row.kind == Kind)
            return QLatin1StringView(row.extension).toString();
    }
    return {};
}

const SaveFilter* findSaveFilter(quint8 Kind)
{
    for (const tracekindtables::FilterRow& row : tracekindtables::Filters) {
        if (row.kind == Kind)
            return &row.filter;
    }
    return nullptr;
}

QString TraceFileExtension(const QString& Path)
{
    // Either search gives -1 when it finds nothing. "site.gsm" has its dot at 4 and no separator,
    // giving "GSM"; "a.b/site" has its dot at 1 before the separator at 3, giving "", so a dot in
    // a folder name does not count.
    const qsizetype separator = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    const qsizetype dot = Path.lastIndexOf(u'.');
    return dot > separator ? Path.mid(dot + 1).toUpper() : QString();
}

} // namespace sondrel
