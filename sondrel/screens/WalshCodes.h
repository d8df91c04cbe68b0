#pragma once

#include <QtGlobal>

namespace sondrel {

// The Walsh code shown at a bar of the code-domain histogram: the bar's position with its six
// (64 codes) or seven (128 codes) bits reversed while the bit-reversed order is on, else the
// position itself.
qint32 MapWalshCode(bool BitReverse, qint16 Codes, qint32 Code);

} // namespace sondrel
