/*
 * Moves spectrograms between the binary record, the state and a text layout of fixed width. Levels
 * lie in a grid by trace, sweep and point, with sweeps and points counted from 1. DecodeSpectro
 * fills the grid from bytes and ReadSpectroText from text, and both finish in WriteSpectroParams,
 * so the state's lines have the same layout either way. Trace_Index must be set before those lines
 * are written, as it picks the grid they show. Reader and writer share the labels and column
 * widths, so a change to one has to be made in the other.
 */
#include "WaterfallRecordFile.h"

#include "CaptureDateTexts.h"
#include "KindTextLines.h"
#include "OpeningPlotsProgress.h"
#include "PlotCore.h"
#include "RecordEntry.h"
#include "RecordHeader.h"
#include "RecordReaders.h"
#include "TextFields.h"
#include "TraceKinds.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace sondrel {
namespace spectrogramrecord {

using ChartMod::GetByte;
using ChartMod::GetInt16;
using ChartMod::GetInt32;
using ChartMod::GetUInt16;
using ChartMod::GetUInt32;

constexpr float SpectroYMin = -10.0f;
constexpr float SpectroYMax = 80.0f;
// The fixed fields end at byte 58. Each sweep then takes 401 level bytes and a 4-byte stamp, 405
// in all, so sweep 1 starts at 59 and sweep 2 at 464.
constexpr int FirstSweep = 59;
constexpr int SweepBytes = 405;
// The left half takes 28 characters of label, 3 of " =" and tab and 3 of level; the separator and
// a blank add 30, the right half 34 and CR LF 2, which makes 100.
constexpr int LevelLineStride = 100; // a level line with its CR LF
// The label's 28 characters and the 3 of " =" and tab.
constexpr int LevelOffset = 31; // from a level label to its value
// Three characters of level and the two after them, blanks on the left half of a line and CR LF on
// the right, which trimming removes.
constexpr int LevelWidth = 5;
const QString LevelSeparator = QStringLiteral("            :                ");
const QString StampSeparator = QStringLiteral("  :                ");
// A level that never arrived: three characters, as wide as a level, that read as no number.
const QString MissingLevel = QStringLiteral("---");

QString nnn(int value)
{
    // Pads with zeros, 7 to "007", so that labels and levels keep the width the reader counts on.
    return QStringLiteral("%1").arg(value, 3, 10, QChar(u'0'));
}

QString levelText(std::optional<quint8> level)
{
    return level ? nnn(*level) : MissingLevel;
}

QString levelLabel(int sweep, int point)
{
    return QStringLiteral("Spectro Main Value (") + nnn(sweep) + u',' + nnn(point) + u')';
}

QString stampLabel(int sweep)
{
    return QStringLiteral("Trace Time Stamp (") + nnn(sweep) + u')';
}

QString stampText(qint32 seconds)
{
    // UTC keeps the text the same on machines in different time zones, and the C locale keeps the
    // month names English; 0 seconds gives "Jan 01 00:00:00 1970".
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return QLocale::c().toString(moment, QStringLiteral("MMM dd HH:mm:ss yyyy"));
}

void readDateTime(Spectro_Record& record, const QString& date, const QString& time)
{
    // Date and time are taken independently: a text that does not parse leaves its field as it was
    // and does not hold back the other.
    if (const std::optional<QDate> day = text::Parse_Capture_Date(date))
        record.Date = *day;
    if (const std::optional<QTime> clock = text::Parse_Capture_Time(time))
        record.Time = *clock;
}

// The level lines hold the odd sweep on the left, the even one on the right.
void writeLevelLines(PlotState& state)
{
    const qint16 trace = state.Trace_Index;
    // With the index out of range no level lines are written, though the stamp lines still follow.
    if (trace < 0 || trace >= SpectroTraceNumbers)
        return;
    const SpectroLevels& levels = state.Spectro_Levels;
    // Stopping below SpectroSweeps keeps s + 1, the sweep on the right, within range.
    for (int s = 1; s < SpectroSweeps; s += 2) {
        for (int p = 1; p <= SpectroPoints; ++p) {
            AddParam(state,
                levelLabel(s, p) + QStringLiteral(" =\t") + levelText(levels.Level(trace, s, p))
                    + LevelSeparator + u' ' + levelLabel(s + 1, p) + QStringLiteral(" =\t")
                    + levelText(levels.Level(trace, s + 1, p)));
        }
    }
}

void writeStampLines(PlotState& state)
{
    const Spectro_Record& record = state.Spectro_Record;
    for (int s = 1; s < SpectroSweeps; s += 2) {
        // Stamps are indexed by the sweep number itself, so element 0 is not used here.
        AddParam(state,
            stampLabel(s) + QStringLiteral(" =\t") + record.TimeStamp[std::size_t(s)] + StampSeparator
                + stampLabel(s + 1) + QStringLiteral(" =\t") + record.TimeStamp[std::size_t(s + 1)]);
    }
}

// A sweep's 401 levels at the fixed stride from its first point's label. A value that is no
// level, and every point of a sweep the text does not hold, is missing.
void readSweepLevels(PlotState& state, const QString& traceText, int sweep)
{
    // Only the first point's label is searched for; the rest is arithmetic. Point 3 lies 200
    // characters further on and its value 31 after that, so the lines must still have their CR LF
    // and full width.
    const qsizetype first = traceText.indexOf(levelLabel(sweep, 1));
    for (int p = 1; p <= SpectroPoints; ++p) {
        std::optional<quint8> level;
        if (first >= 0) {
            const qsizetype pos = first + LevelLineStride * (p - 1);
            level = WholeNumber<quint8>(FileNumber(traceText.mid(pos + LevelOffset, LevelWidth).trimmed()));
        }
        state.Spectro_Levels.SetLevel(state.Trace_Num, sweep, p, level);
    }
}

// The odd sweep's stamp runs on to the even one's label on the same line.
QString readStamp(const QString& traceText, int sweep)
{
    QString stamp = DecodeMod::GetSpectroTimeStamp(traceText, stampLabel(sweep));
    // The next label is part of the search, so the colons inside a stamp's clock time do not cut
    // it short.
    const qsizetype next = stamp.indexOf(StampSeparator + QStringLiteral("Trace Time Stamp ("));
    if (next >= 0)
        stamp.truncate(next);
    return stamp.trimmed();
}

// Whether a reply holds the field: the end of a short one never arrived.
bool holds(QByteArrayView buffer, qint32 pos, qint32 width)
{
    // Positions count from 1: in 100 bytes, a 4-byte field fits at 97 but not at 98. The sum is
    // made in 64 bits so that it cannot overflow.
    return pos >= 1 && qint64(pos) + width - 1 <= buffer.size();
}

void readSpectroWithProgress(PlotState& state, const QString& traceText)
{
    OpeningPlotsProgress progress(QStringLiteral("Getting Saved Plot Info from the file. Please wait... "));
    // The reader calls this before each sweep, which moves the progress display along during a
    // long file.
    ReadSpectroText(state, traceText, [&progress](int sweep) {
        progress.step(sweep, QStringLiteral("Capturing Sweep:%1/%2").arg(sweep).arg(SpectroSweeps));
    });
}

void showLoadedSpectrogram(PlotCore& core)
{
    core.state().Trace_Mode = LoadedSpectroKind;
    core.RedrawTrace();
}

} // namespace spectrogramrecord

