#pragma once

// Levels that the header keeps as dBm x 1000 + 270000, so that they stay positive, in dBm.
inline double offsetLevelDbm(double stored)
{
    return (stored - 270000) / 1000;
}
