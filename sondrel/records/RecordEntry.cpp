/*
 * Takes an instrument record from raw bytes to the shown trace. Both display methods end in
 * ShowTrace, which has DecodeAndCommit check the length, decode the header, let the kind's decoder
 * run on a copy of the state, and swap the copy in. The screen is cleared only after that has
 * succeeded.
 */
#include "RecordEntry.h"

#include "Codepage.h"
#include "PlotCore.h"
#include "RecordHeader.h"
#include "TraceKindTables.h"

namespace sondrel {

std::optional<QByteArray> RecordFromText(const QString& StringBuffer)
{
    if (!text::isCp1252(StringBuffer))
        return std::nullopt;
    return text::toCp1252(StringBuffer);
}

bool RecordLengthFits(const PlotRecordHeader& Header, qsizetype Size)
{
    // A buffer of 500 bytes accepts a stated length from 100 to 502; the lower bound also refuses
    // zero and negative lengths.
    return Header.RecordLength <= Size + 2 && Header.RecordLength >= MinRecordLength;
}

bool DecodeRecordHeader(PlotState& State, QByteArrayView Record)
{
    if (Record.isEmpty() || Record.size() > MaxRecordLength)
        return false;
    if (Record.size() <= MaxHeaderRecordLength) {
        DecodeHeader(State, Record);
    } else {
        // Only a spectrogram is this long, and it has no header.
        State.Record_Header.Kind = SpectrogramKind;
        // The size check above keeps this cast within 16 bits.
        State.Record_Header.RecordLength = qint16(Record.size());
    }
    return RecordLengthFits(State.Record_Header, Record.size());
}

bool DecodeRecord(PlotState& State, QByteArrayView Record)
{
    if (!DecodeRecordHeader(State, Record))
        return false;
    // The kind is known only once the header is decoded; one without a table entry gives null and
    // is refused.
    const RecordKind* kind = findRecordKind(State.Record_Header.Kind);
    return kind && kind->decode(State, Record);
}

bool PlotCore::DisplayTrace(const QString& StringBuffer)
{
    const std::optional<QByteArray> record = RecordFromText(StringBuffer);
    return record && ShowTrace(*record);
}

bool PlotCore::DisplayTraceB(const QByteArray& StringBuffer)
{
    return ShowTrace(StringBuffer);
}

bool DecodeAndCommit(PlotState& Shown, QByteArrayView Record)
{
    PlotState decoded = Shown;
    if (!DecodeRecord(decoded, Record))
        return false;
    decoded.Trace_Mode = decoded.Record_Header.Kind;
    decoded.Auto_Scale_Y = false;
    decoded.Trace_Saved = false;
    Shown = std::move(decoded);
    return true;
}

bool PlotCore::ShowTrace(const QByteArray& BinaryBuffer)
{
    if (!DecodeAndCommit(state_, BinaryBuffer))
        return false;
    Clear();
    // The lookup needs no null check, since DecodeRecord accepts only kinds it has found, provided
    // Clear leaves the kind alone.
    findRecordKind(state_.Record_Header.Kind)->show(*this);
    return true;
}

} // namespace sondrel
