#pragma once

// What the trace-view control's targets need before their first input: an offscreen
// application, and the files folder as the current folder, where the spectrum analyser's record
// files leave their dump.
void startControlTarget(int* argc, char*** argv);
