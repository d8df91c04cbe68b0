/*
 * Pins down the fixed-width header that starts an upload record, and the helpers that fill it: the
 * name field, the date and time stamps, the command byte and the firmware comparison. Most tests
 * are tables of input and expected bytes, with the expected side typed through Golden. The
 * whole-header test then joins the pieces in their order on the wire. Family, record kind and
 * firmware text together decide the padding and the command, so the tables pair the same family
 * with different kinds.
 */
#include "UploadGolden.h"

#include <TraceDate.h>
#include <UploadRecordHeader.h>
#include <gtest/gtest.h>

using KorvCapture::UploadRecordKind;

namespace {

struct UploadNameCase
{
    UploadRecordKind kind;
    qint16 family;
    QString name;
    QByteArray expected;
};

class UploadRecordHeaderName : public ::testing::TestWithParam<UploadNameCase>
{
};

// Both sides are compared as hex text, so that a failure shows which padding byte, 00 or 20, went
// wrong.
TEST_P(UploadRecordHeaderName, IsCutOrFilledToSixteenBytes)
{
    const UploadNameCase& c = GetParam();
    EXPECT_EQ(KorvCapture::Upload_Trace_Name(c.kind, c.family, c.name).toHex(' '), c.expected.toHex(' '));
}

// The NUL is joined on as a QChar, which keeps it inside the string as a character and not as its
// end.
const QString WithNul = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c");

// The twenty-character name loses its last four, "s!!!", to fit sixteen bytes. An embedded NUL is
// kept for family 31, whose field is filled with NULs, but goes out as a blank for family 12,
// whose field is filled with blanks. An empty name still gives a full field.
INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderName,
    ::testing::Values(UploadNameCase {UploadRecordKind::Spectrum, 23, QStringLiteral("Twenty characters!!!"),
                          Golden().text("Twenty character", 16)},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 30, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {
            UploadRecordKind::Spectrum, 30, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 12, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        UploadNameCase {UploadRecordKind::Spectrum, 12, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        // Family 16 fills its cable records with NULs but its spectrum records with blanks.
        UploadNameCase {
            UploadRecordKind::CableAntenna, 16, QStringLiteral("ABC"), Golden().text("ABC", 16, '\0')},
        UploadNameCase {UploadRecordKind::Spectrum, 16, QStringLiteral("ABC"), Golden().text("ABC", 16, ' ')},
        UploadNameCase {
            UploadRecordKind::Rssi, 22, QStringLiteral("Sites"), Golden().text("Sites", 16, '\0')},
        UploadNameCase {UploadRecordKind::Rssi, 12, QStringLiteral("Sites"), Golden().text("Sites", 16, ' ')},
        UploadNameCase {
            UploadRecordKind::CableAntenna, 31, WithNul, Golden().text("ab", 2).zeros(1).text("c", 13, '\0')},
        UploadNameCase {UploadRecordKind::CableAntenna, 12, WithNul, Golden().text("ab c", 16, ' ')},
        UploadNameCase {UploadRecordKind::Spectrum, 17, QString(), Golden().zeros(16)}));

struct StampCase
{
    QString text;
    QByteArray date;
    QByteArray time;
};

class UploadRecordHeaderStamp : public ::testing::TestWithParam<StampCase>
{
};

// The same text goes to both functions: each takes only its own part and gives blanks, ten for a
// date and eight for a time, when that part is not there.
TEST_P(UploadRecordHeaderStamp, DateAndTimeHaveTheirFixedForm)
{
    const StampCase& c = GetParam();
    EXPECT_EQ(KorvCapture::Upload_Stamp_Date(c.text), c.date);
    EXPECT_EQ(KorvCapture::Upload_Stamp_Time(c.text), c.time);
}

// "12/31/99 " shows that a two-digit year is widened and a trailing blank ignored; "2:30 PM"
// becomes 14:30:00. "13/45/2005" is no date in either order, so it gives blanks and not a guess.
INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderStamp,
    ::testing::Values(StampCase {QStringLiteral("7/4/2005"), "07/04/2005", "        "},
        StampCase {QStringLiteral("12/31/99 "), "12/31/1999", "        "},
        StampCase {QStringLiteral("9:05:00"), "          ", "09:05:00"},
        StampCase {QStringLiteral("2:30 PM"), "          ", "14:30:00"},
        StampCase {QStringLiteral("13/45/2005"), "          ", "        "},
        StampCase {QStringLiteral("Sunny day"), "          ", "        "},
        StampCase {QString(), "          ", "        "}));

// The date a trace carries when it is uploaded: as the instrument sent it, or as a graph
// window stored it once the trace was shown, in any of the three orders.
struct StampDateCase
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* stampDate;
    QByteArray sent;
};

