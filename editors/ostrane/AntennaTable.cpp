/*
 * Keeps the rules of the antenna table: fixed-width descriptions, gains tied to factors, and the
 * first zero frequency as the end of an antenna's points. The counting functions share that end,
 * so what one leaves out the other reports.
 */
#include "AntennaTable.h"

#include "AntennaFactor.h"

#include <algorithm>

namespace ostrane {

AntennaTable Public_Antenna_Header;

QString fittedDescription(const QString& text)
{
    return text.left(DescriptionLength).leftJustified(DescriptionLength, u' ');
}

void Clear_Antenna_Table(AntennaTable& table)
{
    for (int n = 1; n <= AntennaCount; ++n) {
        AntennaEntry& entry = table[size_t(n)];
        entry.Name.clear();
        entry.Description = fittedDescription(QString());
        for (int i = 1; i <= PointCount; ++i) {
            entry.Frequency[size_t(i)] = 0;
            entry.Factor[size_t(i)] = 0;
        }
    }
}

// At 100 MHz a factor of 10 dB gives 40 − 29.78 − 10 = 0.22 dBi. Where the frequency allows no
// logarithm, the gain becomes 0.
void Derive_Gains(AntennaEntry& entry)
{
    for (int i = 1; i <= PointCount; ++i)
        entry.Gain[size_t(i)]
            = antennafactor::gainOf(entry.Frequency[size_t(i)], entry.Factor[size_t(i)]).value_or(0);
}

void Keep_Agreeing_Gains(AntennaEntry& entry)
{
    for (int i = 1; i <= PointCount; ++i) {
        const double f = entry.Frequency[size_t(i)];
        const double factor = entry.Factor[size_t(i)];
        if (!antennafactor::agree(f, factor, entry.Gain[size_t(i)]))
            entry.Gain[size_t(i)] = antennafactor::gainOf(f, factor).value_or(0);
    }
}

void Clear_Antenna(AntennaTable& table, int n)
{
    if (n < 0 || n > AntennaCount)
        return;
    table[size_t(n)] = AntennaEntry {};
}

int Count_Points(const AntennaTable& table, int n)
{
    if (n < 0 || n > AntennaCount)
        return 0;
    const AntennaEntry& entry = table[size_t(n)];
    for (int i = 1; i <= PointCount; ++i) {
        if (entry.Frequency[size_t(i)] == 0)
            return i - 1;
    }
    return PointCount;
}

int Uncounted_Points(const AntennaTable& table, int n)
{
    if (n < 0 || n > AntennaCount)
        return 0;
    const auto& frequencies = table[size_t(n)].Frequency;
    // The start skips unused index 0 and the counted points. Frequencies 30, 0, 50, 60 count one
    // point, so the search starts at the zero and finds two; with 60 counted points the range is
    // empty.
    return int(std::count_if(frequencies.begin() + 1 + Count_Points(table, n), frequencies.end(),
        [](double frequency) { return frequency != 0; }));
}

} // namespace ostrane
