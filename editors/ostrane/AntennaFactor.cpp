/*
 * Converts between an antenna's gain and its factor at a frequency in MHz, and checks whether a
 * given pair belongs together. Both directions share the same decibel term and constant, so each
 * undoes the other: 100 MHz gives 40 dB, and a gain of 5 gives a factor of 5.22.
 */
#include "AntennaFactor.h"

#include <Numbers.h>
#include <cmath>

namespace ostrane::antennafactor {

namespace {

constexpr double FactorConstant = 29.78;
// Half of 0.01 dB, and room for the binary form of the two decimal texts.
constexpr double PairTolerance = 0.005 + 1e-9;

std::optional<double> decibels(double frequencyMHz)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(frequencyMHz > 0) || !std::isfinite(frequencyMHz))
        return std::nullopt;
    return 20 * std::log10(frequencyMHz);
}

} // namespace

std::optional<double> factorOf(double frequencyMHz, double gainDbi)
{
    const auto db = decibels(frequencyMHz);
    return db ? std::optional(*db - FactorConstant - gainDbi) : std::nullopt;
}

std::optional<double> gainOf(double frequencyMHz, double factorDb)
{
    const auto db = decibels(frequencyMHz);
    return db ? std::optional(*db - factorDb - FactorConstant) : std::nullopt;
}

bool agree(double frequencyMHz, double factorDb, double gainDbi)
{
    const auto derived = gainOf(frequencyMHz, factorDb);
    // A pair without a usable frequency never agrees.
    return derived && std::abs(*derived - gainDbi) <= PairTolerance;
}

QString shown(double value, QStringView picture)
{
    return text::toLocaleSeparator(text::formatPicture(value, picture));
}

} // namespace ostrane::antennafactor
