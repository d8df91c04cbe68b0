/*
 * Checks how the chart model stores properties by number and index, converts what it is given and
 * refuses what does not fit. put tells by its result whether a value was taken, and get reads back
 * what the model holds or, for grid spacings, what is in use. Each test builds its own model, so
 * none depends on another. Within a test the order matters, because counts, manual modes and
 * earlier puts decide what later reads give.
 */
#include "ChartModel.h"

#include "ChartProperties.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace chart;

namespace {

TEST(ChartModel, PointsAreHeldInSinglePrecisionUnlessGivenAsDouble)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(SubsetCount, 2));
    ASSERT_TRUE(model.put(PointsPerSubset, 3));
    // Near 2400 a float moves in steps of about 0.00024, so the last digits are lost in single
    // precision and the rounded and exact values differ.
    const double precise = 2400.123456789;
    ASSERT_TRUE(model.put(YValue, 1, 2, precise));
    ASSERT_TRUE(model.put(XValue, 1, 2, precise));
    EXPECT_EQ(model.get(YValue, 1, 2).toFloat(), static_cast<float>(precise));
    // The double property reads the same point, so after a single precision put it gives the
    // rounded float widened to double, not the number passed in.
    EXPECT_EQ(model.get(XValueDouble, 1, 2).toDouble(), static_cast<double>(static_cast<float>(precise)));

    // A put as double replaces the rounded value with the exact one. Reading it through XValue
    // then rounds only the result, as xAt shows by still giving the full number.
    ASSERT_TRUE(model.put(XValueDouble, 1, 2, precise));
    EXPECT_EQ(model.get(XValueDouble, 1, 2).toDouble(), precise);
    EXPECT_EQ(model.get(XValue, 1, 2).toFloat(), static_cast<float>(precise));
    EXPECT_EQ(model.xAt(1, 2), precise);
}

struct NumberTextCase
{
    int property;
    int index;
};

class ChartModelNumberText : public ::testing::TestWithParam<NumberTextCase>
{
};

TEST_P(ChartModelNumberText, TextIsReadWithAPointOrRefused)
{
    chart::ChartModel model;
    const auto [property, index] = GetParam();
    // With manual scale and grid switched on, the spacings read back as given instead of as
    // automatic steps. The limits 0 and 100 leave 12.5 usable as either a new minimum or a new
    // maximum.
    model.put(XScaleMode, 3);
    model.put(XGridManual, true);
    model.put(XAxisMinimum, 0.0);
    model.put(XAxisMaximum, 100.0);
    ASSERT_TRUE(model.put(property, index, QStringLiteral(" 12.5 ")));
    EXPECT_DOUBLE_EQ(model.get(property, index).toDouble(), 12.5);
    // The text must be a number from end to end: a decimal comma, a trailing letter and an empty
    // text are refused, though the blanks around " 12.5 " were accepted. After each refusal the
    // earlier 12.5 must still be there.
    for (const QString& bad :
        {QStringLiteral("12,5"), QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("1.5x")}) {
        EXPECT_FALSE(model.put(property, index, bad)) << bad.toStdString();
        EXPECT_DOUBLE_EQ(model.get(property, index).toDouble(), 12.5) << bad.toStdString();
    }
}

// The last case writes entry 7 of an array whose lower entries were never set.
INSTANTIATE_TEST_SUITE_P(, ChartModelNumberText,
    ::testing::Values(NumberTextCase {XAxisMinimum, 0}, NumberTextCase {XAxisMaximum, 0},
        NumberTextCase {XGridMinorSpacing, 0}, NumberTextCase {XGridMajorSpacing, 0},
        NumberTextCase {HorzLineAnnotation, 0}, NumberTextCase {HorzLineAnnotation, 7}));

// Arguments of one putAt call that must fail. i is the subset or array index and j the point,
// which stays 0 where a property has none.
struct RefusedPut
{
    const char* what;
    int property;
    int i;
    int j;
    QVariant value;
};

