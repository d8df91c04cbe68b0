/*
 * Pins the time line of an RSSI trace twice: first as text straight from Rssi_Time_Line, then as
 * the entry it takes in a composed window's chart.
 */
#include "CompositionFixture.h"

#include <ChartProperties.h>
#include <CompositionEnd.h>

using namespace chart;

namespace {

struct TimeLineCase
{
    qint32 setting;
    const char* line;
};

class RssiTimeLine : public ::testing::TestWithParam<TimeLineCase>
{
};

TEST_P(RssiTimeLine, ShowsFourHundredAndOneTimesTheSetting)
{
    EXPECT_EQ(Rssi_Time_Line(GetParam().setting), QString::fromLatin1(GetParam().line));
}

// The span is 401 times the setting in milliseconds: 75 gives 30075 ms, so 30 s and 75 ms. The
// last case gives 2406000000 ms, more than a signed 32-bit integer holds, so the product needs a
// wider type.
INSTANTIATE_TEST_SUITE_P(RssiTimeLine, RssiTimeLine,
    ::testing::Values(TimeLineCase {75, "-0m,30s,75ms|Time|0 ms"},
        TimeLineCase {150, "-1m,0s,150ms|Time|0 ms"}, TimeLineCase {41000, "-274m,1s,0ms|Time|0 ms"},
        TimeLineCase {2, "-0m,0s,802ms|Time|0 ms"}, TimeLineCase {0, "-0m,0s,0ms|Time|0 ms"},
        TimeLineCase {6000000, "-40100m,0s,0ms|Time|0 ms"}));

class RssiTimeLineWindow : public CompositionTest
{
};

TEST_F(RssiTimeLineWindow, TheLineLandsOneEntryAfterTheRunningIndex)
{
    putTrace(0, 59, 19, 900, 900, ramp(-90, -40, 401)).RssiSetting = 75;
    const ChartModel& chart = chartOf(openTraces(1));

    const auto& lines = chart.entries(SettingLine);
    ASSERT_FALSE(lines.isEmpty());
    const int last = lines.lastKey();
    EXPECT_EQ(lines.last().toString(), QStringLiteral("-0m,30s,75ms|Time|0 ms"));
    ASSERT_GE(last, 1);
    // value() also gives an empty string for a key without an entry, so a gap and a blank entry
    // both pass.
    EXPECT_EQ(lines.value(last - 1).toString(), QString());
}

TEST_F(RssiTimeLineWindow, OtherTracesGetNoTimeLine)
{
    putTrace(0, 9, 19, 900, 1000, ramp(-90, -40, 401)).RssiSetting = 75;
    const ChartModel& chart = chartOf(openTraces(1));

    for (const QVariant& line : chart.entries(SettingLine))
        EXPECT_FALSE(line.toString().contains(QStringLiteral("|Time|"))) << line.toString().toStdString();
}

} // namespace
