/*
 * Normalises the sub-bands of a signal table in place and gathers warnings about suspect values as
 * lines of text. Check_Table walks the records once, keeping the current standard and the number
 * of its sub-bands still to come, and hands each record to the range, group and overlap tests,
 * which append to one string through warn. A finding stops nothing. Sub-bands are rewritten before
 * they are tested, so their warnings carry the new names.
 */
#include "SignalCheck.h"

#include "SignalBlock.h"

#include <QList>

#include <optional>

namespace pellaro {

namespace tablecheck {

// Too large for 32 bits, hence qint64. The limit itself passes: 9000 MHz gives no warning.
constexpr qint64 HighestHertz = 9'000'000'000;

// A frequency is judged by the whole hertz its record carries: 0.0000004 MHz goes out as 0.
bool outsideZeroTo9000(double megahertz)
{
    const std::optional<qint64> hertz = signalblock::wholeHertz(megahertz);
    return !hertz || *hertz < 0 || *hertz > HighestHertz;
}

// Judged in whole hertz as well: 0.0000009 MHz counts as 0 and is warned about, 0.000001 MHz is 1
// Hz and passes. A value beyond 64 bits is warned about too.
bool notAboveZero(double megahertz)
{
    const std::optional<qint64> hertz = signalblock::wholeHertz(megahertz);
    return !hertz || *hertz <= 0;
}

void warn(QString& text, const QString& name, const QString& message)
{
    text += QStringLiteral("Warning:\t") + name + u'\t' + message + QStringLiteral("\r\n");
}

void rangeTests(QString& text, const SignalStandardEntry& record)
{
    if (outsideZeroTo9000(record.UplinkStartFreq))
        warn(text, record.Name, QStringLiteral("Start frequency appears out of range."));
    if (outsideZeroTo9000(record.DownlinkFreq))
        warn(text, record.Name, QStringLiteral("Stop frequency appears out of range."));
    if (record.StartChannel > record.StopChannel)
        warn(text, record.Name, QStringLiteral("Stop channel is less than start channel."));
    if (record.StartChannel < 0)
        warn(text, record.Name, QStringLiteral("Start channel is less than zero."));
    if (record.StopChannel < 0)
        warn(text, record.Name, QStringLiteral("Stop channel is less than zero."));
}

// A standard without sub-bands is tested on its own values, like a group's.
void groupTests(QString& text, const QString& name, const SignalStandardEntry& standard)
{
    // Step is a whole number already, so it needs no conversion to hertz.
    if (standard.Step <= 0)
        warn(text, name, QStringLiteral("Step size may be out of range."));
    if (notAboveZero(standard.Spacing))
        warn(text, name, QStringLiteral("Spacing may be out of range."));
    if (notAboveZero(standard.Bandwidth))
        warn(text, name, QStringLiteral("Bandwidth may be out of range."));
}

// A sub-band whose channels reach into those of an earlier sub-band of its standard: the
// instrument could not tell to which of the two such a channel belongs.
void overlapTest(QString& text, const SignalStandardEntry& band, const QList<SignalStandardEntry>& earlier)
{
    // A reversed range holds no channels and has had its warning from rangeTests; reversed earlier
    // bands are passed over below for the same reason.
    if (band.StartChannel > band.StopChannel)
        return;
    for (const SignalStandardEntry& other : earlier) {
        // Two ranges meet when neither starts after the other stops: 1-10 and 10-20 share channel
        // 10, 1-10 and 11-20 share none.
        if (other.StartChannel <= other.StopChannel && band.StartChannel <= other.StopChannel
            && other.StartChannel <= band.StopChannel)
            warn(text, band.Name, QStringLiteral("Channels overlap those of %1.").arg(other.Name));
    }
}

} // namespace tablecheck

QString Check_Table(SignalTable& table, const QStringList& listedNames)
{
    QString text;
    if (table.SS_Count > SS_MAX_RECORDS) {
        // Cut before the walk, since SS_Table has no place beyond the limit to index.
        table.SS_Count = SS_MAX_RECORDS;
        tablecheck::warn(text, QStringLiteral("Table Error"),
            QStringLiteral("Number of table entries exceeds maximum limit. Table truncated."));
    }
    std::optional<SignalStandardEntry> standard;
    QList<SignalStandardEntry> groupBands;
    int remaining = 0;
    int letter = 0;
    for (int i = 0; i < table.SS_Count; ++i) {
        SignalStandardEntry& record = table.SS_Table[i];
        // A record with a sub-band count of its own starts a new standard even while the one
        // before still expects bands; the rest of the old count is then dropped.
        const bool band = !(record.Subbands >= 1) && standard && remaining > 0;
        if (record.Subbands >= 1) {
            standard = record;
            groupBands.clear();
            remaining = record.Subbands;
            letter = 0;
        } else if (band) {
            record.Name = subbandName(standard->Name, letter++);
            record.Bandwidth = standard->Bandwidth;
            record.Spacing = standard->Spacing;
            record.Step = standard->Step;
            --remaining;
        } else {
            // Without this, a lone standard after a finished group would be judged by that group's
            // step, spacing and bandwidth.
            standard.reset();
        }
        tablecheck::rangeTests(text, record);
        tablecheck::groupTests(text, record.Name, standard ? *standard : record);
        if (band) {
            tablecheck::overlapTest(text, record, groupBands);
            groupBands.append(record);
        }
    }
    for (qsizetype j = 0; j + 1 < listedNames.size(); ++j) {
        // The search starts behind j, so a hit is at least 1 and a miss is -1. A name listed three
        // times is reported twice, as its last occurrence finds no other.
        if (listedNames.indexOf(listedNames[j], j + 1) > 0)
            tablecheck::warn(text, listedNames[j], QStringLiteral("Duplicate Signal Standard name."));
    }
    return text;
}

} // namespace pellaro
