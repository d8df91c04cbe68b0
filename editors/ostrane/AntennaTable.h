#pragma once

#include <QString>

#include <array>

namespace ostrane {

inline constexpr int AntennaCount = 10;
inline constexpr int PointCount = 60;
inline constexpr int DescriptionLength = 70;

// One antenna: its name (empty: the position holds none), a description of exactly 70
// characters and its points 1 to 60 (index 0 unused); point i is set when its frequency is
// not 0. The factor is what the instrument carries; the file carries both, and a gain that does
// not agree with its factor is derived from it when an antenna is read. The Edit Factors dialog
// keeps the two tied.
struct AntennaEntry
{
    QString Name;
    QString Description = QString(DescriptionLength, u' ');
    std::array<double, PointCount + 1> Frequency {};
    std::array<double, PointCount + 1> Factor {};
    std::array<double, PointCount + 1> Gain {};

    bool operator==(const AntennaEntry&) const = default;
};

// Positions 1 to 10 hold antennas 1 to 10; position 0 is never used.
using AntennaTable = std::array<AntennaEntry, AntennaCount + 1>;

// The hand-over area between a document window and the Edit Factors dialog.
extern AntennaTable Public_Antenna_Header;

// The text cut to 70 characters or filled with blanks.
QString fittedDescription(const QString& text);

// Names, descriptions, frequencies and factors of positions 1 to 10 emptied; gains kept.
void Clear_Antenna_Table(AntennaTable& table);
// Position n emptied, gains included; n outside 0 to 10 changes nothing.
void Clear_Antenna(AntennaTable& table, int n);
// The gains of the entry's points with a frequency above 0 derived from their factors, the zero
// points' gains 0: what an antenna read from the instrument, which carries factors, holds.
void Derive_Gains(AntennaEntry& entry);
// Each point's gain kept where it agrees with the factor, else derived from the factor, which is
// what the instrument measures with: what an antenna read from a file holds.
void Keep_Agreeing_Gains(AntennaEntry& entry);
// The points before the first zero frequency (60 when there is none); 0 outside 0 to 10.
int Count_Points(const AntennaTable& table, int n);
// The set points after the first zero frequency, which the instrument does not get; 0 outside 0
// to 10.
int Uncounted_Points(const AntennaTable& table, int n);

} // namespace ostrane
