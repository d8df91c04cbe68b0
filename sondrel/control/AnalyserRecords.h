#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The settings and points of the VNA and SPA analyser traces, as the control holds
// them for its screens, files and upload records. A new record is the state of a new control.
namespace sondrel {

constexpr int VnaPointCapacity = 601;
constexpr int SpaPointCapacity = 402;

struct VnaLimitSegment
{
    quint8 Segment = 0;
    quint8 Status = 0;
    float StartX = 0.0f; // the unscaled 32-bit value
    qint16 StartY = 0;
    float EndX = 0.0f; // the unscaled 32-bit value
    qint16 EndY = 0;
};

struct VnaRecord
{
    float StartFrequency = 0.0f; // MHz
    float StopFrequency = 0.0f; // MHz
    float MinFreqStepSize = 0.0f; // MHz
    float ScaleTop = 0.0f;
    float ScaleBottom = 0.0f; // positive: the axis runs down to minus this
    std::array<qint16, 6> FreqMarker {};
    qint32 SingleLimit = 0;
    std::array<VnaLimitSegment, 5> LimitSeg {};
    float StartDistance = 0.0f; // the unscaled 32-bit value
    float StopDistance = 0.0f; // the unscaled 32-bit value
    std::array<qint16, 6> DistanceMarker {};
    float RelPropVelocity = 0.0f;
    float CableLoss = 0.0f;
    float AveCableLoss = 0.0f; // dB
    std::array<quint8, 5> StatusByte {};
    QString SignalStandard;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    std::array<float, VnaPointCapacity> Y {}; // dB for kinds 0, 2 and 16, VSWR for 1 and 17
    std::array<float, VnaPointCapacity> X {}; // carried only: positions come from the span
};

struct SpaLimitSegment
{
    float StartX = 0.0f; // MHz
    float StartY = 0.0f; // dBm
    float EndX = 0.0f; // MHz
    float EndY = 0.0f; // dBm
};

struct SpaRecord
{
    float StartFrequency = 0.0f; // MHz
    float StopFrequency = 0.0f;
    float CenterFrequency = 0.0f;
    float FrequencySpan = 0.0f;
    float MinFreqStepSize = 0.0f;
    float RefLevel = 0.0f; // dBm
    float ScaleDiv = 0.0f; // dB per division
    std::array<qint16, 6> FreqMarker {};
    qint32 SingleLimit = 0; // whole dBm
    std::array<SpaLimitSegment, 5> UpperLimit {};
    std::array<SpaLimitSegment, 5> LowerLimit {};
    qint32 RBWSetting = 0; // Hz
    qint32 VBWSetting = 0; // Hz
    quint8 OccBwMethod = 0;
    quint8 OccBwPercent = 0;
    quint8 OccBwDbc = 0;
    float Attenuation = 0.0f; // dB
    QString AntennaName = QString(16, u' '); // always 16 characters
    std::array<quint8, 7> StatusByte {};
    float RefLevelOffset = 0.0f; // dB
    quint8 ExternalRefFreq = 0;
    QString SignalStandard;
    qint16 ChannelSelection = 0;
    QString InterferenceStandard;
    float InterferenceBandwidth = 0.0f; // MHz
    float InterferenceFrequency = 0.0f; // MHz
    QString TriggerType;
    quint8 TriggerPosition = 0;
    float MinSweepTime = 0.0f; // unscaled
    float VideoTriggerLevel = 0.0f; // dBm
    quint8 StatusByte8 = 0;
    quint8 Impedance = 0;
    qint16 ImpedanceLoss = 0; // whole dB
    qint16 FreqScaleFactor = 0;
    float FreqRangeMin = 0.0f; // MHz
    float FreqRangeMax = 0.0f; // MHz
    quint8 LinkedTraceNumber = 0;
    quint8 StatusByte9 = 0;
    float CIPowerNbFhss = 0.0f; // dBm
    float CIPowerWbFhss = 0.0f;
    float CIPowerBroadband = 0.0f;
    float OccupiedBandwidthPower = 0.0f;
    quint8 MarkerType = 0;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    std::array<float, SpaPointCapacity> Levels {}; // dBm
};

} // namespace sondrel
