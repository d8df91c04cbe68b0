#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The tie between an antenna's factor and its gain at one frequency, as the Edit Factors
// dialog and the Measurement Calculator use it: AF = 20·log10(f) − 29.78 − G, f in MHz, AF in
// dB, G in dBi. Only a frequency above 0 has a logarithm.
namespace ostrane::antennafactor {

std::optional<double> factorOf(double frequencyMHz, double gainDbi);
std::optional<double> gainOf(double frequencyMHz, double factorDb);
// True when the gain is the one the factor gives, to within the half hundredth that a pair
// written with two decimals can be apart.
bool agree(double frequencyMHz, double factorDb, double gainDbi);

// A number shown to the user with a picture ("##.00", "0.00#", "#0.00") and the user's
// decimal separator.
QString shown(double value, QStringView picture);

} // namespace ostrane::antennafactor
