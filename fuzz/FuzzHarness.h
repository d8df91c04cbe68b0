#pragma once

#include "EventlessClock.h"

// What every fuzz target needs before and between inputs: one QCoreApplication, a user who
// answers every question "No" and opens nothing, and a cleared public trace store.
namespace fuzzharness {

void initialise(int* argc, char*** argv);
void clearStore();

} // namespace fuzzharness
