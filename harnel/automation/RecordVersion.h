#pragma once

#include <QStringView>

namespace harnel {

// The record versions a plot's header can give, compared in single precision.
namespace RecordVersions {
constexpr float V1_0 = 1.0f;
constexpr float V1_1 = 1.1f;
constexpr float V1_2 = 1.2f;
constexpr float V1_3 = 1.3f;
constexpr float V2_0 = 2.0f;
constexpr float V2_1 = 2.1f;
} // namespace RecordVersions

// The record version of a plot header ("GRAPH 2.10" gives 2.1): 1.0 for a header of fewer than
// six characters, else the leading number after the first five characters, "." as the point.
float recordVersion(QStringView header);

} // namespace harnel