// Returns true for a short record too: levels and stamps that did not arrive are left missing
// instead of failing the whole.
bool DecodeSpectro(PlotState& State, QByteArrayView Buffer)
{
    using namespace spectrogramrecord;
    const QByteArray bytes = Buffer.toByteArray();
    // Clears the record and keeps a reference to it, so a date, time or stamp that cannot be
    // filled below stays at its default.
    Spectro_Record& record = State.Spectro_Record = {};
    const QString date = PlotCore::ConvToDBCS(DecodeMod::BytesToString(bytes, 1, 10));
    const QString time = PlotCore::ConvToDBCS(DecodeMod::BytesToString(bytes, 11, 8));
    readDateTime(record, date, time);
    record.CenterFrequency = float(GetUInt32(Buffer, 19) / 1000000);
    record.SpanFrequency = float(GetUInt32(Buffer, 23) / 1000000);
    record.RBW = GetInt32(Buffer, 27);
    record.VBW = GetInt32(Buffer, 31);
    record.RefLevel = float((GetUInt32(Buffer, 35) - 270000) / 1000);
    record.ScaleDivision = float(GetUInt32(Buffer, 39) / 1000);
    record.TimeSpan = qint32(text::roundHalfEven(GetUInt32(Buffer, 43) / 60));
    // SweepInterval is a qint16, so a value such as 40000 is not taken and the default stays.
    if (const qint32 interval = GetUInt16(Buffer, 47); interval <= 32767)
        record.SweepInterval = qint16(interval);
    record.GPSLatitude = GetInt32(Buffer, 49);
    record.GPSLongitude = GetInt32(Buffer, 53);
    record.GPSAltitude = GetInt16(Buffer, 57);

    State.Trace_Index = State.Trace_Num;
    // Emptied first, so no levels of an earlier trace under this number remain.
    State.Spectro_Levels.ResetTrace(State.Trace_Index);
    for (int s = 1; s <= SpectroSweeps; ++s) {
        const int base = FirstSweep + SweepBytes * (s - 1);
        for (int p = 1; p <= SpectroPoints; ++p) {
            const qint32 at = base + p - 1;
            // A byte beyond the end is stored as no level and later written as "---", which keeps
            // it apart from a real level of 0.
            State.Spectro_Levels.SetLevel(State.Trace_Index, s, p,
                holds(Buffer, at, 1) ? std::optional(GetByte(Buffer, at)) : std::nullopt);
        }
        // The stamp follows the sweep's last level: for sweep 1 it takes bytes 460 to 463.
        if (const qint32 stampAt = base + SpectroPoints; holds(Buffer, stampAt, 4))
            record.TimeStamp[std::size_t(s)] = stampText(GetInt32(Buffer, stampAt));
    }

    // The record has no header: none of the trace shown before is carried into this one.
    PlotRecordHeader header;
    header.RecordLength = State.Record_Header.RecordLength;
    header.Kind = SpectrogramKind;
    // The header keeps both texts as received, even when readDateTime could not parse them.
    header.Date = date;
    header.Time = time;
    State.Record_Header = header;
    // Runs once the new header is in place, and before the spectrogram's own lines, which are
    // appended after it.
    WriteHeaderParams(State);
    WriteSpectroParams(State);
    State.Trace_Saved = false;
    return true;
}

