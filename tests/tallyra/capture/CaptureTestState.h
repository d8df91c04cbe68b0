#pragma once

// The program's state as every capture window test starts it: COM1 at the usual speeds, the
// program's title on messages, no capture running, an empty public store.
void Reset_Capture_Test_State();

// The windows the capture keeps for the whole run, its errors and the power meter's reading,
// emptied and closed as a test leaves them.
void Close_Capture_Windows();
