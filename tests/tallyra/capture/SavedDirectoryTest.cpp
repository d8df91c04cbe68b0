/*
 * Checks how an instrument's directory of saved traces is read from the line, decoded into a table
 * and shown as a tree of days. Small builders compose the reply bytes, which a test schedules on
 * the line before it calls a reader; the reader fills the shared table and count, and the dialog
 * is filled from those. Plain entries sit in the table from index 1 and auto-save slots from index
 * 500. Further tests cover damaged replies, an abort, the list tags and the date formats.
 */
#include "ReaderFixture.h"

#include <CaptureDates.h>
#include <CaptureGlobals.h>
#include <DownloadTreeFill.h>
#include <FrmDownloadDialogKV6.h>
#include <ListTags.h>
#include <SavedDirectory.h>
#include <optional>

using KorvCapture::Read_Directory;
using KorvCapture::Read_Directory_With_AutoSave;

namespace {

// Pads with blanks on the right and, through the last argument, cuts longer text, so a field
// cannot shift the ones behind it.
QByteArray padded(const char* text, int width)
{
    return QByteArray(text).leftJustified(width, ' ', true);
}

// One plain record of 41 bytes: number (2, high byte first), mode (1), date (10), time (8), four
// zero bytes and title (16).
QByteArray entry(quint16 number, quint8 mode, const char* date, const char* time, const char* title)
{
    QByteArray bytes;
    bytes += char(number >> 8);
    bytes += char(number & 0xFF);
    bytes += char(mode);
    bytes += padded(date, 10) + padded(time, 8) + QByteArray(4, '\0') + padded(title, 16);
    return bytes;
}

// The announced count can be set apart from the entries really sent, which is how the short and
// overlong replies are made. It goes out high byte first: 450 becomes 0x01 0xC2.
QByteArray directory(const QList<QByteArray>& entries, std::optional<quint16> count = std::nullopt)
{
    const quint16 announced = count.value_or(quint16(entries.size()));
    QByteArray bytes;
    bytes += char(announced >> 8);
    bytes += char(announced & 0xFF);
    for (const QByteArray& e : entries) {
        bytes += e;
    }
    return bytes;
}

struct AutoSaveRecord
{
    const char* date;
    const char* time;
};

// Five records of 3 + 9 + 8 = 20 bytes and one closing zero byte make 101 bytes. The date field is
// one byte narrower than in a plain entry.
QByteArray autoSaveDirectory(const std::array<AutoSaveRecord, 5>& records)
{
    QByteArray bytes;
    for (const AutoSaveRecord& r : records) {
        bytes += QByteArray(3, '\0') + padded(r.date, 9) + padded(r.time, 8);
    }
    return bytes + '\0';
}

// An unused slot has a blank date and dashes for its time; the reader keeps those dashes but does
// not count the slot.
constexpr AutoSaveRecord EmptySlot {"", "--:--:--"};

// Holds the table, count and dialog that a read and the following fill share. A failed read leaves
// the dialog unfilled.
class SavedDirectory : public ReaderFixture
{
protected:
    // Reads the plain directory sent at once and fills the dialog with it.
    LinkResult readAndFill(const QByteArray& reply)
    {
        line.arriveAfter(600, reply);
        const LinkResult read = Read_Directory(Comm_Control, entries, count);
        if (read == LINK_OK) {
            KorvCapture::Fill_Download_Dialog(
                dialog, entries, count, QStringLiteral(" KV2310 "), QStringLiteral("3.20 "), 1234);
        }
        return read;
    }

    // The texts of the tree: "day" and its "  entry" lines, in order.
    QStringList treeLines() const
    {
        QStringList lines;
        for (int d = 0; d < dialog.OrgTree->topLevelItemCount(); ++d) {
            const QTreeWidgetItem* day = dialog.OrgTree->topLevelItem(d);
            lines << day->text(0);
            for (int e = 0; e < day->childCount(); ++e) {
                lines << QStringLiteral("  ") + day->child(e)->text(0);
            }
        }
        return lines;
    }

    SavedTraceTable entries {};
    // Starts at -1, a value no successful read here gives, so a test can tell that a failed read
    // left it alone.
    qint16 count = -1;
    FrmDownloadDialogKV6 dialog;
};

} // namespace

