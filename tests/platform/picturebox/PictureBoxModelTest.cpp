/*
 * Checks the state of a picture box without painting it: print position, text measures, scale,
 * font size, recorded primitives, containers and labels. Drawing calls append primitives that keep
 * the settings in force at that moment. Those drawn with auto redraw on persist, while those drawn
 * with it off are temporary and go at the next cls. The fixture's box has 400 × 300 pixels on a
 * scale of 200 × 150, so one unit is two pixels in both directions.
 */
#include "PictureBoxModel.h"

#include <gtest/gtest.h>

using picturebox::PictureBoxModel;
using picturebox::Primitive;

namespace {

struct PictureBoxModelTest : testing::Test
{
    PictureBoxModelTest()
    {
        box.setPixelSize(QSize(400, 300));
        box.setScale(0, 0, 200, 150);
    }
    PictureBoxModel box {QStringLiteral("Box")};
};

TEST_F(PictureBoxModelTest, PrintWithoutLineEndStaysOnTheLineAndWithOneGoesToTheNextLine)
{
    box.setCurrentX(10);
    box.setCurrentY(20);
    // With false the position moves right by the text's width and stays on the line. The print
    // after it ends the line, so X returns to 0 and Y moves on by the text height.
    box.print(QStringLiteral("abc"), false);
    EXPECT_DOUBLE_EQ(box.currentX(), 10 + box.textWidth(QStringLiteral("abc")));
    EXPECT_DOUBLE_EQ(box.currentY(), 20);
    box.print(QStringLiteral("de"));
    EXPECT_DOUBLE_EQ(box.currentX(), 0);
    EXPECT_DOUBLE_EQ(box.currentY(), 20 + box.textHeight(QStringLiteral("de")));

    ASSERT_EQ(box.primitives().size(), 2u);
    EXPECT_EQ(box.primitives()[1].text, QStringLiteral("de"));
    // A primitive records where its text starts, not the position after printing.
    EXPECT_EQ(box.primitives()[1].from, QPointF(10 + box.textWidth(QStringLiteral("abc")), 20));
}

TEST_F(PictureBoxModelTest, PrintingDownwardOnAnUpwardScaleLowersY)
{
    // The top is 150 and the bottom 0, so the next line down has a smaller Y.
    box.setScale(0, 150, 200, 0);
    box.setCurrentY(100);
    box.print(QStringLiteral("x"));
    EXPECT_LT(box.currentY(), 100);
}

TEST_F(PictureBoxModelTest, FontSizeReadsBackTheWholePixelSizeUsed)
{
    // At 96 pixels to 72 points, 10.3 points are 13.7 pixels, rounded to 14, which read back as
    // 10.5. The 0.1 below would round to no pixels at all and is held at 1, or 0.75 points.
    box.setFontSize(10.3);
    EXPECT_DOUBLE_EQ(box.fontSize(), 10.5);
    EXPECT_EQ(box.font().pixelSize(), 14);
    box.setFontSize(0.1);
    EXPECT_EQ(box.font().pixelSize(), 1);
    EXPECT_DOUBLE_EQ(box.fontSize(), 0.75);
}

TEST_F(PictureBoxModelTest, TextWidthInUserUnitsDoublesWhenThePixelWidthHalves)
{
    const double wide = box.textWidth(QStringLiteral("Marker"));
    // The scale stays 200 units wide while the pixels halve, so a pixel goes from half a unit to a
    // whole one. The text keeps its pixel width and so doubles in units.
    box.setPixelSize(QSize(200, 300));
    EXPECT_GT(wide, 0.0);
    EXPECT_DOUBLE_EQ(box.textWidth(QStringLiteral("Marker")), 2 * wide);
}

TEST_F(PictureBoxModelTest, ClsWithAutoRedrawOffRemovesOnlyTheTemporaryDrawing)
{
    box.setAutoRedraw(true);
    box.filledBox(10, 10, 50, 50, 255);
    box.setAutoRedraw(false);
    box.line(0, 0, 100, 100);
    // Moved off zero so that the check below shows cls resetting the position too.
    box.setCurrentX(30);
    box.cls();
    ASSERT_EQ(box.primitives().size(), 1u);
    EXPECT_EQ(box.primitives()[0].kind, Primitive::Kind::FilledBox);
    EXPECT_DOUBLE_EQ(box.currentX(), 0);

    // With auto redraw on, cls takes the persistent drawing as well.
    box.setAutoRedraw(true);
    box.cls();
    EXPECT_TRUE(box.primitives().empty());
}

TEST_F(PictureBoxModelTest, ATemporaryLayerDrawnOverAndOverLeavesThePersistentDrawingAsItWas)
{
    box.setAutoRedraw(true);
    box.print(QStringLiteral("first"));
    box.setScale(0, 0, 100, 100);
    box.setFontBold(true);
    box.print(QStringLiteral("second"));
    // This is a copy, so the rounds below cannot change what they are compared with.
    const std::vector<Primitive> persistent = box.primitives();

    box.setAutoRedraw(false);
    for (int move = 0; move < 50; ++move) {
        // Each round sets a scale of its own. A persistent primitive that looked up the box's
        // current scale would end at 59 × 10, the last round's, instead of the 100 × 100 it was
        // drawn with.
        box.setScale(0, 0, 10 + move, 10);
        box.print(QStringLiteral("readout %1").arg(move));
        box.line(0, 0, move, move);
        box.cls();
    }
    const auto& kept = box.primitives();
    ASSERT_EQ(kept.size(), 2u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].text, persistent[i].text) << i;
        EXPECT_EQ(kept[i].font, persistent[i].font) << i;
        EXPECT_EQ(kept[i].scale, persistent[i].scale) << i;
        EXPECT_EQ(kept[i].from, persistent[i].from) << i;
    }
    EXPECT_EQ(kept[1].scale, QRectF(0, 0, 100, 100));
    EXPECT_TRUE(kept[1].font.bold());
}

