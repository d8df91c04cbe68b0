#pragma once

#include <QtGlobal>

// The measurement modes a trace header's MeasMode holds.
namespace measmode {

inline constexpr qint16 ReturnLoss = 0;
inline constexpr qint16 Vswr = 1;
inline constexpr qint16 MilliRho = 4;
inline constexpr qint16 CableLoss = 6;
inline constexpr qint16 Gain = 7;
inline constexpr qint16 Spectrum = 9;
inline constexpr qint16 TrackingGenerator = 10;
inline constexpr qint16 FastTune = 11;
inline constexpr qint16 Rssi = 59;
inline constexpr qint16 CableLossTwoPort = 66;

// The points of an RSSI trace.
inline constexpr int RssiPoints = 401;

} // namespace measmode