TEST(ChartModel, RefusedPutsLeaveTheChartAsItWas)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(SubsetCount, 10));
    ASSERT_TRUE(model.put(PointsPerSubset, 550));
    ASSERT_TRUE(model.put(ShowHorzLineAnnotations, true));
    ASSERT_TRUE(model.put(SubsetColor, 3, 0xFF00FF));
    // Indexes count from 0, so subset 10 and point 550 are the first ones past the counts set
    // above. For a line array, index -1 is accepted only together with a zero, which clears it, so
    // -1 with 5.0 is refused.
    const RefusedPut refused[] = {
        {"unknown property", 4242, 0, 0, 1},
        {"engine handle", EngineHandle, 0, 0, 5},
        {"mouse pixel", LastMousePixel, 0, 0, 5},
        {"subset past the count", YValue, 10, 0, 1.0},
        {"point past the count", YValue, 0, 550, 1.0},
        {"negative point", XValue, 0, -1, 1.0},
        {"point as text", YValue, 0, 0, QStringLiteral("high")},
        {"index past the arrays", HorzLineAnnotation, 4096, 0, 1.0},
        {"index -1 with a value", HorzLineAnnotation, -1, 0, 5.0},
        {"index -1 of another array", SubsetColor, -1, 0, 0},
        {"flag as text", ShowHorzLineAnnotations, 0, 0, QStringLiteral("perhaps")},
        {"colour beyond 32 bits", SubsetColor, 3, 0, 1e12},
        {"zero subsets", SubsetCount, 0, 0, 0},
        {"point count as text", PointsPerSubset, 0, 0, QStringLiteral("many")},
        {"value without a number", ManualMaxY, 0, 0, QVariant::fromValue(QPoint(1, 2))},
    };
    int changes = 0;
    // The listener is attached after the setup puts, so the count stays at 0 unless a refused put
    // reports a change.
    model.setChangeListener([&] { ++changes; });
    for (const RefusedPut& put : refused)
        EXPECT_FALSE(model.putAt(put.property, put.i, put.j, put.value)) << put.what;
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model.subsetCount(), 10);
    EXPECT_EQ(model.pointCount(), 550);
    EXPECT_TRUE(model.flag(ShowHorzLineAnnotations));
    EXPECT_EQ(model.get(SubsetColor, 3).toInt(), 0xFF00FF);
    // The puts at index 4096 and -1 must not have left an entry behind.
    EXPECT_TRUE(model.entries(HorzLineAnnotation).isEmpty());
}

TEST(ChartModel, IndexMinusOneClearsOneKindOfLineOnly)
{
    chart::ChartModel model;
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(model.put(HorzLineAnnotation, index, -10.0 * index));
        ASSERT_TRUE(model.put(HorzLineAnnotationText, index, QStringLiteral("h")));
        ASSERT_TRUE(model.put(HorzLineAnnotationColor, index, 255));
        ASSERT_TRUE(model.put(VertLineAnnotation, index, 100.0 * index));
        ASSERT_TRUE(model.put(VertLineAnnotationText, index, QStringLiteral("M")));
    }
    // A zero at index -1 empties the line array together with its texts and colours. The vertical
    // lines were given the same indexes, so their three entries show that only one kind is
    // cleared.
    ASSERT_TRUE(model.put(HorzLineAnnotation, -1, 0));
    for (const int property : {HorzLineAnnotation, HorzLineAnnotationText, HorzLineAnnotationColor})
        EXPECT_TRUE(model.entries(property).isEmpty()) << property;
    EXPECT_EQ(model.entries(VertLineAnnotation).size(), 3);

    // The text "0" counts as the number zero here and clears the vertical lines just the same.
    ASSERT_TRUE(model.put(VertLineAnnotation, -1, QStringLiteral("0")));
    EXPECT_TRUE(model.entries(VertLineAnnotation).isEmpty());
    EXPECT_TRUE(model.entries(VertLineAnnotationText).isEmpty());
}

