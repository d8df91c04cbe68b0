#pragma once

#include "CdmaRecord.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace sondrel {

constexpr int EvdoMacCodes = 128;
constexpr int EvdoDataPoints = 16;
constexpr int EvdoCurvePoints = 384;

// Bits of the EV-DO status byte 1.
constexpr quint8 EvdoDataDisplayBit = 2; // the code-domain view shows the data channel, else MAC
constexpr quint8 EvdoActiveSlotsBit = 4; // the RF spectrum of the active slots, else the idle ones

// The last EV-DO trace decoded or loaded.
struct EvdoRecord
{
    double Version = 0;
    float ScaleDivision = 0;
    float CenterFrequency = 0;
    float ExternalReferenceFrequency = 0;
    quint8 MeasurementSpeed = 0;
    qint16 PNOffset0 = 0;
    quint8 EvDO_Flags = 0;
    quint8 StatusByte2 = 0; // bits 7 .. 2: code markers 1 to 6 on
    quint8 StatusByte3 = 0;
    std::array<quint8, CodeMarkers> MarkerPosition {};
    QString SignalStandard;
    quint8 DataMarkers = 0; // bit j: code marker j + 1 on a data code
    quint8 DisplayType = 0;
    quint8 DisplayUnits = 0;
    float PowerOffset = 0;
    quint8 DataModulation = 0;
    qint16 Channel = 0;
    quint8 SearchMode = 0;
    qint16 SignalStatus = 0;
    quint8 MeasurementStatus = 0;
    QString SignalStandardName;
    QString RefLevelOffsetCalStatus;
    float RhoPilot = 0;
    float RhoOverall1 = 0;
    float RhoOverall2 = 0;
    float PNOffset = 0;
    float FrequencyError = 0;
    float ChannelPowerRMS = 0;
    float CarrierFeedthrough = 0;
    float OccupiedBandwidth = 0;
    std::array<float, CdmaPilotScanEntries> PilotScanPower {};
    std::array<qint16, CdmaPilotScanEntries> PilotScanPN {};
    std::array<float, CdmaPilotScanTaus> PilotScanTau {};
    QString UTCTime;
    qint16 NoValidPilotScan = 0;
    float Tau = 0;
    float NoiseFloor = 0;
    float PilotDominance = 0;
    float MultipathPower = 0;
    float PilotMACPowerAverage = 0;
    float PilotMACPowerActive = 0;
    float PilotMACPowerIdle = 0;
    float PilotPowerAverage = 0;
    float PilotPowerActive = 0;
    float PilotPowerIdle = 0;
    float DataPowerAverage = 0;
    float DataPowerActive = 0;
    float DataPowerIdle = 0;
    float EVM = 0;
    quint8 MeasuredDataModulation = 0;
    float IdleActivity = 0;
    float ActiveActivity = 0;
    float CDPThreshold = 0;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    std::array<quint8, EvdoMacCodes> MACChannelType {};
    std::array<float, EvdoMacCodes> MACLevel {};
    std::array<float, EvdoDataPoints> DataI {};
    std::array<float, EvdoDataPoints> DataQ {};
    std::array<float, EvdoCurvePoints> RFSpectrum {};
    std::array<float, EvdoCurvePoints> IdlePowerTime {};
    std::array<float, EvdoCurvePoints> ActivePowerTime {};
};

// The EV-DO views.
enum EvdoView : qint16
{
    EvdoCodeDomainView = 0,
    EvdoOverTheAirView = 3,
    EvdoRfView = 4,
};

} // namespace sondrel
