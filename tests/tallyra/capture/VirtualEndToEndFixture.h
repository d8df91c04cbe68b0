#pragma once

#include "EndToEndFixture.h"
#include "InProcessSimulator.h"

// On virtual time, the simulator in-process: the end-to-end test of a cell whose point is not
// the real line (what is asked, the ending, the state), its waits run at once.
using VirtualEndToEndTest = EndToEndOn<InProcessSimulator>;