void ShowSpectrogram(PlotCore& Core)
{
    using namespace spectrogramrecord;
    PlotState& state = Core.state();
    state.Y_Scale_Min = SpectroYMin;
    state.Y_Scale_Max = SpectroYMax;
    Core.ResizeSlot(0, SpectroPoints);
    // DecodeSpectro builds its header without a point count, so the count is supplied here, ahead
    // of the redraw.
    state.Record_Header.DataPoints = SpectroPoints;
    Core.RedrawTrace();
}

void WriteSpectroParams(PlotState& State)
{
    using namespace spectrogramrecord;
    const Spectro_Record& record = State.Spectro_Record;
    AddKeyLine(State, "Date:", record.Date.toString(QStringLiteral("MM/dd/yyyy")));
    AddKeyLine(State, "Time:", record.Time.toString(QStringLiteral("HH:mm:ss")));
    AddKeyLine(State, "Mode:", DecodeMod::ModeToText(SpectrogramKind));
    AddKeyLine(State, "Center Frequency:", record.CenterFrequency);
    AddKeyLine(State, "Span Frequency:", record.SpanFrequency);
    AddKeyLine(State, "RBW:", record.RBW);
    AddKeyLine(State, "VBW:", record.VBW);
    AddKeyLine(State, "Ref Lvl:", record.RefLevel);
    AddKeyLine(State, "Scale Division:", record.ScaleDivision);
    AddKeyLine(State, "Time Span:", record.TimeSpan);
    AddKeyLine(State, "Sweep Interval:", qint32(record.SweepInterval));
    AddKeyLine(State, "Trace num:", qint32(State.Trace_Num));
    AddPositionLines(State, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);
    // The reader finds each sweep by its label, so the lines above may vary in length, but nothing
    // may come between the level lines of one sweep.
    writeLevelLines(State);
    writeStampLines(State);
}

void ReadSpectroText(PlotState& State, const QString& TraceText, const SweepStep& Step)
{
    using namespace spectrogramrecord;
    Spectro_Record& record = State.Spectro_Record = {};
    ReadParam(TraceText, "Center Frequency:", record.CenterFrequency);
    readDateTime(record, KeyText(TraceText, "Date:"), KeyText(TraceText, "Time:"));
    ReadParam(TraceText, "RBW:", record.RBW);
    ReadParam(TraceText, "Ref Lvl:", record.RefLevel);
    ReadParam(TraceText, "Scale Division:", record.ScaleDivision);
    ReadParam(TraceText, "Span Frequency:", record.SpanFrequency);
    ReadParam(TraceText, "Sweep Interval:", record.SweepInterval);
    ReadParam(TraceText, "Time Span:", record.TimeSpan);
    ReadParam(TraceText, "VBW:", record.VBW);
    // Has to be read before the sweeps, because their levels are stored under this number.
    ReadParam(TraceText, "Trace num:", State.Trace_Num);
    ReadPositionKeys(TraceText, record.GPSLatitude, record.GPSLongitude, record.GPSAltitude);

    State.Trace_Index = State.Trace_Num;
    State.Spectro_Levels.ResetTrace(State.Trace_Num);
    for (int s = 1; s <= SpectroSweeps; ++s) {
        // Called without a check, so the caller must pass a callable step.
        Step(s);
        readSweepLevels(State, TraceText, s);
        record.TimeStamp[std::size_t(s)] = readStamp(TraceText, s);
    }
    WriteSpectroParams(State);
}

bool LoadSpectroText(PlotCore& Core, const QString& TraceString, const QString& TracePath)
{
    using namespace spectrogramrecord;
    return LoadKindText(Core, TraceString, TracePath, readSpectroWithProgress, showLoadedSpectrogram);
}

} // namespace sondrel
