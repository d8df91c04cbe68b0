#pragma once

#include <QString>

#include <TraceHeader.h>

struct GraphComposition;

// The text of a resolution or video bandwidth in Hz; bandwidths the instruments do not offer
// give "Corrupted" and "---".
QString Rbw_Text(double hz);
QString Vbw_Text(double hz);

// RbwText, VbwText and AttenText of the window's trace, and the repair of the reference-level
// offset a record without offset decodes to.
void Compose_Bandwidth_Texts(TraceHeader& own, GraphComposition& pass);