class UploadStampDate : public ::testing::TestWithParam<StampDateCase>
{
};

TEST_P(UploadStampDate, EveryFormGoesOutAsMonthDayYear)
{
    const StampDateCase& c = GetParam();
    EXPECT_EQ(KorvCapture::Upload_Stamp_Date(QString::fromLatin1(c.stampDate)), c.sent);
}

// A numeric date is read month first, and day first only when the month would be impossible:
// 14/03/2024 has no month 14 and becomes 03/14/2024. A named month settles the order by itself.
// Unknown month names and days that do not exist, such as 30 February, give ten blanks.
INSTANTIATE_TEST_SUITE_P(UploadStampDate, UploadStampDate,
    ::testing::Values(StampDateCase {"InstrumentFourDigitYear", "03/14/2024", "03/14/2024"},
        StampDateCase {"InstrumentTwoDigitYear", "03/14/24", "03/14/2024"},
        StampDateCase {"InstrumentTrailingBlank", "03/14/24 ", "03/14/2024"},
        StampDateCase {"InstrumentNamedMonth", "14-Mar-24", "03/14/2024"},
        StampDateCase {"InstrumentYearFirst", "2024/03/14", "03/14/2024"},
        StampDateCase {"LegacyDecoder", "3/14/2024", "03/14/2024"},
        StampDateCase {"StoredMonthFirst", "Mar/14/2024", "03/14/2024"},
        StampDateCase {"StoredDayFirst", "14/Mar/2024", "03/14/2024"},
        StampDateCase {"StoredYearFirst", "2024/Mar/14", "03/14/2024"},
        StampDateCase {"StoredMonthFirstEarlyDay", "Jan/05/2004", "01/05/2004"},
        StampDateCase {"StoredDayFirstEarlyDay", "05/Jan/2004", "01/05/2004"},
        StampDateCase {"StoredYearFirstEarlyDay", "2004/Jan/05", "01/05/2004"},
        StampDateCase {"NumericDayFirst", "14/03/2024", "03/14/2024"},
        StampDateCase {"NoDate", "no date", "          "},
        StampDateCase {"LegacyUnreadable", "0", "          "},
        StampDateCase {"UnknownMonthName", "Foo/14/2024", "          "},
        StampDateCase {"NoSuchDay", "Feb/30/2024", "          "}, StampDateCase {"Empty", "", "          "}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever form a graph window writes into the trace's date reads back as that date.
TEST(UploadStampDate, EveryFormTheGraphWritesReadsBack)
{
    // The days are chosen for their effect: 14 and 31 cannot be months, while 5 can. The three
    // dates and six patterns make 18 pairs, of which only 5 January written day first is skipped.
    const QDate dates[] = {QDate(2024, 3, 14), QDate(2004, 1, 5), QDate(1999, 12, 31)};
    const DatePattern patterns[]
        = {DatePattern::MonthDayYear, DatePattern::DayMonthYear, DatePattern::YearMonthDay,
            DatePattern::MonthNameDayYear, DatePattern::DayMonthNameYear, DatePattern::YearMonthNameDay};
    for (const QDate& date : dates) {
        // Serves as both the input to the formatter and the expected result, because the upload
        // form has the same layout, MM/dd/yyyy.
        const QString instrumentForm = date.toString(QStringLiteral("MM/dd/yyyy"));
        for (const DatePattern pattern : patterns) {
            const bool ambiguous = pattern == DatePattern::DayMonthYear && date.day() <= 12;
            if (ambiguous) {
                continue; // only ever a footer text, never stored: "05/01/2004" reads month first
            }
            const QString stored = Format_Trace_Date(instrumentForm, pattern);
            EXPECT_EQ(KorvCapture::Upload_Stamp_Date(stored), instrumentForm.toLatin1())
                << stored.toStdString();
        }
    }
}

struct CommandCase
{
    UploadRecordKind kind;
    qint16 family;
    const char* firmware;
    quint8 command;
};

class UploadRecordHeaderCommand : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(UploadRecordHeaderCommand, FollowsTheTracesFamilyAndFirmware)
{
    const CommandCase& c = GetParam();
    TraceHeader trace;
    trace.InstrumentFamily = c.family;
    trace.FirmwareVersion = c.firmware;
    EXPECT_EQ(KorvCapture::Upload_Command_Byte(c.kind, trace), c.command);
}

// Family 19 marks the firmware limit for spectrum records: 1.58 still gives 0x1A and 1.59 gives
// 0x24. Families 16 and 24 depend on the record kind instead, with 0x1A for a spectrum and 0x24
// for a cable record. Family 12 stays at 0x1A even with firmware 9.99.
INSTANTIATE_TEST_SUITE_P(UploadRecordHeader, UploadRecordHeaderCommand,
    ::testing::Values(CommandCase {UploadRecordKind::Spectrum, 16, "4.20", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 17, "1.00", 0x24},
        CommandCase {UploadRecordKind::Spectrum, 19, "1.58", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 19, "1.59", 0x24},
        CommandCase {UploadRecordKind::Spectrum, 24, "4.20", 0x1A},
        CommandCase {UploadRecordKind::Spectrum, 31, "1.00", 0x24},
        CommandCase {UploadRecordKind::Rssi, 12, "1.00", 0x1A},
        CommandCase {UploadRecordKind::Rssi, 22, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 16, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 24, "1.00", 0x24},
        CommandCase {UploadRecordKind::CableAntenna, 12, "9.99", 0x1A},
        CommandCase {UploadRecordKind::CableAntenna, 19, "1.58", 0x1A}));

TEST(UploadRecordHeader, CarriesLengthModeStampNameAndPointCount)
{
    TraceHeader trace;
    trace.InstrumentFamily = 23;
    trace.StampDate = "7/4/2005";
    trace.StampTime = "9:05:00";
    trace.NumPoints = 401;
    // The fields add up to 2 + 1 + 4 + 10 + 8 + 16 + 2 = 43 bytes. The stamps are given to the
    // trace in their short forms, so the header has to bring them to full width itself.
    const QByteArray expected = Golden()
                                    .u16(1888)
                                    .u8(48)
                                    .zeros(4)
                                    .text("07/04/2005", 10)
                                    .text("09:05:00", 8)
                                    .text("Antenna 3", 16, '\0')
                                    .u16(401);
    // The length 1888 is the caller's value and goes out unchanged as 07 60; it is not the size of
    // these 43 bytes.
    const QByteArray header = KorvCapture::UpLoadRecordHeader(
        UploadRecordKind::Spectrum, 1888, 48, trace, QStringLiteral("Antenna 3"));
    EXPECT_EQ(header.size(), 43);
    EXPECT_EQ(header.toHex(' '), expected.toHex(' '));
}

// The order is that of text, not of numbers: "10.1" is below "4.2" because '1' comes before '4',
// and "4.15" because '1' comes before '2'. "4.20" passes as "4.2" with one more character, and an
// empty version is below both.
TEST(UploadRecordHeader, FirmwareTextComparesCharacterByCharacter)
{
    TraceHeader trace;
    for (const char* passing : {"4.20", "4.3", "4.2"}) {
        trace.FirmwareVersion = passing;
        EXPECT_TRUE(KorvCapture::Firmware_Text_At_Least(trace, u"4.2")) << passing;
    }
    for (const char* failing : {"10.1", "4.15", ""}) {
        trace.FirmwareVersion = failing;
        EXPECT_FALSE(KorvCapture::Firmware_Text_At_Least(trace, u"4.2")) << failing;
    }
}

} // namespace
