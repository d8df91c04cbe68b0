#pragma once

#include <QString>

#include <vector>

// Public trace stores built in code, shared by the round-trip tests and the fuzzing seed
// generator: each fills the store with traces whose carried fields all hold distinct values.
namespace datfixtures {

struct FixtureStore
{
    const char* name;
    void (*fill)();
};

// The stores that go through the writer and the reader and come back whole.
const std::vector<FixtureStore>& roundTripStores();

// A lone power-meter trace (family 23, mode 64).
void fillPowerMeterStore();

// Every header back to its defaults, header 0 reset as before a file is opened, every point 0.
void clearStore();

} // namespace datfixtures
