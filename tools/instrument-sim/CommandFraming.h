#pragma once

#include "SimConfig.h"

#include <QByteArrayView>

namespace sim {

enum class Framing
{
    NeedMore, // a fixed-length command still missing bytes: a quiet gap drops it
    Complete, // answer it now
    EndsAtGap, // a command of no fixed length: it ends at the next quiet gap
    Unknown, // not a command the instrument knows
};

// Where the bytes received since the last command stand. Commands whose length cannot be told
// from their bytes (the standard-name query, uploads, short setup puts) end at a quiet gap. The
// cable and waveguide lists' commands are framed by the instrument's form of each list, an antenna
// upload by its point count and the antenna layout.
Framing framingOf(QByteArrayView pending, const SimConfig& config);

} // namespace sim
