/*
 * Checks the geometry that keeps windows on a screen: moving a rectangle into an area with or
 * without cutting it, and choosing where a stored placement reopens among the present screens. The
 * area cases run from a table against one fixed area, while the stored placements pass their own
 * lists of screens.
 */
#include "Placement.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct InsideCase
{
    const char* name;
    QRect rect;
    QRect expected;
};

void PrintTo(const InsideCase& c, std::ostream* os)
{
    *os << c.name;
}

const QRect Area(0, 0, 1280, 900);

class KeptInside : public testing::TestWithParam<InsideCase>
{
};

TEST_P(KeptInside, MovesAndCutsTheRectangleIntoTheArea)
{
    EXPECT_EQ(ui::keptInside(GetParam().rect, Area), GetParam().expected);
}

// A rectangle is moved before anything is cut: 960 + 480 = 1440 passes the right edge at 1280 by
// 160, so x becomes 800 and the width stays 480.
INSTANTIATE_TEST_SUITE_P(Rectangles, KeptInside,
    testing::Values(InsideCase {"inside stays", QRect(100, 50, 480, 400), QRect(100, 50, 480, 400)},
        InsideCase {"right edge out moves left", QRect(960, 0, 480, 400), QRect(800, 0, 480, 400)},
        InsideCase {"above and left moves in", QRect(-30, -10, 200, 100), QRect(0, 0, 200, 100)},
        InsideCase {"below moves up", QRect(10, 880, 200, 100), QRect(10, 800, 200, 100)},
        InsideCase {"larger than the area is cut", QRect(50, 50, 2000, 1000), QRect(0, 0, 1280, 900)}),
    [](const testing::TestParamInfo<InsideCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // blanks must go.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(MovedInside, KeepsTheSizeAndPutsALargerRectangleAtTheCorner)
{
    EXPECT_EQ(ui::movedInside(QRect(960, 0, 480, 400), Area), QRect(800, 0, 480, 400));
    // Unlike keptInside, the size survives here and the rectangle hangs over the right and bottom
    // edges.
    EXPECT_EQ(ui::movedInside(QRect(50, 50, 2000, 1000), Area), QRect(0, 0, 2000, 1000));
}

TEST(StoredPlacement, OnAPresentScreenStaysWhereItWas)
{
    const QList<QRect> screens {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    EXPECT_EQ(ui::placedOnScreens(QRect(1500, 100, 800, 600), screens), QRect(1500, 100, 800, 600));
    // The rectangle ends at 2000 on a screen that ends at 1280. The 80 columns still on the screen
    // are enough to leave it alone.
    EXPECT_EQ(ui::placedOnScreens(QRect(1200, 100, 800, 600), {screens.first()}), QRect(1200, 100, 800, 600));
}

TEST(StoredPlacement, LargerThanItsScreenIsFittedIntoIt)
{
    // Left at 1280 x 1024, started again on an 800 x 600 screen.
    EXPECT_EQ(ui::placedOnScreens(QRect(0, 0, 1280, 1024), {QRect(0, 0, 800, 600)}), QRect(0, 0, 800, 600));
    // The width of 900 is cut to 800, which forces x to 0. The height of 500 fits, so y only moves
    // from 200 to 100, where 100 + 500 meets the bottom edge.
    EXPECT_EQ(
        ui::placedOnScreens(QRect(300, 200, 900, 500), {QRect(0, 0, 800, 600)}), QRect(0, 100, 800, 500));
}

TEST(StoredPlacement, OffEveryScreenOpensInsideTheFirst)
{
    const QList<QRect> screens {QRect(0, 0, 800, 600)};
    // No part is on the screen, so it moves by the shortest way: x to 800 - 700 = 100 and y to 600
    // - 500 = 100.
    EXPECT_EQ(ui::placedOnScreens(QRect(2500, 300, 700, 500), screens), QRect(100, 100, 700, 500));
    EXPECT_EQ(ui::placedOnScreens(QRect(-3000, -2000, 1000, 900), screens), QRect(0, 0, 800, 600));
}

} // namespace