TEST(ChartModel, FullViewActionLeavesTheZoomOtherActionsKeepIt)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(ZoomMinX, 10.0));
    ASSERT_TRUE(model.put(ZoomMaxX, 20.0));
    ASSERT_TRUE(model.put(Zoomed, true));
    // The zoom must outlast each of these actions in turn, so the model is not reset between them.
    for (const int action : {ActionReinitialise, ActionRebuild, ActionRedrawAnnotations}) {
        ASSERT_TRUE(model.put(PEactions, action));
        EXPECT_TRUE(model.get(Zoomed).toBool()) << action;
    }
    // Only now does the zoom end. The property afterwards reads back as the last action put.
    ASSERT_TRUE(model.put(PEactions, ActionFullView));
    EXPECT_FALSE(model.get(Zoomed).toBool());
    EXPECT_EQ(model.get(PEactions).toInt(), ActionFullView);
}

TEST(ChartModel, GridSpacingReadsBackAsTheSpacingInUse)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(YScaleMode, 3));
    ASSERT_TRUE(model.put(ManualMinY, -50.0));
    ASSERT_TRUE(model.put(ManualMaxY, 0.0));
    // Automatic until given: 50 dB in steps of 5, minor steps of 1.
    EXPECT_DOUBLE_EQ(model.get(YGridMajorSpacing).toDouble(), 5.0);
    // No spacing has been put yet, so both values come from the limits -50 and 0.
    EXPECT_DOUBLE_EQ(model.get(YGridMinorSpacing).toDouble(), 1.0);

    ASSERT_TRUE(model.put(YGridManual, true));
    ASSERT_TRUE(model.put(YGridMajorSpacing, 10.0));
    ASSERT_TRUE(model.put(YGridMinorSpacing, 2.0));
    EXPECT_DOUBLE_EQ(model.get(YGridMinorSpacing).toDouble(), 2.0);
    // Reads the spacing in use and puts back a multiple of it: 5 times 2 gives 10, as wide as the
    // major step, and that is still accepted.
    ASSERT_TRUE(model.put(YGridMinorSpacing, 5.0 * model.get(YGridMinorSpacing).toDouble()));
    EXPECT_DOUBLE_EQ(model.get(YGridMinorSpacing).toDouble(), 10.0);

    // A spacing too fine to draw is not the one in use.
    ASSERT_TRUE(model.put(YGridMinorSpacing, 1e-9));
    // The put itself succeeds, but the value read is 2, a fifth of the major step of 10, just as
    // the automatic 1 is a fifth of 5. It is not the 10 that was in use before.
    EXPECT_DOUBLE_EQ(model.get(YGridMinorSpacing).toDouble(), 2.0);

    // Leaving manual mode brings the automatic 5 back, although a major step of 10 was put
    // earlier.
    ASSERT_TRUE(model.put(YGridManual, false));
    EXPECT_DOUBLE_EQ(model.get(YGridMajorSpacing).toDouble(), 5.0);
}

TEST(ChartModel, DataSurvivesTheSameCountsAndIsEmptiedByNewOnes)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(SubsetCount, 10));
    ASSERT_TRUE(model.put(PointsPerSubset, 550));
    // The last point of the last subset: with 10 subsets of 550 points the highest indexes are 9
    // and 549.
    ASSERT_TRUE(model.put(XValue, 9, 549, 3.0));
    ASSERT_TRUE(model.put(YValue, 9, 549, -4.0));
    // Putting the count it already has must not empty the data.
    ASSERT_TRUE(model.put(SubsetCount, 10));
    EXPECT_EQ(model.get(YValue, 9, 549).toFloat(), -4.0f);

    // A different count empties everything. Point 549 is now past the end and reads as an invalid
    // value, while point 99, the new last one, exists and holds the empty point value.
    ASSERT_TRUE(model.put(PointsPerSubset, 100));
    EXPECT_FALSE(model.get(YValue, 9, 549).isValid());
    EXPECT_TRUE(model.isEmptyPoint(model.xAt(9, 99), model.yAt(9, 99)));
    EXPECT_EQ(model.get(YValue, 9, 99).toFloat(), static_cast<float>(DefaultEmptyPointValue));
}

