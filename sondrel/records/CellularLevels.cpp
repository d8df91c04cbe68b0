/*
 * Converts raw level codes to signed values by subtracting a zero point and dividing by the codes
 * per unit.
 */
#include "CellularLevels.h"

namespace sondrel {
namespace cellularlevels {

constexpr double FirstVersionOfLevelOffset = 3.15;
constexpr double OldLevelOffset = 60000;
constexpr double LevelOffset = 50000;
constexpr double LevelsPerDb = 250;
constexpr double CodePowerZero = 270000;
constexpr double CodePowersPerDb = 1000;
constexpr double FeedthroughZero = 25000;

} // namespace cellularlevels

double CellularLevelOffset(double FirmwareVersion)
{
    using namespace cellularlevels;
    // Code 30000 reads -120 with the old offset and -80 with the newer one, so a wrong version
    // shifts a level by 40.
    return FirmwareVersion < FirstVersionOfLevelOffset ? OldLevelOffset : LevelOffset;
}

float CellularLevel(double Code, double Offset)
{
    return float((Code - Offset) / cellularlevels::LevelsPerDb);
}

float CodePower(double Code)
{
    using namespace cellularlevels;
    // Code 0 gives exactly -270, which ShowCDMA compares against.
    return float((Code - CodePowerZero) / CodePowersPerDb);
}

float Feedthrough(double Code)
{
    using namespace cellularlevels;
    return float((Code - FeedthroughZero) / LevelsPerDb);
}

} // namespace sondrel
