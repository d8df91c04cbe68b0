#pragma once

// The program's state as every capture window test starts it: COM1 at the usual speeds, the
// program's title on messages, no capture running, an empty public store.
void Reset_Capture_Test_State();

// The capture errors' window, which the program keeps for the whole run, emptied and closed as
// a test leaves it.
void Close_Capture_Errors();
