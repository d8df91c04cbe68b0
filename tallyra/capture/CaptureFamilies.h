#pragma once

#include <QString>

// The family and firmware rules of the capture.
namespace KorvCapture {

// A cable-and-antenna kind (112, 113, 114, 239) that is decoded as return loss and titled by its
// kind: families 16, 19, 23, 25 and 26 use these numbers for other tests, their E1 test being 112.
bool Is_Special_Cable_Kind(int family, int mode);

// Families 16, 19, 23 and 24 store T1 tests under TraceMode 96.
bool Stores_T1_Under_96(int family);
// The instrument may keep auto-saved spectrograms: the capture asks it (D9) and fetches its
// auto-save slots with their own request (A7 25 k).
bool May_Keep_AutoSaves(int family, const QString& firmware);
// The families whose spectrum traces may name a linked interference trace; the firmware is
// compared as text.
bool May_Link_Interference_Trace(int family, const QString& firmware);

} // namespace KorvCapture
