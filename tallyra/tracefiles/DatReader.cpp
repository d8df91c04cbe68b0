/*
 * Turns the bytes of a .dat file into traces in the public store. Read_Dat_File loads the bytes,
 * Parse_Dat_Bytes unscrambles and decodes them, and Parse_Dat_Text runs parseOnce over the text, a
 * second time if a trace asks for it. Each pass checks the version line, reads the trace count and
 * then hands one shared RecordReader to the trace readers, so every record must be consumed in
 * file order.
 */
#include "DatReader.h"

#include "APIDeclares.h"
#include "DatTraceReader.h"
#include "Launcher.h"
#include "MakerAddresses.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "Scramble.h"
#include "TraceStore.h"

#include <QFile>

#include <algorithm>

namespace File_IO {

float File_Format_Version = 0;

namespace {

constexpr qint16 ParseFailed = 12;
constexpr float NewestNormalVersion = 4.1f;
constexpr float PowerMeterVersion = 9.0f;
constexpr float OldestVersion = 2.0f;

const QString NewerVersionQuestion = QStringLiteral(
    "You are currently running an older version of the Tallyra.  Please download the latest version to open "
    "this file by clicking Yes.");

void offerNewerVersion()
{
    if (ui::MsgBox(NewerVersionQuestion, ui::vbYesNo | ui::vbQuestion | ui::vbMsgBoxSetForeground)
        == ui::vbYes)
        launcher::current().openUrl(QString::fromLatin1(maker::DownloadPage));
}

enum class PassOutcome
{
    Done,
    SecondPass
};

struct ParseResult
{
    PassOutcome outcome = PassOutcome::Done;
    qint16 code = ParseFailed;
};

ParseResult parseOnce(const QString& text, bool firstPass)
{
    RecordReader reader(text);
    QString firstLine;
    reader.Read_Record(firstLine);
    firstLine = firstLine.trimmed();
    if (firstLine.size() < 3 || firstLine.left(5).toUpper() != QLatin1String("GRAPH"))
        return {};

    DatReadContext context;
    context.firstPass = firstPass;
    // "GRAPH4.1" gives 4.1. The cast to float matters: as a double, 4.1 is slightly greater than
    // 4.1f and would be taken for a newer version.
    context.version = static_cast<float>(
        text::val(QStringView(firstLine).sliced(std::min<qsizetype>(5, firstLine.size()))));
    // Version 9 lies above the newest normal version but is let through, as it marks the
    // power-meter layout. A 4.2 brings up the question and fails, whatever the user answers.
    if (context.version > NewestNormalVersion && context.version != PowerMeterVersion) {
        offerNewerVersion();
        return {};
    }
    if (context.version < OldestVersion)
        return {PassOutcome::Done, 2};

    qint16 count = 0;
    if (!reader.Read_Record(count))
        return {};
    // A count outside 1 to TraceSlots is read as a single trace instead of refusing the file.
    context.traceCount = (count < 1 || count > TraceSlots) ? qint16(1) : count;

    for (int trace = 0; trace < context.traceCount; ++trace) {
        const TraceOutcome outcome = context.version == PowerMeterVersion
            ? readPowerMeterTrace(reader, trace)
            : readNormalTrace(reader, context, trace);
        if (outcome == TraceOutcome::SecondPass)
            return {PassOutcome::SecondPass, ParseFailed};
        if (outcome == TraceOutcome::Failed)
            return {};
        // One record follows each trace and is passed over; without this the next trace would
        // start one record too early.
        reader.skip(1);
    }
    // Set only after all traces have been read, so a failed parse leaves the version of the last
    // good file.
    File_Format_Version = context.version;
    return {PassOutcome::Done, 1};
}

} // namespace

qint16 Parse_Dat_Text(const QString& text)
{
    const ParseResult first = parseOnce(text, true);
    if (first.outcome == PassOutcome::Done)
        return first.code;
    // The second pass starts again at the first record with a new reader. If it asks for yet
    // another pass, its code is 12, so there is no third.
    return parseOnce(text, false).code;
}

qint16 Parse_Dat_Bytes(const QByteArray& bytes)
{
    return Parse_Dat_Text(APIDeclares::To_Unicode(Scramble_Dat_Text(bytes)));
}

qint16 Read_Dat_File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 4;
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so a broken read would otherwise look like a short or
    // empty file.
    if (file.error() != QFileDevice::NoError)
        return 4;
    file.close();
    if (bytes.isEmpty())
        return 0;
    const qint16 result = Parse_Dat_Bytes(bytes);
    // Only code 12 gets past this point; it is reported to the user and becomes 4.
    if (result == 1 || result == 2)
        return result;
    ui::MsgBox(path + QStringLiteral(" : File Format is not valid."));
    return 4;
}

} // namespace File_IO
