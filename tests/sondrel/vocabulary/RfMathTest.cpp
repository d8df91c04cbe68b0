/*
 * Compares DecodeMod's decibel, watt, chart-scale and bit-reversal helpers with values worked out
 * by hand. Each test starts with the C locale as default, because the power texts take their
 * decimal separator from it. Results come back as return values, through a reference argument or
 * in the shared Watt_Value and Watt_Unit, which the next call overwrites.
 */
#include "RfMath.h"

#include "TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class RfMath : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Without this the German default set by a test below would reach tests that run later.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(RfMath, ReflectionConversions)
{
    EXPECT_NEAR(DecodeMod::TwentyLog10Floor60(0.1), -20, 1e-9);
    EXPECT_EQ(DecodeMod::TwentyLog10Floor60(0), -60);
    // The formula gives -80 here, so the result shows the floor at work.
    EXPECT_EQ(DecodeMod::TwentyLog10Floor60(0.0001), -60);
    EXPECT_NEAR(DecodeMod::TwentyLog10Floor60(-1), 0, 1e-12);
    // Zero gives 0 here, not the -60 that TwentyLog10Floor60 returns for it.
    EXPECT_EQ(DecodeMod::TenLog10Floor60(0), 0);
    EXPECT_NEAR(DecodeMod::TenLog10Floor60(0.5), -3.0103, 1e-4);
    EXPECT_EQ(DecodeMod::TenLog10Floor60(1E-7), -60);
    // The sign is ignored: (1 + 0.5) / (1 - 0.5) = 3. For 0.98 the ratio would be 1.98 / 0.02 =
    // 99, but the result stops at 65.
    EXPECT_EQ(DecodeMod::RhoToVSWR(-0.5), 3);
    EXPECT_EQ(DecodeMod::RhoToVSWR(0.98), 65);
    EXPECT_EQ(DecodeMod::MagToDbClamped(0), -120);
    EXPECT_EQ(DecodeMod::MagToDbClamped(1E10), 100);
    EXPECT_FALSE(DecodeMod::Log10OrZero(-1));
}

TEST_F(RfMath, PowersInWatts)
{
    QString unit;
    EXPECT_NEAR(DecodeMod::DbmToWatts(13, unit), 19.95, 0.005);
    EXPECT_EQ(unit, u"mW");
    EXPECT_NEAR(DecodeMod::DbmToWatts(-95, unit), 0.3162, 0.0001);
    EXPECT_EQ(unit, u"pW");
    EXPECT_EQ(DecodeMod::FormatPower(20, 1), u"100.0 mW");
    EXPECT_EQ(DecodeMod::FormatPower(13, 1), u"19.95 mW");
    EXPECT_EQ(DecodeMod::FormatPower(-95, 1), u"0.316 pW");
    // With 0 as second argument the level itself is shown, without a unit.
    EXPECT_EQ(DecodeMod::FormatPower(-3.5, 0), u"-3.50");
    // Larger units start earlier than in FormatPower: 20 dBm reads 0.100 W here and 100.0 mW
    // there.
    const std::pair<float, const char*> texts[] = {{-100, "0.10 pW"}, {-65, "316.2 pW"}, {-60, "1.00 nW"},
        {-50, "0.01 uW"}, {-20, "0.010 mW"}, {10, "0.010 W"}, {20, "0.100 W"}};
    for (const auto& [level, text] : texts)
        EXPECT_EQ(DecodeMod::DbmToWattText(level), QString::fromLatin1(text)) << level;
}

TEST_F(RfMath, PowerTextsFollowTheUsersSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(DecodeMod::FormatPower(20, 1), u"100,0 mW");
}

TEST_F(RfMath, WattValueAndUnitOfThePowerScreens)
{
    const std::tuple<double, double, const char*> cases[]
        = {{40, 10, "W"}, {0, 1, "mW"}, {-3, 501.187, "uW"}, {-100, 0.0001, "nW"}, {-130, 1E-07, "nW"}};
    for (const auto& [level, value, unit] : cases) {
        // The call overwrites its argument with the power in watts, 40 dBm becoming 10, so it gets
        // a copy.
        double shown = level;
        DecodeMod::SetWattValueUnit(shown);
        EXPECT_NEAR(DecodeMod::Watt_Value, value, value * 1e-5) << level;
        EXPECT_EQ(DecodeMod::Watt_Unit, QString::fromLatin1(unit)) << level;
        EXPECT_NEAR(shown, std::pow(10.0, level / 10 - 3), 1e-20);
    }
}

TEST_F(RfMath, ScalesAndWalshCodes)
{
    // Each decade from 1 up is one step, linear inside: 55 gives 2 + (55 - 10) / 90 = 2.5. Values
    // stop at 0 and 5.
    const std::pair<float, float> scale[]
        = {{0.5f, 0}, {1, 1}, {5.5f, 1.5f}, {10, 2}, {55, 2.5f}, {10000, 5}, {1E6f, 5}};
    for (const auto& [v, position] : scale)
        EXPECT_FLOAT_EQ(DecodeMod::LogDecadeScale(v), position) << v;
    // Six bits are mirrored, 000110 to 011000. Bit 6, the value 64, lies outside them and is
    // dropped.
    EXPECT_EQ(DecodeMod::BitReverse6(6), 24);
    EXPECT_EQ(DecodeMod::BitReverse6(1), 32);
    EXPECT_EQ(DecodeMod::BitReverse6(64), 0);
    EXPECT_EQ(DecodeMod::BitReverse7(3), 96);
    EXPECT_EQ(DecodeMod::BitReverse7(127), 127);
}

} // namespace
