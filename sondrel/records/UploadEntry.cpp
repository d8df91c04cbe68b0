#include "Codepage.h"
#include "PlotCore.h"
#include "RecordReaders.h"
#include "TraceKindTables.h"

#include <QFile>
#include <QLatin1StringView>

#include <array>

namespace sondrel {
namespace uploadentry {

// The builders of upload records: from a trace file, or from the shown trace's header and its
// kind's record. A source without a builder gives no record.
using FileUploadBuilder = QByteArray (*)(const QString& TraceName);
using RecordUploadBuilder = QByteArray (*)(const PlotState& State);

struct FileUploadRow
{
    const char* extension;
    FileUploadBuilder build;
};
struct KindUploadRow
{
    quint8 kind;
    FileUploadBuilder fromRaw;
    RecordUploadBuilder fromRecord;
};

constexpr std::array<FileUploadRow, 0> FileBuilders {};
constexpr std::array<KindUploadRow, 0> KindBuilders {};

constexpr qint32 RawKindPosition = 16;

const KindUploadRow* kindRow(quint8 kind)
{
    for (const KindUploadRow& row : KindBuilders) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

QByteArray fromRawFile(const QString& traceName)
{
    QFile file(traceName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const KindUploadRow* row = kindRow(ChartMod::GetByte(file.read(RawKindPosition), RawKindPosition));
    return row && row->fromRaw ? row->fromRaw(traceName) : QByteArray();
}

QByteArray fromFile(const QString& traceName)
{
    const QString extension = TraceFileExtension(traceName);
    if (extension == u"RAW")
        return fromRawFile(traceName);
    for (const FileUploadRow& row : FileBuilders) {
        if (extension == QLatin1StringView(row.extension))
            return row.build(traceName);
    }
    return {};
}

} // namespace uploadentry

QString PlotCore::GetUpLoadTrace(const QString& TraceName) const
{
    return text::fromCp1252(GetUpLoadTraceB(TraceName));
}

QByteArray PlotCore::GetUpLoadTraceB(const QString& TraceName) const
{
    if (!TraceName.isEmpty())
        return uploadentry::fromFile(TraceName);
    const uploadentry::KindUploadRow* row = uploadentry::kindRow(state_.Record_Header.Kind);
    return row && row->fromRecord ? row->fromRecord(state_) : QByteArray();
}

} // namespace sondrel