TEST_F(PictureBoxModelTest, PrimitivesRecordTheSettingsTheyWereDrawnWith)
{
    box.setForeColor(0x00FF00);
    box.setDrawStyle(picturebox::DrawStyle::Dash);
    box.setDrawWidth(2);
    box.line(1, 2, 3, 4);
    box.setFillStyle(picturebox::FillStyle::Solid);
    box.setFillColor(0x0000FF);
    // The circle is filled because the fill style was set before it. The line above passes no
    // colour and takes the fore colour, while the box below brings its own.
    box.circle(20, 30, 5, 0);
    box.box(5, 6, 7, 8, 0xFF0000);

    const auto& drawn = box.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, 0x00FF00);
    EXPECT_EQ(drawn[0].drawStyle, picturebox::DrawStyle::Dash);
    EXPECT_EQ(drawn[0].drawWidth, 2);
    EXPECT_EQ(drawn[1].kind, Primitive::Kind::Circle);
    EXPECT_TRUE(drawn[1].filled);
    EXPECT_EQ(drawn[1].fillColor, 0x0000FF);
    EXPECT_DOUBLE_EQ(drawn[1].radius, 5);
    EXPECT_EQ(drawn[2].color, 0xFF0000);
    EXPECT_TRUE(drawn[2].filled);
    // Drawing a box leaves the current position at its second corner.
    EXPECT_DOUBLE_EQ(box.currentX(), 7);
    EXPECT_DOUBLE_EQ(box.currentY(), 8);
}

TEST(PictureBoxPlace, AChildTakesItsPixelsFromItsPlaceInTheContainersScale)
{
    PictureBoxModel container;
    container.setPixelSize(QSize(915, 484));
    container.setScale(0, 0, 915, 484);
    PictureBoxModel child;
    child.setContainer(&container);
    child.move(2, 2, 550, 480);
    EXPECT_EQ(child.pixelRectInContainer(), QRect(2, 2, 550, 480));

    // The container's scale stays at 915 × 484 units, so each unit now covers two pixels. The
    // child's rectangle doubles without another move.
    container.setPixelSize(QSize(1830, 968));
    EXPECT_EQ(child.pixelRectInContainer(), QRect(4, 4, 1100, 960));
    child.setScale(0, 0, 550, 480);
    // The child is now 1100 × 960 pixels on a scale of 550 × 480, so a pixel is half a unit.
    EXPECT_EQ(child.toUser(QPointF(550, 480)), QPointF(275, 240));
}

TEST(PictureBoxPlace, AZeroSizedBoxMeasuresNothingAndDividesByNothing)
{
    PictureBoxModel box;
    // No pixel size was set, so converting pixels to units would divide by zero; the results must
    // be 0 instead.
    box.setScale(0, 0, 100, 100);
    EXPECT_EQ(box.textWidth(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(box.toUser(QPointF(5, 5)), QPointF(0, 0));
}

TEST(PictureBoxLabelTest, AnAutoSizedLabelTakesTheSizeOfItsCaption)
{
    PictureBoxModel box;
    box.setPixelSize(QSize(200, 100));
    box.setScale(0, 0, 100, 50);
    picturebox::PictureBoxLabel& label = box.addLabel(QStringLiteral("Coords"));
    label.setAutoSize(true);
    label.move(10, 10, 1, 1);
    // The caption replaces the width of 1 given to move. The new width is measured in the label's
    // own font and the box's units, and the left edge stays.
    label.setCaption(QStringLiteral("1.000, 2.000"));
    EXPECT_DOUBLE_EQ(label.place().width(), box.textWidth(QStringLiteral("1.000, 2.000"), label.font()));
    EXPECT_DOUBLE_EQ(label.place().left(), 10);
}

} // namespace
