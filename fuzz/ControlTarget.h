#pragma once

// What the trace-view control's targets need before their first input: an offscreen
// application, the files folder as the current folder, where the spectrum analyser's record
// files leave their dump, and virtual time, in which the loaders' progress window does not wait.
void startControlTarget(int* argc, char*** argv);
