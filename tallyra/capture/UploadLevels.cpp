/*
 * Shifts a level by a fixed amount per unit: 0 dBV becomes 13 dBm, and 107 dBuV becomes 0 dBm.
 */
#include "UploadLevels.h"

#include <KorvMath.h>

namespace KorvCapture {

double Unit_Level_To_Dbm(double value, qint16 amplitudeUnit)
{
    switch (amplitudeUnit) {
    case KorvMath::UNIT_DBV:
        return value + 13;
    case KorvMath::UNIT_DBMV:
        return value - 47;
    case KorvMath::UNIT_DBUV:
        return value - 107;
    default:
        return value;
    }
}

} // namespace KorvCapture