TEST_F(SavedDirectory, EmptyDirectoryGivesAnEmptyTree)
{
    ASSERT_EQ(readAndFill(directory({})), LINK_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(dialog.OrgTree->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.lblTotalTraces->text(), QStringLiteral("0"));
}

TEST_F(SavedDirectory, EntriesAreGroupedByDayAndSortedByTime)
{
    // The tag for mode 96 depends on this global, so it is set before the dialog is filled.
    Instrument_Family_Text = QStringLiteral("23");
    ASSERT_EQ(readAndFill(directory({entry(1, 0, "02/01/2004", "14:00:00", "Feeder A"),
                  entry(2, 48, "01/30/2004", "09:00:00", "Site B"),
                  entry(3, 96, "02/01/2004", "08:15:00", "Line")})),
        LINK_OK);
    EXPECT_EQ(count, 3);
    // Days keep the order in which the directory first names them, so 02/01 stays ahead of the
    // earlier 01/30; only the entries inside a day are sorted by time. Four blanks follow the tag,
    // and RL carries one more of its own.
    EXPECT_EQ(treeLines(),
        (QStringList {QStringLiteral("02/01/2004"), QStringLiteral("  08:15:00       T1    Line"),
            QStringLiteral("  14:00:00       RL     Feeder A"), QStringLiteral("01/30/2004"),
            QStringLiteral("  09:00:00       SA     Site B")}));
    EXPECT_EQ(entries[1].Default_Name, QStringLiteral("S20040201"));
    EXPECT_EQ(entries[2].Date_Value, QDateTime(QDate(2004, 1, 30), QTime(9, 0)));
    EXPECT_EQ(entries[3].Listed, -1);
    EXPECT_EQ(dialog.lblModel->text(), QStringLiteral("KV2310"));
    EXPECT_EQ(dialog.lblFirmware->text(), QStringLiteral("3.20"));
    // The serial number is padded with zeros to eight digits, and the blanks around model and
    // firmware are trimmed.
    EXPECT_EQ(dialog.lblSerial->text(), QStringLiteral("00001234"));
}

TEST_F(SavedDirectory, UnreadableDateKeepsTheZeroDateAndFormsTheUndatedGroup)
{
    ASSERT_EQ(readAndFill(directory({entry(1, 0, "13/45/2004", "10:00:00", "Odd"),
                  entry(2, 1, "01/02/2004", "10:00:00", "Fine"), entry(3, 2, "??", "11:00:00", "Odder")})),
        LINK_OK);
    EXPECT_FALSE(entries[1].Date_Value.isValid());
    EXPECT_TRUE(entries[1].Default_Name.isEmpty());
    EXPECT_EQ(entries[1].Title, QStringLiteral("Odd"));
    EXPECT_EQ(entries[1].Time_Text, QStringLiteral("10:00:00"));
    EXPECT_EQ(treeLines(),
        (QStringList {QStringLiteral("13/45/2004"), QStringLiteral("  10:00:00       RL     Odd"),
            QStringLiteral("  11:00:00       CL     Odder"), QStringLiteral("01/02/2004"),
            QStringLiteral("  10:00:00       SWR    Fine")}));
}

TEST_F(SavedDirectory, EntriesOfTheSameTimeAndNumberAreBothListed)
{
    ASSERT_EQ(readAndFill(directory({entry(7, 0, "01/02/2004", "10:00:00", "First"),
                  entry(7, 0, "01/02/2004", "10:00:00", "Second")})),
        LINK_OK);
    ASSERT_EQ(dialog.tree().days().size(), 1U);
    const auto& listed = dialog.tree().days()[0].entries;
    ASSERT_EQ(listed.size(), 2U);
    // Number, date and time are all equal here, so the key needs something more to keep the second
    // entry from replacing the first.
    EXPECT_NE(listed[0].key, listed[1].key);
    // Each node selects its own slot, not the trace number both share.
    EXPECT_EQ(listed[0].slot, 1);
    EXPECT_EQ(listed[1].slot, 2);
}

TEST_F(SavedDirectory, AutoSaveSlotsComeBeforeThePlainDirectory)
{
    line.arriveAfter(100,
        autoSaveDirectory({AutoSaveRecord {"02/03/24", "09:00:00"}, EmptySlot,
            AutoSaveRecord {"02/03/24", "10:00:00"}, EmptySlot, EmptySlot}));
    // Scheduled well after the auto-save reply, so that the two replies reach the line as separate
    // blocks.
    line.arriveAfter(3000, directory({entry(1, 0, "02/03/2024", "08:00:00", "Plain")}));

    ASSERT_EQ(Read_Directory_With_AutoSave(Comm_Control, entries, count), LINK_OK);
    // Two used auto-save slots plus one plain entry; the three empty slots are left out.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(entries[500].Title, QStringLiteral("Auto Save 0"));
    EXPECT_EQ(entries[502].Title, QStringLiteral("Auto Save 2"));
    EXPECT_EQ(entries[502].Mode, 100);
    EXPECT_EQ(entries[500].Trace_Number, 0);
    EXPECT_TRUE(entries[501].Default_Name.isEmpty());
    EXPECT_EQ(entries[501].Time_Text, QStringLiteral("--:--:--"));
    EXPECT_EQ(line.written(), QByteArray("\x18"));

    KorvCapture::Fill_Download_Dialog_All(dialog, entries, count, {}, {}, 0);
    // The fill changes count in place, from 3 traces to 505, one past the last auto-save index
    // 504. After this it no longer tells how many traces there are, while the label still does.
    EXPECT_EQ(count, 505);
    EXPECT_EQ(dialog.lblTotalTraces->text(), QStringLiteral("3"));
    // The two-digit year 24 and the full year 2024 must lead to the same day.
    ASSERT_EQ(dialog.tree().days().size(), 1U);
    const auto& listed = dialog.tree().days()[0].entries;
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(listed[1].listTag, QStringLiteral("SPG"));
    EXPECT_EQ(listed[1].slot, 500);
    EXPECT_EQ(listed[2].slot, 502);
    EXPECT_TRUE(listed[2].text.endsWith(QStringLiteral("SPG    Auto Save 2")));
}

TEST_F(SavedDirectory, AutoSaveSlotWithAnUnreadableDateIsNamedAfterTheZeroDate)
{
    line.arriveAfter(100,
        autoSaveDirectory({AutoSaveRecord {"xx", "09:00:00"}, EmptySlot, EmptySlot, EmptySlot, EmptySlot}));
    line.arriveAfter(3000, directory({}));
    ASSERT_EQ(Read_Directory_With_AutoSave(Comm_Control, entries, count), LINK_OK);
    // The zero date is 30 December 1899. A plain entry with an unreadable date gets an empty
    // default name instead.
    EXPECT_EQ(entries[500].Default_Name, QStringLiteral("S18991230"));
}

TEST_F(SavedDirectory, OverlongAutoSaveReplyIsRefused)
{
    // Two extra bytes make 103 instead of 101; the read must fail without touching the count.
    line.arriveAfter(100, autoSaveDirectory({EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot}) + "xx");
    EXPECT_EQ(Read_Directory_With_AutoSave(Comm_Control, entries, count), LINK_SHORT);
    EXPECT_EQ(count, -1);
}

namespace {

// A reply in up to two parts and the result it must end with. An empty first part schedules
// nothing, and an empty rest adds no bytes.
struct BadDirectoryCase
{
    const char* name;
    QByteArray first;
    QByteArray rest; // arrives 5 s later
    LinkResult expected;
};

class SavedDirectoryBadReply : public SavedDirectory, public ::testing::WithParamInterface<BadDirectoryCase>
{
};

QByteArray plainEntries(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
        bytes += entry(quint16(k), 0, "01/02/2004", "10:00:00", "T");
    }
    return bytes;
}

} // namespace

