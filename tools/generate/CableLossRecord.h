#pragma once

#include <QByteArray>

// A family-23 unit's stored cable-loss sweep of a feeder, framed as the unit sends it: 30 m of
// half-inch foam coax, shorted at the far end, whose loss rises with the square root of the
// frequency, with the small ripple of a jumper's mismatch.
namespace cablelossrecord {

QByteArray record();

} // namespace cablelossrecord
