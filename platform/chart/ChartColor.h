#pragma once

#include "Color.h"

namespace chart {

// The chart speaks the platform's colour convention.
using ui::colorFromBgr;

} // namespace chart
