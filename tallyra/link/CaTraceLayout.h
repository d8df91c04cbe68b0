#pragma once

#include <QString>

// Where the fields of a cable-and-antenna or transmission trace record lie: 1-based byte
// positions counting the 2-byte length prefix (0: the record has no such field), bit masks of
// the flag bytes (0 never tests true) and the record's scale constants.
struct CA_Trace_Layout
{
    qint16 Pos_Firmware = 0;
    qint16 Pos_TraceMode = 0;
    qint16 Pos_Time = 0;
    qint16 Pos_Date = 0;
    qint16 Pos_Designator = 0;
    qint16 Pos_NumPoints = 0;
    qint16 Pos_StartFreq = 0;
    qint16 Pos_StopFreq = 0;
    qint16 Pos_MinFreqStep = 0;
    qint16 Pos_ScaleMax = 0;
    qint16 Pos_ScaleMin = 0;
    qint16 Pos_MarkerPoint1 = 0;
    qint16 Pos_MarkerPoint2 = 0;
    qint16 Pos_MarkerPoint3 = 0;
    qint16 Pos_MarkerPoint4 = 0;
    qint16 Pos_MarkerPoint5 = 0;
    qint16 Pos_MarkerPoint6 = 0;
    // Segment k (0 to 4) takes the 14 bytes from Pos_LimitSegments + 1 + 14k; family 6 keeps
    // its single limit value here.
    qint16 Pos_LimitSegments = 0;
    qint16 Pos_LimitValue = 0;
    qint16 Pos_StartDistance = 0;
    qint16 Pos_StopDistance = 0;
    qint16 Pos_DtfMarkerPoint1 = 0;
    qint16 Pos_DtfMarkerPoint2 = 0;
    qint16 Pos_DtfMarkerPoint3 = 0;
    qint16 Pos_DtfMarkerPoint4 = 0;
    qint16 Pos_DtfMarkerPoint5 = 0;
    qint16 Pos_DtfMarkerPoint6 = 0;
    double Pos_PropVelocity = 0;
    qint16 Pos_SignalStdIndex = 0;
    qint16 Pos_SignalStdName = 0;
    qint16 Pos_InsertionLoss = 0;
    qint16 Pos_AvgCableLoss = 0;
    qint16 Pos_MarkerOnByte = 0;
    qint16 Pos_DeltaByte = 0;
    qint16 Pos_SettingsByte = 0;
    qint16 Pos_DtfWindowByte = 0;
    qint16 Pos_CalKindByte = 0;
    qint16 Pos_GpsLatitude = 0;
    qint16 Pos_GpsLongitude = 0;
    qint16 Pos_GpsAltitude = 0;
    qint16 Pos_Smoothing = 0;
    qint16 Pos_FreqMultiplier = 0;
    double Mask_MaxHold = 0;
    // 8 bytes a point in a cable-and-antenna trace, 4 in a transmission trace.
    qint16 Pos_FirstPoint = 0;
    qint16 Mask_MarkerOn1 = 0;
    qint16 Mask_MarkerOn2 = 0;
    qint16 Mask_MarkerOn3 = 0;
    qint16 Mask_MarkerOn4 = 0;
    qint16 Mask_MarkerOn5 = 0;
    qint16 Mask_MarkerOn6 = 0;
    qint16 Mask_Delta2 = 0;
    qint16 Mask_Delta3 = 0;
    qint16 Mask_Delta4 = 0;
    qint16 Mask_Delta5 = 0;
    qint16 Mask_Delta6 = 0;
    quint8 Mask_LimitOn = 0;
    quint8 Mask_LimitSegmented = 0;
    quint8 Mask_CalOn = 0;
    quint8 Mask_Waveguide = 0;
    quint8 Mask_ICalOn = 0;
    quint8 Mask_Metres = 0;
    quint8 Mask_DtfWindow = 0;
    qint16 Pos_WaveguideCutoff = 0;
    qint16 Pos_WaveguideLoss = 0;
    quint8 Mask_CW = 0;
    quint8 Mask_TraceMath = 0;
    quint8 Mask_CL2PCal = 0;
    quint8 Mask_PowerHigh = 0;
    quint8 Mask_BiasTee = 0;
    qint16 Mask_Option10B1 = 0;
    qint16 Mask_Option10B2 = 0;
    double FreqDivisor = 0;
    double FreqMultiplier = 0;
    QString FreqUnitName {};
    double LevelDivisor = 0;
    double VswrDivisor = 0;

    friend bool operator==(const CA_Trace_Layout&, const CA_Trace_Layout&) = default;
};

// The capture's layouts of cable-and-antenna traces (filled with trace mode 0) and of
// transmission traces (trace mode 32).
extern CA_Trace_Layout CA_Layout;
extern CA_Trace_Layout TG_Layout;

namespace KorvCapture {

// Fills the layout of the family's records of a trace mode, starting from a zeroed record, so
// nothing an earlier family left is read. firmware is the identified instrument's (it matters
// for family 19). False when the family has no such record (no first-point position): the
// layout then stays zeroed and a decode with it fails.
bool Set_CA_Layout(qint16 family, CA_Trace_Layout& layout, qint16 trace_mode, const QString& firmware);

} // namespace KorvCapture
