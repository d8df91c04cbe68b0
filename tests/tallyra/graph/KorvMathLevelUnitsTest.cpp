/*
 * Checks the decibel offsets between level units and the rule that picks the 50 or the 75 ohm
 * table. The offset comes back as an optional, which is empty when either unit is not one of the
 * logarithmic ones. The last test covers the choice of table, which depends on both the instrument
 * family and the impedance code of a header.
 */
#include "KorvMath.h"
#include "TraceHeader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace KorvMath;

struct OffsetCase
{
    std::string name;
    qint16 from;
    qint16 to;
    bool seventyFiveOhm;
    std::optional<double> expected;
};

class KorvMathLevelUnits : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(KorvMathLevelUnits, GivesTheOffsetOfTheTable)
{
    const OffsetCase& c = GetParam();
    const std::optional<double> offset = LevelUnitOffset(c.from, c.to, c.seventyFiveOhm);
    // Both sides must agree on whether there is an offset; only then is it safe to read the two
    // values below.
    ASSERT_EQ(offset.has_value(), c.expected.has_value());
    if (offset) {
        EXPECT_DOUBLE_EQ(*offset, *c.expected);
    }
}

// At 50 ohms dBm to dBV is -13. The millivolt and microvolt units lie 60 and 120 above dBV, which
// gives -13 + 60 = 47 and -13 + 120 = 107. At 75 ohms the base is -11.25, hence 48.75. Between two
// voltage units the impedance drops out, so dBmV to dBV stays -60.
INSTANTIATE_TEST_SUITE_P(Table, KorvMathLevelUnits,
    testing::Values(OffsetCase {"DbmToDbv50", UNIT_DBM, UNIT_DBV, false, -13},
        OffsetCase {"DbmToDbmv50", UNIT_DBM, UNIT_DBMV, false, 47},
        OffsetCase {"DbmToDbuv50", UNIT_DBM, UNIT_DBUV, false, 107},
        OffsetCase {"DbvToDbm50", UNIT_DBV, UNIT_DBM, false, 13},
        OffsetCase {"DbuvToDbmv50", UNIT_DBUV, UNIT_DBMV, false, -60},
        OffsetCase {"DbvToDbuv50", UNIT_DBV, UNIT_DBUV, false, 120},
        OffsetCase {"DbmToDbv75", UNIT_DBM, UNIT_DBV, true, -11.25},
        OffsetCase {"DbmToDbmv75", UNIT_DBM, UNIT_DBMV, true, 48.75},
        OffsetCase {"DbmvToDbm75", UNIT_DBMV, UNIT_DBM, true, -48.75},
        OffsetCase {"DbuvToDbm75", UNIT_DBUV, UNIT_DBM, true, -108.75},
        OffsetCase {"DbmvToDbv75", UNIT_DBMV, UNIT_DBV, true, -60},
        OffsetCase {"SameUnit", UNIT_DBUV, UNIT_DBUV, true, 0},
        OffsetCase {"ToVolts", UNIT_DBM, UNIT_V, false, std::nullopt},
        OffsetCase {"FromWatts", UNIT_W, UNIT_DBM, false, std::nullopt},
        OffsetCase {"UnknownCode", 9, UNIT_DBM, false, std::nullopt},
        OffsetCase {"NegativeCode", UNIT_DBM, -1, true, std::nullopt}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST(KorvMathLevelUnitsImpedance, TakesTheSeventyFiveOhmTableOnlyForReportingFamilies)
{
    TraceHeader header;
    for (const qint16 family : {11, 17, 19, 22, 23}) {
        header.InstrumentFamily = family;
        header.ImpedanceCode = 1;
        EXPECT_TRUE(UsesSeventyFiveOhmOffsets(header)) << "family " << family;
        header.ImpedanceCode = 0;
        EXPECT_FALSE(UsesSeventyFiveOhmOffsets(header)) << "family " << family;
    }
    // For these families the impedance code is ignored, even when it is 1.
    for (const qint16 family : {0, 16, 18, 30}) {
        header.InstrumentFamily = family;
        header.ImpedanceCode = 1;
        EXPECT_FALSE(UsesSeventyFiveOhmOffsets(header)) << "family " << family;
    }
}

} // namespace
