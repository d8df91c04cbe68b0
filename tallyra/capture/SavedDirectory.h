#pragma once

#include "SavedTraceEntry.h"

#include <CommControl.h>
#include <LinkResult.h>

namespace KorvCapture {

// The readers of the instrument's directory of stored traces, called right after its request.
// They show their progress, never change the run state and write count only on success.
// 13 no count within 4 s or the rest not within 20 s, 4 an abort during a wait, 5 a reply far
// longer than announced, 6 a count of 32768 or more.

// The plain directory into slots 1 to count (at most 400).
LinkResult Read_Directory(CommControl& comm, SavedTraceTable& entries, qint16& count);

// The auto-save directory into slots 500 to 504, then (requested here) the plain directory into
// slots 1 to n; count := n + the filled auto-save slots.
LinkResult Read_Directory_With_AutoSave(CommControl& comm, SavedTraceTable& entries, qint16& count);

} // namespace KorvCapture
