/*
 * Picks the builder that turns a trace into its upload record. A file is matched by its extension,
 * and a RAW file further by the kind byte near its start; a shown trace is matched by the kind in
 * its header. Two constant tables hold the pairs, so a further kind or extension means a further
 * row. Where no builder is found the result is empty, while a failure raised inside a builder
 * passes through to the caller.
 */
#include "RecordReaders.h"
#include "TraceKindTables.h"
#include "UploadBuilders.h"

#include <QFile>
#include <QLatin1StringView>

#include <array>

namespace DecodeMod {
namespace uploaddispatch {

using FileBuilder = QByteArray (*)(const QString& Path);
using RecordBuilder = QByteArray (*)(const sondrel::PlotState& State);

struct FileRow
{
    const char* extension;
    FileBuilder build;
};
// The size has to equal the number of rows. A size too large leaves a zeroed row, whose null
// extension would match a file without one and call a null builder.
constexpr std::array<FileRow, 8> TextBuilders {{
    {"GSM", UpLoadGSMFromText},
    {"VNA", UpLoadVNAFromText},
    {"SPA", UpLoadSPAFromText},
    {"CDMA", UpLoadCDMAFromText},
    {"EVDO", UpLoadEvDOFromText},
    {"ET1", UpLoadE1T1FromText},
    {"PM", UpLoadPMFromText},
    {"PMET", UpLoadPMFromText},
}};

QByteArray vna(const sondrel::PlotState& s)
{
    return UpLoadVNAFromRecord(s.Record_Header, s.VNA_Record);
}
QByteArray spa(const sondrel::PlotState& s)
{
    return UpLoadSPAFromRecord(s.Record_Header, s.SPA_Record);
}
QByteArray pm(const sondrel::PlotState& s)
{
    return UpLoadPMFromRecord(s.Record_Header, s.PM_Record);
}
QByteArray e1t1(const sondrel::PlotState& s)
{
    return UpLoadE1T1FromRecord(s.Record_Header, s.E1T1_Record);
}
QByteArray cdma(const sondrel::PlotState& s)
{
    return UpLoadCDMAFromRecord(s.Record_Header, s.CDMA_Record, s.Trace_Firmware_Version);
}
// The version goes along because the level offset of the record depends on it; the same holds for
// gsm.
QByteArray evdo(const sondrel::PlotState& s)
{
    return UpLoadEvDOFromRecord(s.Record_Header, s.EvDO_Record, s.Trace_Firmware_Version);
}
QByteArray gsm(const sondrel::PlotState& s)
{
    return UpLoadGSMFromRecord(s.Record_Header, s.GSM_Record, s.Trace_Firmware_Version);
}
QByteArray cs(const sondrel::PlotState& s)
{
    return UpLoadCSFromRecord(s.Record_Header, s.CS_Record);
}

// The builders of each kind; the channel scanner has the shown trace's alone.
struct KindRow
{
    quint8 kind;
    // Null where a kind has no raw builder, so callers test it first. fromRecord is set in every
    // row and is called without a test.
    FileBuilder fromRaw;
    RecordBuilder fromRecord;
};
constexpr std::array<KindRow, 13> KindBuilders {{
    {0, UpLoadVNAFromRaw, vna},
    {1, UpLoadVNAFromRaw, vna},
    {2, UpLoadVNAFromRaw, vna},
    {16, UpLoadVNAFromRaw, vna},
    {17, UpLoadVNAFromRaw, vna},
    {48, UpLoadSPAFromRaw, spa},
    {57, nullptr, cs},
    {64, UpLoadPMFromRaw, pm},
    {96, UpLoadE1T1FromRaw, e1t1},
    {112, UpLoadE1T1FromRaw, e1t1},
    {144, UpLoadCDMAFromRaw, cdma},
    {145, UpLoadGSMFromRaw, gsm},
    {146, UpLoadEvDOFromRaw, evdo},
}};

const KindRow* kindRow(quint8 kind)
{
    for (const KindRow& row : KindBuilders) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

constexpr qint32 RawKindPosition = 16;

QByteArray fromRawFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Positions count from 1, so the first 16 bytes are just enough to reach the kind byte; a
    // shorter file gives an empty result.
    const QByteArray start = file.read(RawKindPosition);
    // The builder is handed the path and not this open file, so the file is closed first.
    file.close();
    if (start.size() < RawKindPosition)
        return {};
    const KindRow* row = kindRow(ChartMod::GetByte(start, RawKindPosition));
    return row && row->fromRaw ? row->fromRaw(path) : QByteArray();
}

} // namespace uploaddispatch

QByteArray UpLoadTraceFromFile(const QString& Path)
{
    using namespace uploaddispatch;
    if (Path.isEmpty())
        return {};
    const QString extension = sondrel::TraceFileExtension(Path);
    // The match is exact, so the extension has to arrive in capitals and without its dot.
    for (const FileRow& row : TextBuilders) {
        if (extension == QLatin1StringView(row.extension))
            return row.build(Path);
    }
    return extension == u"RAW" ? fromRawFile(Path) : QByteArray();
}

QByteArray UpLoadTraceFromState(const sondrel::PlotState& State)
{
    const uploaddispatch::KindRow* row = uploaddispatch::kindRow(State.Record_Header.Kind);
    return row ? row->fromRecord(State) : QByteArray();
}

} // namespace DecodeMod
