#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The iDEN tester's trace (kind 147) as the control holds it for its screen and files: the
// tester's settings, its measured values and four curves. A new record is the reset state every
// decode and load starts from.
namespace sondrel {

// Each curve holds one value more than the screen draws: the first value after its block.
constexpr int IdenCurveLength = 402;
constexpr int IdenConstellationLength = 481;

struct iDEN_Record
{
    qint16 ViewMode = 0; // the screen's layout, 0 to 3
    qint16 ExternalReferenceFrequencyStatus = 0;
    float ExternalReferenceFrequency = 0.0f; // 1: the external reference is in use; -255: not
    float CenterFrequency = 0.0f; // MHz
    qint16 ACPRFrequencySpan = 0; // kHz
    float ReferenceLevel = 0.0f;
    float ScalePerDivision = 0.0f;
    qint16 SignalStandardID = 0;
    QString SignalStandardName;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    QString UTCTime;
    qint16 SignalStatus = 0;
    float FrequencyError = 0.0f;
    float PeakToAverageRatio = 0.0f;
    std::array<float, 4> SubchannelSlotChannelPower {}; // slots 1 to 4
    float MainChannelOccupiedBandwidth = 0.0f;
    std::array<float, 7> AdjacentChannelPowerRatio {}; // ratios 1 to 7; the fourth is never sent
    float MainChannelPower = 0.0f;
    float DemodSQE = 0.0f;
    qint16 PhaseNoise = 0;
    qint16 Rho = 0;
    float EVMAverage = 0.0f;
    std::array<float, 4> SubchannelEVM {}; // sub-channels 1 to 4
    float ActiveSlotPower = 0.0f;
    qint16 AverageDutyCycle = 0;
    qint16 OnOffRatio = 0;
    float Channel = 0.0f; // -1: none
    qint16 DemodStatus = 0;
    std::array<float, IdenCurveLength> ACPRSpectrumPower {};
    std::array<float, IdenCurveLength> SpectrumPower {};
    std::array<float, IdenConstellationLength> DemodConstellation {};
    std::array<float, IdenCurveLength> PowerVsTime {};
};

} // namespace sondrel
