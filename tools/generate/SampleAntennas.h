#pragma once

#include <AntennaTable.h>

// The sample antenna list: three common antennas with their factors over their bands, derived
// from their gains as the antenna editor derives them.
namespace sampleantennas {

ostrane::AntennaTable table();

} // namespace sampleantennas
