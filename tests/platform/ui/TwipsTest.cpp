/*
 * Checks the conversions between twips and pixels, which stand at 15 twips to the pixel.
 */
#include "Twips.h"

#include <gtest/gtest.h>

namespace {

struct TwipsCase
{
    double twips;
    int pixels;
};

void PrintTo(const TwipsCase& c, std::ostream* os)
{
    *os << c.twips << " twips";
}

class UiServiceTwips : public testing::TestWithParam<TwipsCase>
{
};

TEST_P(UiServiceTwips, ConvertToTheNearestPixel)
{
    EXPECT_EQ(ui::twipsToPixels(GetParam().twips), GetParam().pixels);
}

// 4740 / 15 = 316. Half a pixel rounds away from zero, so 7.5 gives 1 and -7.5 gives -1, while 7
// gives 0.
INSTANTIATE_TEST_SUITE_P(Values, UiServiceTwips,
    testing::Values(TwipsCase {0, 0}, TwipsCase {15, 1}, TwipsCase {7, 0}, TwipsCase {7.5, 1},
        TwipsCase {-7.5, -1}, TwipsCase {4740, 316}, TwipsCase {1440, 96}));

TEST(UiServicePixelsToTwips, ConvertExactly)
{
    EXPECT_EQ(ui::pixelsToTwips(316), 4740.0);
    EXPECT_EQ(ui::pixelsToTwips(-2), -30.0);
}

} // namespace
