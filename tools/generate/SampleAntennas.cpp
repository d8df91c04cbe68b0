/*
 * Fills an antenna table from the Bands rows, computing frequency, gain and factor for evenly
 * spaced points. Slots are 1-based, so slot 0 of the table and of the point arrays stays at its
 * initial value.
 */
#include "SampleAntennas.h"

#include <AntennaFactor.h>
#include <cmath>

namespace sampleantennas {
namespace {

struct Band
{
    const char* name;
    const char* description;
    double startMHz;
    double stepMHz;
    int points;
    double gainDbi; // at mid-band; the gain falls off a little towards the band edges
};

constexpr Band Bands[] = {
    {"Yagi 806-960", "9-element Yagi, 806-960 MHz, N female", 806, 10, 16, 11.0},
    {"Panel 1710-2170", "Dual-band panel, 65 deg, 1710-2170 MHz, 7/16 DIN", 1710, 20, 24, 17.5},
    {"Omni 380-470", "Collinear omni, 380-470 MHz, N female", 380, 10, 10, 5.0},
};

} // namespace

ostrane::AntennaTable table()
{
    ostrane::AntennaTable antennas {};
    for (int n = 1; n <= int(std::size(Bands)); ++n) {
        const Band& band = Bands[n - 1];
        ostrane::AntennaEntry& entry = antennas[std::size_t(n)];
        entry.Name = QString::fromLatin1(band.name);
        entry.Description = ostrane::fittedDescription(QString::fromLatin1(band.description));
        for (int i = 1; i <= band.points; ++i) {
            const double frequency = band.startMHz + band.stepMHz * (i - 1);
            // Runs from -1 at the first point to 1 at the last, so a band needs at least two
            // points. The first Yagi point, 806 MHz, gets 11.0 - 0.8 = 10.2 dBi.
            const double edge = (2.0 * (i - 1) / (band.points - 1)) - 1;
            const double gain = std::round((band.gainDbi - 0.8 * edge * edge) * 10) / 10;
            entry.Frequency[std::size_t(i)] = frequency;
            entry.Gain[std::size_t(i)] = gain;
            // Derived from the rounded gain, so that the stored pair agrees; where no factor
            // results, 0 is stored.
            entry.Factor[std::size_t(i)]
                = std::round(ostrane::antennafactor::factorOf(frequency, gain).value_or(0) * 100) / 100;
        }
    }
    return antennas;
}

} // namespace sampleantennas
