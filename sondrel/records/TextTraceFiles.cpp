/*
 * Moves traces between disk and the plot state. Saving settles the file name, rebuilds the
 * parameter lines, joins them under a placeholder checksum line, fills the checksum and writes the
 * file whole. A raw record is first decoded into a copy of the state and then takes the same path.
 * Loading goes by the extension of the name: RAW through the record decoder, the others through
 * the loader table.
 */
#include "TextTraceFiles.h"

#include "Codepage.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "PlotCore.h"
#include "RecordEntry.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "SafeSave.h"
#include "TextFields.h"
#include "TraceChecksum.h"
#include "TraceKindTables.h"

#include <QFile>

namespace sondrel {
namespace texttracefiles {

constexpr int MaxDialogName = 256;

QByteArray textOf(const QStringList& lines)
{
    // The zeros hold the place that FillTraceChecksum fills once the lines below have been added.
    QByteArray content = "CHECKSUM=0000000000\r\n";
    for (const QString& line : lines)
        content += text::toCp1252(line) + "\r\n";
    return content;
}

// The state is taken by value: the record is decoded into a copy, and the control's own header,
// parameter lines and saved flag stay as they are.
bool saveRecord(PlotState state, const QByteArray& record, QString& filename)
{
    if (!DecodeRecordHeader(state, record))
        return false;
    const RecordKind* kind = findRecordKind(state.Record_Header.Kind);
    // A kind without a row passes and is saved with its header lines alone; a decoder that refuses
    // the record ends the save.
    if (kind && !kind->decode(state, record))
        return false;
    // Set after decoding, since decoders such as DecodeVNA clear it; with it set, a given name is
    // used without the dialog.
    state.Trace_Saved = true;
    return SaveTextTrace(state, filename);
}

} // namespace texttracefiles

bool SaveTextTrace(PlotState& State, QString& Filename)
{
    const quint8 kind = State.Record_Header.Kind;
    // An unsaved trace asks even when a name was given, and the dialog then proposes that name.
    if (Filename.isEmpty() || !State.Trace_Saved) {
        if (Filename.isEmpty())
            Filename = State.Trace_Name;
        if (!ChartMod::ShowSaveDialog(QStringLiteral("Save Current Trace"), Filename, kind))
            return false;
    }
    // For kind 145 "site" becomes "site.GSM", while "site." ends in a dot and stays as it is.
    if (TraceFileExtension(Filename).isEmpty() && !Filename.endsWith(u'.'))
        Filename += TextTraceExtension(kind);

    // The header lines come first because the kind's writer appends to them.
    WriteHeaderParams(State);
    if (const ParamsWriter write = findParamsWriter(State))
        write(State);
    // Checksummed before it is written, so a failed step never replaces a good file.
    QByteArray content = texttracefiles::textOf(State.lstParameters);
    if (!DecodeMod::FillTraceChecksum(content)) {
        ui::MsgBox(QStringLiteral("File save operation failed:  Could not create Checksum."),
            ui::vbOKOnly + ui::vbCritical, QStringLiteral("File Save"));
        return false;
    }
    if (!files::saveWhole(Filename, content).saved)
        return false;
    State.Trace_Saved = true;
    State.Trace_File = Filename;
    return true;
}

bool PlotCore::SaveTrace(QString& Filename)
{
    return SaveTextTrace(state_, Filename);
}

bool PlotCore::SaveRawTrace(const QString& TraceString, QString& Filename)
{
    const std::optional<QByteArray> record = RecordFromText(TraceString);
    return record && texttracefiles::saveRecord(state_, *record, Filename);
}

bool PlotCore::SaveRawTraceB(const QByteArray& TraceString, QString& Filename)
{
    return texttracefiles::saveRecord(state_, TraceString, Filename);
}

void PlotCore::loadTextFile(const QString& TraceName)
{
    if (TraceFileExtension(TraceName) == u"RAW") {
        LoadRawTrace(TraceName);
    } else if (const TextLoaderRow* loader = findTextLoader(TraceName); loader && loader->load) {
        QFile file(TraceName);
        // A file that cannot be opened reaches the loader as an empty text.
        const QString content = file.open(QIODevice::ReadOnly) ? text::fromCp1252(file.readAll()) : QString();
        loader->load(*this, content, QString());
    }
    state_.Trace_Saved = false;
}

bool PlotCore::LoadRawTrace(const QString& Filename)
{
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray record = file.readAll();
    if (record.size() < 2 || !ShowTrace(record))
        return false;
    state_.Trace_Name = DecodeMod::FileBaseName(Filename);
    state_.Trace_Saved = false;
    RedrawTrace();
    return true;
}

} // namespace sondrel

namespace ChartMod {

bool ShowSaveDialog(const QString& Title, QString& Filename, qint32 Kind)
{
    ui::FileDialogRequest request;
    request.title = Title;
    request.filter = QStringLiteral("All Files (*.*)|*.*");
    if (const sondrel::SaveFilter* filter = sondrel::findSaveFilter(quint8(Kind))) {
        request.filter += u'|' + QLatin1StringView(filter->entry) + u'|' + QLatin1StringView(filter->pattern);
        // Filter entries count from 1, so 2 is the kind's own entry, appended after All Files.
        request.filterIndex = 2;
        request.defaultExt = QLatin1StringView(filter->defaultExt).toString();
    }
    request.fileName = Filename.left(sondrel::texttracefiles::MaxDialogName);
    request.flags = ui::cdlOFNOverwritePrompt;
    const ui::FileDialogResult result = ui::ShowSave(request);
    if (result.cancelled || result.files.isEmpty()) {
        Filename.clear();
        return false;
    }
    Filename = result.files.first();
    Filename = TrimAtNull(Filename);
    return true;
}

} // namespace ChartMod
