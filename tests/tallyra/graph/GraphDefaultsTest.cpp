/*
 * Runs Set_Graph_Defaults against a chart model that records the puts it accepts, then compares
 * the record with a hand-written list, so both the values and their order are pinned. The
 * parameterised suite makes a full run for mouse functions 1, 2 and 0, of which 1 selects the zoom
 * variant. The last test refuses one property and checks that the run stops there and reports
 * false.
 */
#include <ChartModel.h>
#include <ChartProperties.h>
#include <GraphDefaults.h>
#include <gtest/gtest.h>
#include <set>

using namespace chart;

namespace {

struct Put
{
    int property;
    int index;
    QVariant value;

    bool operator==(const Put& other) const
    {
        // Values compare as doubles whatever type the QVariant holds, so an int 0 matches a 0.0.
        return property == other.property && index == other.index
            && value.toDouble() == other.value.toDouble();
    }
};

void PrintTo(const Put& put, std::ostream* out)
{
    *out << put.property << "[" << put.index << "] := " << put.value.toString().toStdString();
}

// A chart that logs every put it takes and refuses the chosen properties.
class LoggingChart : public ChartModel
{
public:
    std::vector<Put> log;
    std::set<int> refused;

    bool putAt(int property, int i, int j, const QVariant& value) override
    {
        // A refused put returns before it is logged or stored, so the log holds just what was
        // handed on to ChartModel.
        if (refused.count(property))
            return false;
        log.push_back({property, i, value});
        return ChartModel::putAt(property, i, j, value);
    }
};

std::vector<Put> expectedPuts(bool zoom)
{
    // Zoom alters two entries: FixedStyle173 becomes -1 and ZoomStyle 3, both otherwise 0.
    std::vector<Put> puts {{FixedStyle173, 0, zoom ? -1 : 0}, {FixedStyle172, 0, 0},
        {ZoomStyle, 0, zoom ? 3 : 0}, {FixedStyle184, 0, 0}, {FixedStyle223, 0, 0}, {FixedStyle13, 0, 3},
        {FixedStyle256, 0, 0}, {FixedStyle40, 0, 1}, {XAxisStyle, 0, 0}, {FixedStyle41, 0, 1},
        {YAxisStyle, 0, 0}, {FixedStyle178, 0, 60}, {FixedStyle216, 0, 0.8}, {FixedStyle14, 0, 0},
        {FixedStyle74, 0, 0}, {FixedStyle17, 0, 0}, {FixedStyle8, 0, 0xFFFFFF}, {EmptyPointValue, 0, -99999},
        {SecondEmptyPointValue, 0, -99999}, {SubsetCount, 0, 10}, {PointsPerSubset, 0, 550}};
    const int colours[] = {
        0x008000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x000000, 0xFFFF00, 0x0040C0, 0x404080, 0x404000, 0x400040};
    for (int subset = 0; subset < 10; ++subset)
        puts.push_back({SubsetColor, subset, colours[subset]});
    puts.insert(puts.end(), {{FixedStyle3, 0, -1}, {ShowAnnotations, 0, -1}, {DisplaySwitch, 0, -1}});
    return puts;
}

// A put of True logs as the platform's -1.
std::vector<Put> normalised(std::vector<Put> puts)
{
    // QVariant reads true as 1.0, which would not equal the -1 of the expected list.
    for (Put& put : puts) {
        if (put.value.typeId() == QMetaType::Bool)
            put.value = put.value.toBool() ? -1 : 0;
    }
    return puts;
}

} // namespace

class GraphDefaults : public ::testing::TestWithParam<qint16>
{
};

TEST_P(GraphDefaults, PutsTheBaseStyleInItsOrder)
{
    const qint16 mouseFunction = GetParam();
    LoggingChart chart;
    EXPECT_TRUE(Set_Graph_Defaults(chart, mouseFunction));
    EXPECT_EQ(normalised(chart.log), expectedPuts(mouseFunction == 1));
    EXPECT_EQ(chart.subsetCount(), 10);
    EXPECT_EQ(chart.pointCount(), 550);
    EXPECT_EQ(chart.integer(ZoomStyle), mouseFunction == 1 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(, GraphDefaults, ::testing::Values(qint16 {1}, qint16 {2}, qint16 {0}));

TEST(GraphDefaultsRefused, ARefusedPutLeavesEveryLaterPropertyUnset)
{
    LoggingChart chart;
    // The 7 differs from the default of 1, so finding it afterwards proves the put was not
    // reached.
    chart.put(FixedStyle40, 7);
    chart.log.clear();
    chart.refused = {FixedStyle256};
    EXPECT_FALSE(Set_Graph_Defaults(chart, 1));
    ASSERT_FALSE(chart.log.empty());
    // FixedStyle13 stands directly before the refused FixedStyle256 in the expected order.
    EXPECT_EQ(chart.log.back().property, FixedStyle13);
    EXPECT_EQ(chart.integer(FixedStyle40), 7);
    EXPECT_EQ(chart.subsetCount(), 1);
    EXPECT_FALSE(chart.hasEntry(SubsetColor, 0));
}