TEST(ChartModel, EmptyPointValuesMarkPointsThatAreNotDrawn)
{
    chart::ChartModel model;
    // One empty coordinate, x or y, is enough to leave the whole point out, and so is a value that
    // is not a number. The match is narrow: -99998 is an ordinary value.
    EXPECT_TRUE(model.isEmptyPoint(1.0, -99999.0));
    EXPECT_TRUE(model.isEmptyPoint(-99999.0, 1.0));
    EXPECT_TRUE(model.isEmptyPoint(std::nan(""), 1.0));
    EXPECT_FALSE(model.isEmptyPoint(1.0, -99998.0));
    ASSERT_TRUE(model.put(EmptyPointValue, -1.5));
    EXPECT_TRUE(model.isEmptyPoint(1.0, -1.5));
    EXPECT_TRUE(model.isEmptyPoint(1.0, -99999.0)); // the second value still holds
}

TEST(ChartModel, LegendArraysAreEmptiedThroughTheEngine)
{
    chart::ChartModel model;
    ASSERT_TRUE(model.put(LegendAnnotationText, 0, QStringLiteral("M1 -10 dB")));
    ASSERT_TRUE(model.put(LegendAnnotationType, 0, 38));
    ASSERT_TRUE(model.put(LegendAnnotationColor, 0, 0xFF0000));
    // The arrays are named by their own constants here, not by the property numbers used with put.
    for (const int array : {LegendTextArray, LegendTypeArray, LegendColorArray})
        EXPECT_TRUE(model.clearArray(array)) << array;
    EXPECT_TRUE(model.entries(LegendAnnotationText).isEmpty());
    EXPECT_TRUE(model.entries(LegendAnnotationType).isEmpty());
    EXPECT_TRUE(model.entries(LegendAnnotationColor).isEmpty());
    // A property number is not an array that can be cleared this way, so the call reports false.
    EXPECT_FALSE(model.clearArray(HorzLineAnnotation));
}

TEST(ChartModel, ValuesComeBackInTheKindOfTheProperty)
{
    chart::ChartModel model;
    // The property decides the kind, not the value put: a number given to a title becomes the text
    // "12.5", and the text "3" given to ZoomStyle becomes an integer.
    ASSERT_TRUE(model.put(MainTitle, 12.5));
    EXPECT_EQ(model.get(MainTitle).toString(), QStringLiteral("12.5"));
    ASSERT_TRUE(model.put(ZoomStyle, QStringLiteral("3")));
    EXPECT_EQ(model.get(ZoomStyle).typeId(), QMetaType::Int);
    // A flag takes any of the usual forms of true; -1 comes back as true and not as the number.
    ASSERT_TRUE(model.put(ShowVertLineAnnotations, -1));
    EXPECT_EQ(model.get(ShowVertLineAnnotations), QVariant(true));
    ASSERT_TRUE(model.put(FixedStyle216, 0.8));
    EXPECT_DOUBLE_EQ(model.get(FixedStyle216).toDouble(), 0.8);
    // In contrast to the flag, this property keeps -1 as a number, at index 1.
    ASSERT_TRUE(model.put(FixedStyle180, 1, -1));
    EXPECT_EQ(model.get(FixedStyle180, 1).toInt(), -1);
    // Tag is a text property, so digits put as text stay text.
    ASSERT_TRUE(model.put(Tag, QStringLiteral("4")));
    EXPECT_EQ(model.get(Tag).toString(), QStringLiteral("4"));
}

} // namespace
