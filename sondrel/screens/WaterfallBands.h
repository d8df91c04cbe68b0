#pragma once

#include "Color.h"

#include <array>

// The spectrogram's 16 level bands: the colour each is drawn in, strongest (0) to weakest (15),
// and where its swatch stands in the legend.
namespace sondrel::spectrobands {

constexpr int BandCount = 16;
constexpr qint32 TraceYellow = ui::rgb(255, 255, 0);

struct Swatch
{
    qint32 colour;
    qint32 top;
    qint32 bottom;
};

// Not evenly spaced: bands 4, 9 and 10 are a unit taller than the others.
constexpr std::array<Swatch, BandCount> Swatches {{
    {ui::rgb(255, 0, 255), 60, 75},
    {ui::rgb(255, 68, 171), 76, 91},
    {ui::rgb(255, 0, 0), 92, 107},
    {ui::rgb(249, 46, 30), 108, 123},
    {ui::rgb(241, 126, 65), 123, 139},
    {ui::rgb(239, 187, 67), 140, 155},
    {ui::rgb(255, 255, 0), 156, 171},
    {ui::rgb(228, 242, 64), 172, 187},
    {ui::rgb(0, 255, 0), 188, 203},
    {ui::rgb(74, 232, 141), 204, 220},
    {ui::rgb(0, 255, 255), 220, 236},
    {ui::rgb(158, 202, 237), 236, 251},
    {ui::rgb(44, 138, 216), 252, 267},
    {ui::rgb(0, 0, 255), 268, 283},
    {ui::rgb(0, 0, 192), 284, 299},
    {ui::rgb(0, 0, 0), 300, 315},
}};

// Bands from 15 up are black.
constexpr qint32 BandColour(quint8 Band)
{
    return Swatches[std::size_t(Band < BandCount ? Band : BandCount - 1)].colour;
}

} // namespace sondrel::spectrobands
