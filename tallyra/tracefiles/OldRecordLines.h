#pragma once

#include "TraceHeader.h"

#include <QStringList>

namespace Database {

// Fills a header from the numbered lines of a record older than version 2.0: titles, scale,
// limit, markers, the mode and unit rules, distances, frequencies, trace count and the fields
// that versions 1.1 to 1.3 added (their defaults below those). Number lines follow the user's
// number format; an empty line reads as 0. False when a number line holds something else.
bool Read_Old_Header_Lines(const QStringList& lines, float version, TraceHeader& header);

} // namespace Database
