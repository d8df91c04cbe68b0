/*
 * Holds one CDMA trace as plain values: its settings, its measured results and fixed arrays for
 * the codes, the pilot scan and the RF spectrum. Numbers start at zero and strings empty, so
 * assigning a new record clears the old trace. Some of the constants also size the EV-DO record's
 * arrays, so changing them changes both records.
 */
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace sondrel {

constexpr int CdmaCodes = 128;
constexpr int CdmaRfPoints = 384;
constexpr int CdmaPilotScanEntries = 9;
constexpr int CdmaPilotScanTaus = 6;
// Marker index 0 to 5 goes to status bit 7 to 2; a ninth marker would have no bit left in the
// byte.
constexpr int CodeMarkers = 6;

// The last CDMA code-domain trace decoded or loaded.
struct CdmaRecord
{
    double Version = 0;
    float ScaleDivision = 0;
    float CenterFrequency = 0;
    float ExternalReferenceFrequency = 0;
    quint8 MeasurementLength = 0;
    qint16 PNOffset0 = 0;
    quint8 StatusByte1 = 0;
    quint8 StatusByte2 = 0; // bits 7 .. 2: code markers 1 to 6 on
    quint8 StatusByte3 = 0;
    // Holds the marker's point on the axis, before MapWalshCode() turns it into a code;
    // CDMAMarkerText() stores 0 to 127 here, which fits the byte.
    std::array<quint8, CodeMarkers> MarkerPosition {};
    QString SignalStandard;
    quint8 DisplayType = 0;
    quint8 DisplayUnits = 0;
    float PowerOffset = 0;
    quint8 PNIncrement = 0;
    qint16 Channel = 0;
    float MeasuredRho = 0;
    float PNOffset = 0;
    float FrequencyError = 0;
    float ChannelPowerRMS = 0;
    float PeakPowerRMS = 0;
    float CarrierFeedthrough = 0;
    float OccupiedBandwidth = 0;
    std::array<float, CdmaPilotScanEntries> PilotScanPower {};
    std::array<qint16, CdmaPilotScanEntries> PilotScanPN {};
    QString SearchMode;
    QString RefLevelOffsetCalStatus;
    QString UTCTime;
    qint16 NoValidPilotScan = 0;
    QString SignalStatus;
    QString MeasurementStatus;
    std::array<float, CdmaPilotScanTaus> PilotScanTau {};
    float Tau = 0;
    float NoiseFloor = 0;
    float PilotDominance = 0;
    float MultipathPower = 0;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    // Indexed by the mapped Walsh code, as is CDPChannelType, so the two entries at one index
    // belong together.
    std::array<float, CdmaCodes> CDPPower {};
    std::array<quint8, CdmaCodes> CDPCodeFlag {};
    std::array<quint8, CdmaCodes> CDPChannelType {};
    std::array<float, CdmaRfPoints> RFSpectrum {};
};

// The CDMA view while the RF spectrum is shown; any other value is the code-domain view.
constexpr qint16 CdmaRfView = 4;

} // namespace sondrel
