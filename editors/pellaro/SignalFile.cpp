/*
 * Turns a signal table into tab-separated Windows-1252 text and back. On the way out, write puts a
 * header above one line per record in use, and save passes those bytes on to be stored. On the way
 * in, read splits the text at CR LF, passes over the first line and has each further line parsed
 * into a record. One bad line empties the whole result, so a caller never gets the records before
 * it as if they were the table.
 */
#include "SignalFile.h"

#include <QStringList>

#include <Codepage.h>
#include <Numbers.h>
#include <SafeSave.h>
#include <cmath>
#include <limits>
#include <optional>

namespace signalfile {

namespace sigfields {

constexpr int FieldCount = 10;
const QString LineEnd = QStringLiteral("\r\n");

// Rounds the field to an integer; nullopt when it is not finite or does not fit 32 bits.
std::optional<qint32> wholeNumber(const QString& field)
{
    const double value = text::readNumber(field);
    if (!std::isfinite(value))
        return std::nullopt;
    const qint64 rounded = text::roundHalfEven(value);
    // The test on the unrounded value settles numbers too large for qint64, whatever the rounding
    // made of them. 3000000000 passes that test and fails at the 32-bit maximum of 2147483647.
    if (std::abs(value) > 4e9 || rounded < std::numeric_limits<qint32>::min()
        || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(rounded);
}

// Unlike wholeNumber, a field without a finite value gives 0 here and does not reject the line.
double frequency(const QString& field)
{
    const double value = text::readNumber(field);
    return std::isfinite(value) ? value : 0;
}

std::optional<pellaro::SignalStandardEntry> record(const QString& line)
{
    const QStringList fields = line.split(u'\t');
    // The indices below reach 9, so a shorter line cannot be read; fields after the tenth are
    // ignored.
    if (fields.size() < FieldCount)
        return std::nullopt;
    pellaro::SignalStandardEntry entry;
    const double state = text::readNumber(fields[0]);
    // The state is read as a number and written out anew, so the file's own spelling of it does
    // not reach the table.
    entry.State = text::numberText(std::isfinite(state) ? state : 0);
    entry.Name = fields[2];
    entry.UplinkStartFreq = frequency(fields[3]);
    entry.DownlinkFreq = frequency(fields[4]);
    entry.Bandwidth = frequency(fields[7]);
    entry.Spacing = frequency(fields[8]);
    const auto subbands = wholeNumber(fields[1]);
    const auto start = wholeNumber(fields[5]);
    const auto stop = wholeNumber(fields[6]);
    const auto step = wholeNumber(fields[9]);
    if (!subbands || !start || !stop || !step)
        return std::nullopt;
    entry.Subbands = *subbands;
    entry.StartChannel = *start;
    entry.StopChannel = *stop;
    entry.Step = *step;
    return entry;
}

// The order of the fields must stay the one record picks them by, and the one headerLine names.
QString line(const pellaro::SignalStandardEntry& r)
{
    return QStringList {r.State, QString::number(r.Subbands), r.Name, text::numberText(r.UplinkStartFreq),
        text::numberText(r.DownlinkFreq), QString::number(r.StartChannel), QString::number(r.StopChannel),
        text::numberText(r.Bandwidth), text::numberText(r.Spacing), QString::number(r.Step)}
        .join(u'\t');
}

} // namespace sigfields

QString headerLine()
{
    return QStringLiteral("State\tSubbands\tName\tUplink Start Freq.\tDownlink Stop Freq.\tStart Channel\t"
                          "Stop Channel\tBandwidth\tSpacing\tStep");
}

QByteArray write(const pellaro::SignalTable& table)
{
    QString content = headerLine() + sigfields::LineEnd;
    for (int i = 0; i < table.SS_Count; ++i)
        content += sigfields::line(table.SS_Table[i]) + sigfields::LineEnd;
    return text::toCp1252(content);
}

ReadResult read(const QByteArray& bytes)
{
    ReadResult result;
    if (bytes.isEmpty())
        return result;
    // Only one empty piece is dropped at the end: a file ending in two CR LF keeps an empty line,
    // and the load fails on it.
    QStringList lines = text::fromCp1252(bytes).split(sigfields::LineEnd);
    // The line end of the last line starts no further line.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    // A single line that is no header is no table at all; any other first line is passed over.
    if (lines.size() == 1
        && lines.first().section(u'\t', 0, 0).trimmed().compare(u"State", Qt::CaseInsensitive) != 0) {
        result.notATable = true;
        return result;
    }
    // Starting at 1 lets a file with nothing but its header load as an empty table.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Tested before the line is parsed, so what stands after the 200th record cannot make the
        // load fail.
        if (result.table.SS_Count == pellaro::SS_MAX_RECORDS) {
            result.truncated = true;
            break;
        }
        const auto entry = sigfields::record(lines[i]);
        if (!entry) {
            result.table.SS_Count = 0;
            result.truncated = false;
            return result;
        }
        result.table.SS_Table[result.table.SS_Count++] = *entry;
    }
    result.loaded = true;
    return result;
}

QString save(const pellaro::SignalTable& table, const QString& path)
{
    return files::saveWhole(path, write(table)).error;
}

QString File_Title(const QString& path)
{
    // With neither separator both searches give -1, and mid then starts at 0. "a/b.c.sig" gives
    // "b".
    const qsizetype folder = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString name = path.mid(folder + 1);
    const qsizetype stop = name.indexOf(u'.');
    return stop < 0 ? name : name.left(stop);
}

} // namespace signalfile
