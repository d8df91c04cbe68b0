/*
 * Maps a histogram position to its Walsh code; counts other than 64 and 128 stay unreversed.
 */
#include "WalshCodes.h"

#include "RfMath.h"

namespace sondrel {

qint32 MapWalshCode(bool BitReverse, qint16 Codes, qint32 Code)
{
    if (!BitReverse)
        return Code;
    if (Codes == 64)
        return DecodeMod::BitReverse6(Code);
    if (Codes == 128)
        return DecodeMod::BitReverse7(Code);
    return Code;
}

} // namespace sondrel
