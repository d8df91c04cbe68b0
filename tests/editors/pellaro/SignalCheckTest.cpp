/*
 * Runs pellaro::Check_Table over small hand-built tables and compares its warning text line by
 * line, together with what it writes back into the table. A standard's sub-bands are the records
 * that follow it at once, so the order given to tableOf decides which records form a group.
 * checkLines runs the check and cuts its text into lines, and line words the warning expected. The
 * check alters the table it is handed, so expectations on names, group values or the count have to
 * come after checkLines.
 */
#include "PellaroFixture.h"

#include <SignalCheck.h>

using pellarotest::record;
using pellarotest::tableOf;

namespace {

QStringList checkLines(pellaro::SignalTable& table, const QStringList& listed = {})
{
    // Text of two lines splits into three pieces, the last one empty. Empty text still gives one
    // empty piece, so constLast has an element to look at and a table without warnings comes back
    // as an empty list.
    QStringList lines = pellaro::Check_Table(table, listed).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.constLast().isEmpty()) << "every line ends with CR LF";
    lines.removeLast();
    return lines;
}

QString line(const QString& name, const QString& message)
{
    return QStringLiteral("Warning:\t") + name + u'\t' + message;
}

} // namespace

TEST(SignalCheckTest, SubbandsTakeTheirNamesAndGroupValuesFromTheStandard)
{
    pellaro::SignalStandardEntry pcs = record("PCS", 2);
    pcs.Bandwidth = 1.25;
    pcs.Spacing = 0.05;
    pcs.Step = 2;
    pellaro::SignalTable table = tableOf({pcs, record("x"), record("y")});
    // The first sub-band now starts at channel 10 and the second stops at 7, so the two cannot
    // overlap and no warning is expected.
    table.SS_Table[1].StartChannel = 10;
    table.SS_Table[2].StopChannel = 7;
    EXPECT_TRUE(checkLines(table).isEmpty());
    for (int k : {1, 2}) {
        EXPECT_EQ(table.SS_Table[k].Name, k == 1 ? "PCS(A)" : "PCS(B)");
        EXPECT_EQ(table.SS_Table[k].Bandwidth, 1.25);
        EXPECT_EQ(table.SS_Table[k].Spacing, 0.05);
        EXPECT_EQ(table.SS_Table[k].Step, 2);
    }
    EXPECT_EQ(table.SS_Table[2].StopChannel, 7) << "a sub-band keeps its own channels";
}

struct RangeCase
{
    double uplink;
    int start;
    int stop;
    QStringList messages;
};

class SignalCheckRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(SignalCheckRangeTest, WarnsOnTheRecordsOwnValues)
{
    pellaro::SignalStandardEntry r = record("R", 0, GetParam().uplink);
    // The downlink stays at 100 in each case, so a frequency warning can only come from the uplink
    // under test.
    r.DownlinkFreq = 100;
    r.StartChannel = GetParam().start;
    r.StopChannel = GetParam().stop;
    pellaro::SignalTable table = tableOf({r});
    QStringList expected;
    for (const QString& message : GetParam().messages)
        expected.append(line(QStringLiteral("R"), message));
    EXPECT_EQ(checkLines(table), expected);
}

// Both ends of the frequency range, 0 and 9000, pass without a warning. The lists are compared in
// order, so channels -1 to -2 must give the reversed range first, then the start, then the stop.
INSTANTIATE_TEST_SUITE_P(Bounds, SignalCheckRangeTest,
    ::testing::Values(RangeCase {9000, 1, 2, {}}, RangeCase {0, 1, 2, {}},
        RangeCase {9000.5, 1, 2, {QStringLiteral("Start frequency appears out of range.")}},
        RangeCase {-0.1, 1, 2, {QStringLiteral("Start frequency appears out of range.")}},
        RangeCase {900, 10, 5, {QStringLiteral("Stop channel is less than start channel.")}},
        RangeCase {900, -1, -2,
            {QStringLiteral("Stop channel is less than start channel."),
                QStringLiteral("Start channel is less than zero."),
                QStringLiteral("Stop channel is less than zero.")}}));

// The range warnings judge the whole hertz a frequency goes out as: a bandwidth or spacing of
// 0.0000009 MHz goes as 0 Hz and is warned of; 9000.0000009 MHz goes as 9000 MHz and is not.
struct CarriedCase
{
    // Becomes the test's name suffix through the lambda below, so it may hold only letters, digits
    // and underscores and must differ from case to case.
    const char* name;
    double uplink;
    double bandwidth;
    double spacing;
    QStringList messages;
};