TEST_P(SavedDirectoryBadReply, EndsWithItsResultAndKeepsTheCount)
{
    const BadDirectoryCase& c = GetParam();
    if (!c.first.isEmpty()) {
        line.arriveAfter(600, c.first);
    }
    line.arriveAfter(5600, c.rest);
    EXPECT_EQ(Read_Directory(Comm_Control, entries, count), c.expected);
    EXPECT_EQ(count, -1);
    // A failed reply leaves the capture state as it was; compare the abort test, where the state
    // is CAPTURE_ABORT.
    EXPECT_EQ(Capture_State, CAPTURE_BUSY);
}

// HalfAReply announces four entries, 2 + 4 * 41 = 166 bytes, but brings 84. A count of 32768 is
// one more than a qint16 can hold. FarTooLong announces 43 bytes and brings 125.
INSTANTIATE_TEST_SUITE_P(SavedDirectory, SavedDirectoryBadReply,
    ::testing::Values(BadDirectoryCase {"Silence", {}, {}, LINK_TIMEOUT},
        BadDirectoryCase {"HalfAReply", directory({}, 4) + plainEntries(2), {}, LINK_TIMEOUT},
        BadDirectoryCase {"CountOf32768", directory({}, 32768), {}, LINK_FAILED},
        BadDirectoryCase {"FarTooLong", directory({}, 1) + plainEntries(3), {}, LINK_SHORT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedDirectory, MoreThan400EntriesAreReadAsTheFirst400)
{
    const QByteArray all = directory({}, 450) + plainEntries(450);
    // The cut falls inside a record: 24 entries end at byte 986, so entry 25 is split and must be
    // joined from both parts.
    line.arriveAfter(600, all.left(1000));
    line.arriveAfter(2000, all.mid(1000));
    ASSERT_EQ(Read_Directory(Comm_Control, entries, count), LINK_OK);
    EXPECT_EQ(count, 400);
    EXPECT_EQ(entries[400].Trace_Number, 400);
    // Slot 401 must stay untouched although the line delivered data for it.
    EXPECT_TRUE(entries[401].Title.isEmpty());
}

TEST_F(SavedDirectory, AbortInTheFirstWaitStaysAnAbort)
{
    // Nothing is scheduled to arrive, so without the abort this wait would end as a timeout.
    abortAfter(1500);
    EXPECT_EQ(Read_Directory(Comm_Control, entries, count), LINK_ABORTED);
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
}

namespace {

struct TagCase
{
    qint16 mode;
    const char* family;
    const char* tag;
};

class SavedDirectoryListTag : public ::testing::TestWithParam<TagCase>
{
};

} // namespace

TEST_P(SavedDirectoryListTag, FollowsTheModeAndForNinetySixTheFamily)
{
    Instrument_Family_Text = QLatin1String(GetParam().family);
    EXPECT_EQ(KorvCapture::List_Tag(GetParam().mode), QLatin1String(GetParam().tag));
}

// Mode 96 gives T1 or TG by family, while modes without a tag give three question marks. The
// trailing blank in "RL " is part of the tag.
INSTANTIATE_TEST_SUITE_P(SavedDirectory, SavedDirectoryListTag,
    ::testing::Values(TagCase {0, "23", "RL "}, TagCase {96, "16", "T1"}, TagCase {96, "17", "TG"},
        TagCase {96, "12", "TG"}, TagCase {100, "23", "SPG"}, TagCase {113, "23", "???"},
        TagCase {200, "23", "???"}, TagCase {148, "23", "GPS-Test"}));

namespace {

struct DateCase
{
    const char* date;
    const char* time;
    QDateTime expected;
};

class SavedDirectoryDates : public ::testing::TestWithParam<DateCase>
{
};

} // namespace

TEST_P(SavedDirectoryDates, ReadTheInstrumentsTextsWhateverTheLocale)
{
    EXPECT_EQ(KorvCapture::Capture_Date_Value(
                  QString::fromLatin1(GetParam().date), QString::fromLatin1(GetParam().time)),
        GetParam().expected);
}

// Two-digit years split between 26 and 30: 26 becomes 2026 but 30 becomes 1930. 12:00 AM is
// midnight. An impossible day, hour or month name, or 13:00 with PM, gives an invalid value rather
// than a date rolled over to the next valid one.
INSTANTIATE_TEST_SUITE_P(SavedDirectory, SavedDirectoryDates,
    ::testing::Values(DateCase {"01/15/2024", "10:30:00", QDateTime(QDate(2024, 1, 15), QTime(10, 30))},
        DateCase {"2/3/24", "9:05", QDateTime(QDate(2024, 2, 3), QTime(9, 5))},
        DateCase {"12/31/30", "23:59:59", QDateTime(QDate(1930, 12, 31), QTime(23, 59, 59))},
        DateCase {"15-Dec-26", "1:05:00 PM", QDateTime(QDate(2026, 12, 15), QTime(13, 5))},
        DateCase {"01/01/2000", "12:00 AM", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
        DateCase {"13/45/2004", "10:00:00", QDateTime()}, DateCase {"02/30/2024", "10:00:00", QDateTime()},
        DateCase {"01/15/2024", "25:00:00", QDateTime()}, DateCase {"01/15/2024", "13:00 PM", QDateTime()},
        DateCase {"15-Foo-26", "10:00:00", QDateTime()}));
