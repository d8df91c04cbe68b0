/*
 * Table-driven checks of the functions that read an integer, a date or a time out of a byte array
 * at a given index. Number cases carry the reader they exercise, so one test body serves signed
 * and unsigned fields of two and four bytes. Stamp cases run the date and the time reader over the
 * same characters, each with its own expectation. The two groups report failure differently:
 * numbers come back as an ordinary value, dates and times as an empty optional.
 */
#include "ByteArrayConversions.h"

#include <TestSupport.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::bytes;

struct NumberCase
{
    const char* name;
    // A double holds every signed and unsigned 32-bit value exactly, so one plain equality check
    // can compare the results of all four readers without a tolerance.
    std::function<double(const QByteArray&, qsizetype)> reader;
    QByteArray input;
    qsizetype p;
    double expected;
};

class ByteArrayConversionsNumbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ByteArrayConversionsNumbers, ReadsFieldOrFailureValue)
{
    EXPECT_EQ(GetParam().reader(GetParam().input, GetParam().p), GetParam().expected);
}

const auto u4
    = [](const QByteArray& b, qsizetype p) { return ByteArrayConversions::Bytes4_To_Unsigned(b, p); };
const auto u2
    = [](const QByteArray& b, qsizetype p) { return double(ByteArrayConversions::Bytes2_To_Unsigned(b, p)); };
const auto s4
    = [](const QByteArray& b, qsizetype p) { return double(ByteArrayConversions::Bytes4_To_Signed(b, p)); };
const auto s2
    = [](const QByteArray& b, qsizetype p) { return double(ByteArrayConversions::Bytes2_To_Signed(b, p)); };

// Fields are read most significant byte first: 01 02 03 04 from index 1 gives 0x01020304, or
// 16909060. A field that doesn't fit, or a negative index, gives 65535, except from the signed
// two-byte reader, which gives -1. Those failure values are also legitimate readings: FF FF read
// as unsigned is 65535 too, so a caller can't tell the two apart by value.
INSTANTIATE_TEST_SUITE_P(Table, ByteArrayConversionsNumbers,
    ::testing::Values(NumberCase {"U4Max", u4, bytes({0xFF, 0xFF, 0xFF, 0xFF}), 0, 4294967295.0},
        NumberCase {"U4AtIndex", u4, bytes({9, 0x01, 0x02, 0x03, 0x04}), 1, 16909060},
        NumberCase {"U4Short", u4, bytes({0x01, 0x02, 0x03}), 0, 65535},
        NumberCase {"U4PastEnd", u4, bytes({1, 2}), 5, 65535},
        NumberCase {"U4Negative", u4, bytes({1, 2, 3, 4}), -1, 65535},
        NumberCase {"U2Max", u2, bytes({0xFF, 0xFF}), 0, 65535},
        NumberCase {"U2AtIndex", u2, bytes({0, 0x12, 0x34}), 1, 0x1234},
        NumberCase {"U2LastByte", u2, bytes({0x12, 0x34}), 1, 65535},
        NumberCase {"S4MinusOne", s4, bytes({0xFF, 0xFF, 0xFF, 0xFF}), 0, -1},
        NumberCase {"S4Lowest", s4, bytes({0x80, 0, 0, 0}), 0, -2147483648.0},
        // Beyond single precision: every digit must survive.
        NumberCase {"S4Exact", s4, bytes({0x7F, 0xFF, 0xFF, 0xFF}), 0, 2147483647.0},
        NumberCase {"S4Short", s4, bytes({0xFF, 0xFF, 0xFF}), 0, 65535},
        NumberCase {"S2MinusTwo", s2, bytes({0xFF, 0xFE}), 0, -2},
        NumberCase {"S2Lowest", s2, bytes({0x80, 0x00}), 0, -32768},
        NumberCase {"S2Positive", s2, bytes({0x7F, 0xFF}), 0, 32767},
        NumberCase {"S2LastByte", s2, bytes({0x80, 0x00}), 1, -1},
        NumberCase {"S2Negative", s2, bytes({0x80, 0x00}), -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct StampCase
{
    const char* name;
    QByteArray input;
    // An empty optional means that the reader must refuse the characters. Date and time are judged
    // separately, so one may fail while the other succeeds.
    std::optional<QDate> date;
    std::optional<QTime> time;
};

class ByteArrayConversionsStamps : public ::testing::TestWithParam<StampCase>
{
};

TEST_P(ByteArrayConversionsStamps, ReadsDateAndTimeCharacters)
{
    EXPECT_EQ(ByteArrayConversions::Bytes_To_Date(GetParam().input, 0), GetParam().date);
    EXPECT_EQ(ByteArrayConversions::Bytes_To_Time(GetParam().input, 0), GetParam().time);
}

// The same digits serve both readers: 100590 is 5 October 1990 as a date, but as a time its last
// pair would be 90 seconds, so there is none. Valid seconds are checked and then dropped, as
// 011005 gives 1:10. Six characters alone fail both ways; a seventh must follow.
INSTANTIATE_TEST_SUITE_P(Table, ByteArrayConversionsStamps,
    ::testing::Values(StampCase {"MonthDayYear", "011005x", QDate(2005, 1, 10), QTime(1, 10)},
        StampCase {"DayKeptWhateverMonth", "111005x", QDate(2005, 11, 10), QTime(11, 10)},
        StampCase {"BlankMarksOneDigitMonth", "10599  ", QDate(2009, 1, 5), QTime(10, 59)},
        StampCase {"LastCenturyYear", "123199x", QDate(1999, 12, 31), std::nullopt},
        StampCase {"NoMonth", "001005x", std::nullopt, QTime(0, 10)},
        StampCase {"HalfPastNine", "093000x", QDate(2000, 9, 30), QTime(9, 30)},
        StampCase {"MinutesKeptWhateverHour", "193000x", std::nullopt, QTime(19, 30)},
        StampCase {"TenOClock", "100500x", QDate(2000, 10, 5), QTime(10, 5)},
        StampCase {"Midnight", "000500x", std::nullopt, QTime(0, 5)},
        StampCase {"HourDigitAfterOpeningZero", "230000x", std::nullopt, QTime(23, 0)},
        StampCase {"SingleMinuteDigit", "105x00x", std::nullopt, QTime(10, 5)},
        StampCase {"SecondsOutOfRange", "100590x", QDate(1990, 10, 5), std::nullopt},
        StampCase {"SixBytesOnly", "011005", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ByteArrayConversions, StampReadersStartAtTheGivenIndex)
{
    const QByteArray reply = "ab093000x";
    EXPECT_EQ(ByteArrayConversions::Bytes_To_Time(reply, 2), QTime(9, 30));
    // From index 3 just six characters remain, one fewer than a stamp needs.
    EXPECT_EQ(ByteArrayConversions::Bytes_To_Time(reply, 3), std::nullopt);
    EXPECT_EQ(ByteArrayConversions::Bytes_To_Date(reply, -1), std::nullopt);
}

} // namespace
