#pragma once

#include <QString>

// The family and firmware rules of the stored-plot capture.
namespace KorvCapture {

// Families 16, 19, 23 and 24 store T1 tests under TraceMode 96.
bool Stores_T1_Under_96(int family);
// The instrument may keep auto-saved spectrograms: the capture asks it (D9) and fetches its
// auto-save slots with their own request (A7 25 k).
bool May_Keep_AutoSaves(int family, const QString& firmware);
// The families whose spectrum traces may name a linked interference trace; the firmware is
// compared as text.
bool May_Link_Interference_Trace(int family, const QString& firmware);

} // namespace KorvCapture
