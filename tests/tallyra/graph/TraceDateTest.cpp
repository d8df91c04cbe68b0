/*
 * Runs Compose_Trace_Date and Format_Trace_Date over tables of dates. Composition reads the fresh
 * flag, the reformat request and the plot order from globals besides the header's StampDate, and
 * answers in that same StampDate, in Footer_Date_Text and in Plot_Date_Order. A case therefore
 * sets all the inputs before the call and compares the three results after it.
 */
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <RequestValues.h>
#include <TraceDate.h>
#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char* name;
    bool fresh;
    // 1 asks for the date to be rewritten in the given order; 3 leaves the date as it is.
    double request;
    PlotDateOrder order;
    const char* date;
    const char* stored;
    const char* footer;
    PlotDateOrder orderAfter;
};

class TraceDate : public ::testing::TestWithParam<DateCase>
{
protected:
    // The globals outlive a test, so without this reset a flag, an order or a footer text would
    // carry over into the next case.
    void TearDown() override
    {
        Fresh_Trace_Flag = 0;
        Date_Reformat_Request = 0;
        Plot_Date_Order = PlotDateOrder::Unset;
        Footer_Date_Text.clear();
        Footer_Date_Source.clear();
    }
};

TEST_P(TraceDate, TakesItsFooterAndStoredForms)
{
    const DateCase& c = GetParam();
    Fresh_Trace_Flag = c.fresh ? 1.0 : 0.0;
    Date_Reformat_Request = c.request;
    Plot_Date_Order = c.order;
    TraceHeader own;
    own.StampDate = QString::fromLatin1(c.date);

    Compose_Trace_Date(own);

    EXPECT_EQ(own.StampDate.rightTrimmed(), QString::fromLatin1(c.stored));
    EXPECT_EQ(Footer_Date_Text, QString::fromLatin1(c.footer));
    EXPECT_EQ(Plot_Date_Order, c.orderAfter);
}

constexpr auto Unset = PlotDateOrder::Unset;
constexpr auto Month = PlotDateOrder::MonthFirst;
constexpr auto Day = PlotDateOrder::DayFirst;
constexpr auto Year = PlotDateOrder::YearFirst;

// A fresh date keeps its own field order whatever the plot order: 13/05/2004 under MonthFirst is
// stored as 13/May/2004, since 13 can be no month. 03/11/2025 fits both readings and is taken as
// month first. Request 1 reorders a stored date, but with the order Unset it only sets MonthFirst
// and keeps the date.
INSTANTIATE_TEST_SUITE_P(TraceDate, TraceDate,
    ::testing::Values(
        DateCase {"FreshMonthFirst", true, 0, Month, "03/11/2025", "Mar/11/2025", "03/11/2025", Month},
        DateCase {"FreshDayFirst", true, 0, Month, "13/05/2004", "13/May/2004", "13/05/2004", Month},
        DateCase {"FreshYearFirst", true, 0, Month, "2025/03/11", "2025/Mar/11", "2025/03/11", Month},
        DateCase {"FreshStoredForm", true, 0, Month, "Mar/11/2025", "Mar/11/2025", "03/11/2025", Month},
        DateCase {"FreshStoredDayForm", true, 0, Month, "13/May/2004", "13/May/2004", "13/05/2004", Month},
        DateCase {"FreshDashesMatchNoForm", true, 0, Month, "01-05-2004", "01-05-2004", "01-05-2004", Month},
        DateCase {"FreshNoDate", true, 0, Month, "no date", "no date", "no date", Month},
        DateCase {"FreshEmpty", true, 0, Month, "", "", "", Month},
        DateCase {"RequestedYearFirst", false, 1, Year, "Mar/11/2025", "2025/Mar/11", "2025/03/11", Year},
        DateCase {"RequestedDayFirst", false, 1, Day, "Jan/05/2004", "05/Jan/2004", "05/01/2004", Day},
        DateCase {"RequestedMonthFirst", false, 1, Month, "2025/Mar/11", "Mar/11/2025", "03/11/2025", Month},
        DateCase {"OrderClickOnly", false, 3, Year, "Mar/11/2025", "Mar/11/2025", "Mar/11/2025", Year},
        DateCase {
            "NeitherFreshNorRequested", false, 0, Day, "Mar/11/2025", "Mar/11/2025", "Mar/11/2025", Day},
        DateCase {"EmptyRedraw", false, 1, Day, "", "", "", Day},
        DateCase {"NoOrderSetYet", false, 1, Unset, "Mar/11/2025", "Mar/11/2025", "Mar/11/2025", Month}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase
{
    const char* date;
    DatePattern pattern;
    const char* formatted;
};

class TraceDateFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(TraceDateFormat, ReadsEveryStoredAndNumericForm)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format_Trace_Date(QString::fromLatin1(c.date), c.pattern), QString::fromLatin1(c.formatted));
}

// Values tell day from month where they can: 25.12.2024 must start with the day, while 1/5/2004
// reads as January 5. An impossible date such as 31/02/2025, a two-digit year or an unknown month
// name comes back unchanged.
INSTANTIATE_TEST_SUITE_P(TraceDate, TraceDateFormat,
    ::testing::Values(FormatCase {"1/5/2004", DatePattern::DayMonthYear, "05/01/2004"},
        FormatCase {"25.12.2024", DatePattern::MonthNameDayYear, "Dec/25/2024"},
        FormatCase {"2024-2-29", DatePattern::DayMonthNameYear, "29/Feb/2024"},
        FormatCase {"dec/25/2024", DatePattern::YearMonthDay, "2024/12/25"},
        FormatCase {"2024/Dec/25", DatePattern::MonthDayYear, "12/25/2024"},
        FormatCase {"31/02/2025", DatePattern::MonthDayYear, "31/02/2025"},
        FormatCase {"13/13/2025", DatePattern::MonthDayYear, "13/13/2025"},
        FormatCase {"03/11/25", DatePattern::MonthDayYear, "03/11/25"},
        FormatCase {"Foo/11/2025", DatePattern::MonthDayYear, "Foo/11/2025"}));

} // namespace
