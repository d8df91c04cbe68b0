/*
 * Checks the legend drawn as horizontal line annotations on a window with several traces. With 2
 * to 4 traces each takes one row and the last is in row 9, so the first is in row 10 minus the
 * count; 1 or 5 traces get no legend. Most tests read text and colour back from the window's
 * chart, while the last swaps in a recording chart to see the order of writes.
 */
#include "CompositionFixture.h"

#include <ChartProperties.h>
#include <map>

using namespace chart;

namespace {

class OverlayLegend : public CompositionTest
{
protected:
    // A return-loss window of the named traces.
    const ChartModel& openNamed(const std::vector<QString>& names)
    {
        // putTrace gives access to the header of the slot, so the name is in place before
        // openTraces runs.
        for (std::size_t slot = 0; slot < names.size(); ++slot)
            putTrace(static_cast<int>(slot), 0, 19, 800, 1000, ramp(-30, -5, 11)).SubTitle = names[slot];
        return chartOf(openTraces(static_cast<int>(names.size())));
    }

    static QString rowText(const ChartModel& chart, int row)
    {
        return chart.entries(HorzLineAnnotationText).value(row).toString();
    }
    static int rowColor(const ChartModel& chart, int row)
    {
        return chart.entries(HorzLineAnnotationColor).value(row).toInt();
    }
};

TEST_F(OverlayLegend, TwoTracesTakeRowsEightAndNineInTheirColours)
{
    const ChartModel& chart = openNamed({QStringLiteral("Antenna 1"), QStringLiteral("Cable")});

    const QString padding(14, QLatin1Char(' '));
    EXPECT_EQ(rowText(chart, 8), QStringLiteral("|LAntenna 1") + padding);
    EXPECT_EQ(rowText(chart, 9), QStringLiteral("|LCable") + padding);
    EXPECT_EQ(rowColor(chart, 8), 0x008000);
    EXPECT_EQ(rowColor(chart, 9), 0xFF0000);
    EXPECT_EQ(rowText(chart, 7), QString());
}

TEST_F(OverlayLegend, FourTracesTakeRowsSixToNine)
{
    const ChartModel& chart
        = openNamed({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});

    const QString padding(14, QLatin1Char(' '));
    const std::vector<std::pair<QString, int>> rows = {{QStringLiteral("A"), 0x008000},
        {QStringLiteral("B"), 0xFF0000}, {QStringLiteral("C"), 0x0000FF}, {QStringLiteral("D"), 0xFF00FF}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rowText(chart, 6 + r), QStringLiteral("|L") + rows[r].first + padding) << r;
        EXPECT_EQ(rowColor(chart, 6 + r), rows[r].second) << r;
    }
}

TEST_F(OverlayLegend, ALongNameIsCutToTenCharacters)
{
    const ChartModel& chart
        = openNamed({QStringLiteral("Feeder cable 12"), QStringLiteral("Jumper   "), QStringLiteral("X")});

    // The first ten characters of the long name are Feeder cab. The trailing blanks of Jumper are
    // dropped, and the 14 spaces follow whatever the name's length.
    const QString padding(14, QLatin1Char(' '));
    EXPECT_EQ(rowText(chart, 7), QStringLiteral("|LFeeder cab") + padding);
    EXPECT_EQ(rowText(chart, 8), QStringLiteral("|LJumper") + padding);
}

TEST_F(OverlayLegend, OneOrFiveTracesGetNoLegend)
{
    for (const int traces : {1, 5}) {
        std::vector<QString> names(static_cast<std::size_t>(traces), QStringLiteral("Trace"));
        const ChartModel& chart = openNamed(names);
        for (int row = 1; row <= 20; ++row)
            EXPECT_FALSE(rowText(chart, row).startsWith(QStringLiteral("|LTrace"))) << traces << " " << row;
    }
}

TEST_F(OverlayLegend, TheRowsLieOnTheYRangeTheChartHeldBefore)
{
    putTrace(0, 0, 19, 800, 1000, ramp(-30, -5, 11)).SubTitle = QStringLiteral("A");
    putTrace(1, 0, 19, 800, 1000, ramp(-30, -5, 11)).SubTitle = QStringLiteral("B");
    frmNewPEGraph* window = openTraces(2);
    RecordingChart recording;
    recording.put(ManualMaxY, 0);
    recording.put(ManualMinY, -100);
    window->Use_Composition_Chart(&recording);
    // Puts made while setting up the chart are dropped, so the log holds those of the redraw.
    recording.log.clear();

    window->Display_Graph_Now(0);

    std::map<int, double> firstPositions;
    for (const RecordingChart::Put& put : recording.log) {
        // Just the first position of a row counts, as a later put in the same redraw may move it.
        if (put.property == HorzLineAnnotation && !firstPositions.count(put.i))
            firstPositions[put.i] = put.value.toDouble();
    }
    // The range 0 to -100 gives a step of 10 per row, counted from row 1 at the top: row 2 lies at
    // -10 and row 20 at -190, below the minimum.
    EXPECT_DOUBLE_EQ(firstPositions[2], -10);
    EXPECT_DOUBLE_EQ(firstPositions[20], -190);
}

} // namespace
