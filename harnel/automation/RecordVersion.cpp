/*
 * Reads a plot header's record version, narrowed to float so that it compares equal to the
 * RecordVersions constants.
 */
#include "RecordVersion.h"

#include "Numbers.h"

namespace harnel {

float recordVersion(QStringView header)
{
    constexpr qsizetype WordLength = 5; // "GRAPH"
    if (header.size() <= WordLength)
        return RecordVersions::V1_0;
    return static_cast<float>(text::val(header.sliced(WordLength)));
}

} // namespace harnel