class ChecksOnTheValueSent : public ::testing::TestWithParam<CarriedCase>
{
};

TEST_P(ChecksOnTheValueSent, TheWarningsJudgeTheWholeHertzSent)
{
    const CarriedCase& c = GetParam();
    pellaro::SignalStandardEntry r = record("R", 0, c.uplink);
    r.DownlinkFreq = 100;
    r.StartChannel = 1;
    r.StopChannel = 2;
    r.Bandwidth = c.bandwidth;
    r.Spacing = c.spacing;
    pellaro::SignalTable table = tableOf({r});
    QStringList expected;
    for (const QString& message : c.messages)
        expected.append(line(QStringLiteral("R"), message));
    EXPECT_EQ(checkLines(table), expected);
}

INSTANTIATE_TEST_SUITE_P(Warnings, ChecksOnTheValueSent,
    ::testing::Values(CarriedCase {"a_hertz", 0.000001, 0.000001, 0.000001, {}},
        CarriedCase {"below_a_hertz", 900, 0.0000009, 0.0000009,
            {QStringLiteral("Spacing may be out of range."),
                QStringLiteral("Bandwidth may be out of range.")}},
        CarriedCase {"below_a_hertz_past_9000", 9000.0000009, 1, 1, {}},
        CarriedCase {"a_hertz_past_9000", 9000.000001, 1, 1,
            {QStringLiteral("Start frequency appears out of range.")}},
        CarriedCase {"below_a_hertz_below_0", -0.0000001, 1, 1,
            {QStringLiteral("Start frequency appears out of range.")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalCheckTest, AGroupOfBandwidthZeroWarnsOnceUnderEachName)
{
    pellaro::SignalStandardEntry lte = record("LTE", 2);
    lte.Bandwidth = 0;
    pellaro::SignalTable table = tableOf({lte, record("a"), record("b")});
    // Sub-bands that share channels draw a warning of their own. 200 to 300 lies above the stop
    // channel of 124 that record() gives, which leaves only the bandwidth warnings.
    table.SS_Table[2].StartChannel = 200;
    table.SS_Table[2].StopChannel = 300;
    const QString message = QStringLiteral("Bandwidth may be out of range.");
    EXPECT_EQ(checkLines(table),
        (QStringList {line("LTE", message), line("LTE(A)", message), line("LTE(B)", message)}));
}

TEST(SignalCheckTest, ALoneStandardIsTestedOnItsOwnStepSpacingAndBandwidth)
{
    pellaro::SignalStandardEntry lone = record("Lone");
    lone.Step = 0;
    // A group before it with valid values must not hide the lone standard's step.
    pellaro::SignalTable table = tableOf({record("G", 1), record("g"), lone});
    EXPECT_EQ(
        checkLines(table), (QStringList {line("Lone", QStringLiteral("Step size may be out of range."))}));
}

TEST(SignalCheckTest, DuplicateNamesComeFromTheListLettersCounting)
{
    pellaro::SignalTable table = tableOf({record("GSM"), record("GSM"), record("gsm")});
    const QString message = QStringLiteral("Duplicate Signal Standard name.");
    // The comparison minds case, so gsm does not repeat GSM. The first of several equal names is
    // not warned of and each later one is: three times LTE gives two warnings, although no record
    // in the table bears that name.
    EXPECT_EQ(checkLines(table, {"GSM", "GSM", "gsm"}), (QStringList {line("GSM", message)}));
    EXPECT_EQ(
        checkLines(table, {"LTE", "LTE", "LTE"}), (QStringList {line("LTE", message), line("LTE", message)}));
    EXPECT_TRUE(checkLines(table).isEmpty()) << "names not yet listed are not compared";
}

TEST(SignalCheckTest, ACountBeyondTheTableBeginsWithTheTableError)
{
    pellaro::SignalTable table;
    for (pellaro::SignalStandardEntry& entry : table.SS_Table)
        entry = record("R");
    // One more than the check accepts. It cuts the count to 200 in the caller's table, and other
    // warnings may follow the error, so only the first line is compared.
    table.SS_Count = 201;
    const QStringList lines = checkLines(table);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(),
        line("Table Error",
            QStringLiteral("Number of table entries exceeds maximum limit. Table truncated.")));
    EXPECT_EQ(table.SS_Count, 200);
}
