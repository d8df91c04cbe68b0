/*
 * Pins down how header text becomes numbers and how numbers become text, along with splitting a
 * header into lines and reading its version. Failures are compared as error numbers through
 * errorOf, where 0 stands for success. The default QLocale is state shared by the whole process,
 * so tests whose outcome hangs on a decimal separator set it through LocaleScope, which puts the
 * earlier one back at the end of its block.
 */
#include "HeaderRecord.h"

#include "HarnelError.h"
#include "RecordVersion.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using harnel::record::HeaderLines;

// Runs a test body under a locale, restoring the one before.
class LocaleScope
{
public:
    // The initialiser copies the current default before the body replaces it; taken afterwards,
    // the copy would hold the test's own locale and nothing would be restored.
    explicit LocaleScope(const char* name)
        : previous_(QLocale())
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// 0 for a value, else the error number raised.
template<typename Reading> int errorOf(Reading reading)
{
    // Only harnel::Error is turned into a number. Any other exception leaves errorOf and fails the
    // test in GoogleTest.
    try {
        reading();
        return 0;
    } catch (const harnel::Error& error) {
        return error.number;
    }
}

struct StrictIntegerCase
{
    const char* line;
    // Not compared when error is nonzero, so refused lines just carry 0 here.
    qint16 value;
    int error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Failure messages then show the quoted line.
void PrintTo(const StrictIntegerCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class HarnelRecordStrictInteger : public testing::TestWithParam<StrictIntegerCase>
{
};

TEST_P(HarnelRecordStrictInteger, RoundsHalvesToEvenAndRefusesWhatIsNoInteger)
{
    const LocaleScope english("en_US");
    const StrictIntegerCase& c = GetParam();
    const std::optional<QString> line = QString::fromLatin1(c.line);
    EXPECT_EQ(errorOf([&] { harnel::record::strictInteger(line); }), c.error);
    // A refused line throws, so the value is read only where no error is expected.
    if (c.error == 0) {
        EXPECT_EQ(harnel::record::strictInteger(line), c.value);
    }
}

// Halves go to the even neighbour: 7.5 gives 8, but 6.5 gives 6. The range applies after rounding,
// so 32767.6 becomes 32768, one past the qint16 maximum, and raises 6. Text that is not wholly a
// number raises 13, as "5 dB" does, though blanks around " 12 " are accepted.
INSTANTIATE_TEST_SUITE_P(Lines, HarnelRecordStrictInteger,
    testing::Values(StrictIntegerCase {"7.5", 8, 0}, StrictIntegerCase {"6.5", 6, 0},
        StrictIntegerCase {"-2.5", -2, 0}, StrictIntegerCase {" 12 ", 12, 0},
        StrictIntegerCase {"32767", 32767, 0}, StrictIntegerCase {"-32768", -32768, 0},
        StrictIntegerCase {"-32769", 0, 6}, StrictIntegerCase {"32767.6", 0, 6},
        StrictIntegerCase {"x", 0, 13}, StrictIntegerCase {"", 0, 13}, StrictIntegerCase {"True", 0, 13},
        StrictIntegerCase {"5 dB", 0, 13}));

TEST(HarnelRecord, StrictSingleRefusesWhatASingleCannotHold)
{
    const LocaleScope english("en_US");
    // The largest float is about 3.4E+38, so this is a well-formed number out of range: 6, not the
    // 13 given for text.
    EXPECT_EQ(errorOf([] { harnel::record::strictSingle(QStringLiteral("1E+39")); }), 6);
    EXPECT_EQ(errorOf([] { harnel::record::strictSingle(QStringLiteral("abc")); }), 13);
    EXPECT_FLOAT_EQ(harnel::record::strictSingle(QStringLiteral("-1.5E+3")), -1500.0f);
}

// An absent line differs from an empty one: std::nullopt reads as 0, while strictInteger raises 13
// for "".
TEST(HarnelRecord, UnreachedLinesReadAsZero)
{
    EXPECT_EQ(harnel::record::strictInteger(std::nullopt), 0);
    EXPECT_EQ(harnel::record::strictSingle(std::nullopt), 0.0f);
    EXPECT_EQ(harnel::record::leadingNumber(std::nullopt), 0.0);
}

struct LeadingCase
{
    const char* line;
    double value;
};

class HarnelRecordLeadingNumber : public testing::TestWithParam<LeadingCase>
{
};

TEST_P(HarnelRecordLeadingNumber, ReadsTheNumberAtTheStartWithAPoint)
{
    // German is chosen because its decimal separator is a comma. "2,5" must still give 2, which
    // shows that this reading ignores the locale and stops at the comma.
    const LocaleScope german("de_DE");
    EXPECT_DOUBLE_EQ(harnel::record::leadingNumber(QString::fromLatin1(GetParam().line)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, HarnelRecordLeadingNumber,
    testing::Values(LeadingCase {" -3.5dB", -3.5}, LeadingCase {"True", 0}, LeadingCase {"False", 0},
        LeadingCase {"", 0}, LeadingCase {"1", 1}, LeadingCase {"2,5", 2}));

TEST(HarnelRecord, StrictReadingsFollowTheUsersDecimalSeparator)
{
    const LocaleScope german("de_DE");
    EXPECT_FLOAT_EQ(harnel::record::strictSingle(QStringLiteral("2,5")), 2.5f);
    EXPECT_EQ(harnel::record::strictInteger(QStringLiteral("7,5")), 8);
    // The point is not the decimal separator in German, so text that is valid under en_US is
    // refused here.
    EXPECT_EQ(errorOf([] { harnel::record::strictSingle(QStringLiteral("2.5")); }), 13);
}

struct SingleTextCase
{
    float value;
    const char* english;
    const char* german;
};

class HarnelRecordSingleText : public testing::TestWithParam<SingleTextCase>
{
};

TEST_P(HarnelRecordSingleText, WritesTheGeneralFormInTheUsersLocale)
{
    {
        // The inner block ends the English scope, so the earlier default is back before German is
        // set.
        const LocaleScope english("en_US");
        EXPECT_EQ(harnel::record::singleText(GetParam().value), QString::fromLatin1(GetParam().english));
    }
    const LocaleScope german("de_DE");
    EXPECT_EQ(harnel::record::singleText(GetParam().value), QString::fromLatin1(GetParam().german));
}

// At most seven significant digits are written: 1e6 just fits as 1000000, while 12345678 is
// rounded to 1.234568E+07. The locale changes the separator but not the exponent form.
INSTANTIATE_TEST_SUITE_P(Values, HarnelRecordSingleText,
    testing::Values(SingleTextCase {0.1f, "0.1", "0,1"}, SingleTextCase {1e9f, "1E+09", "1E+09"},
        SingleTextCase {1e6f, "1000000", "1000000"}, SingleTextCase {-30, "-30", "-30"},
        SingleTextCase {1234.5f, "1234.5", "1234,5"}, SingleTextCase {0, "0", "0"},
        SingleTextCase {12345678, "1.234568E+07", "1,234568E+07"}));

TEST(HarnelRecord, ThreeDecimalFormRoundsAndUsesTheLocalesSeparator)
{
    {
        const LocaleScope english("en_US");
        EXPECT_EQ(harnel::record::threeDecimalText(0.0005), QStringLiteral("0.001"));
        // No group separator is written between the thousands and the hundreds.
        EXPECT_EQ(harnel::record::threeDecimalText(1500), QStringLiteral("1500.000"));
    }
    const LocaleScope german("de_DE");
    EXPECT_EQ(harnel::record::threeDecimalText(0.0005), QStringLiteral("0,001"));
}

// The blank takes the place of the minus sign and is part of the key, so " 7" and "7" are
// different keys.
TEST(HarnelRecord, PlotKeysCarryABlankUnlessNegative)
{
    EXPECT_EQ(harnel::record::plotKey(7), QStringLiteral(" 7"));
    EXPECT_EQ(harnel::record::plotKey(0), QStringLiteral(" 0"));
    EXPECT_EQ(harnel::record::plotKey(-3), QStringLiteral("-3"));
}

struct VersionCase
{
    const char* header;
    float version;
};

class HarnelRecordVersion : public testing::TestWithParam<VersionCase>
{
};

TEST_P(HarnelRecordVersion, ReadsTheNumberAfterTheWord)
{
    EXPECT_EQ(harnel::recordVersion(QString::fromLatin1(GetParam().header)), GetParam().version);
}

// A bare "GRAPH" or an empty header counts as version 1.0, but "GRAPHX", with something after the
// word that is no number, gives 0.
INSTANTIATE_TEST_SUITE_P(Headers, HarnelRecordVersion,
    testing::Values(VersionCase {"GRAPH 2.10", 2.1f}, VersionCase {"GRAPH 2.00", 2.0f},
        VersionCase {"GRAPH", 1.0f}, VersionCase {"", 1.0f}, VersionCase {"GRAPH 1.25", 1.25f},
        VersionCase {"GRAPHX", 0.0f}));

TEST(HarnelRecord, SplitsAtEveryLineFeedAndKeepsCarriageReturns)
{
    // Four line feeds make five lines, 0 to 4. The last is empty because the text ends in a feed;
    // index 5 was never reached and gives std::nullopt, not an empty string.
    const HeaderLines lines(QStringLiteral("a\r\nb\n\nc\n"));
    EXPECT_EQ(lines.line(0), QStringLiteral("a\r"));
    EXPECT_EQ(lines.line(1), QStringLiteral("b"));
    EXPECT_EQ(lines.line(2), QString());
    EXPECT_EQ(lines.line(3), QStringLiteral("c"));
    EXPECT_EQ(lines.line(4), QString());
    EXPECT_EQ(lines.line(5), std::nullopt);
}

TEST(HarnelRecord, RefusesA77thLineAndAFarLineFeed)
{
    // Lines number one more than feeds: 75 feeds make 76 lines and pass, 76 make 77 and raise 9.
    EXPECT_EQ(errorOf([] { HeaderLines(QString(75, QLatin1Char('\n'))); }), 0);
    EXPECT_EQ(errorOf([] { HeaderLines(QString(76, QLatin1Char('\n'))); }), 9);
    // The feed's position is limited too. Counted from one, it is accepted at 32766 and raises 6
    // at 32767.
    EXPECT_EQ(errorOf([] { HeaderLines(QString(32765, QLatin1Char('x')) + QLatin1Char('\n')); }), 0);
    EXPECT_EQ(errorOf([] { HeaderLines(QString(32766, QLatin1Char('x')) + QLatin1Char('\n')); }), 6);
}

} // namespace
