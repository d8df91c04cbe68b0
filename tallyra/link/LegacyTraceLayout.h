#pragma once

#include <QString>

// Where the fields of the oldest generation's trace reply lie: 1-based byte positions counting
// the 2-byte length prefix (0: the reply has no such field), bits of its status bytes, and its
// divisors and frequency unit. Family, Model and Firmware are the identified instrument's.
struct Legacy_Trace_Layout
{
    qint16 Family = 0;
    QString Model {};
    QString Firmware {};
    // Value 1 at this position marks a distance trace.
    qint16 Pos_DomainByte = 0;
    qint16 Pos_StartFreq = 0;
    qint16 Pos_StopFreq = 0;
    qint16 Pos_MinFreqStep = 0;
    qint16 Pos_ScaleMin = 0;
    qint16 Pos_ScaleMax = 0;
    qint16 Pos_MarkerPoint1 = 0;
    qint16 Pos_MarkerPoint2 = 0;
    qint16 Pos_LimitValue = 0;
    qint16 Pos_StartDistance = 0;
    qint16 Pos_StopDistance = 0;
    qint16 Pos_DistMarkerPoint1 = 0;
    qint16 Pos_DistMarkerPoint2 = 0;
    qint16 Pos_PropVelocity = 0;
    // The dielectric value is read from the same position.
    qint16 Pos_InsertionLoss = 0;
    qint16 Pos_StatusByte = 0;
    // Family 3 has its second status byte here and its mode byte at Pos_ModeByteAlt.
    qint16 Pos_ModeByte = 0;
    qint16 Pos_ModeByteAlt = 0;
    qint16 Pos_FirstPoint = 0;
    qint16 Mask_LimitOn = 0;
    qint16 Mask_MarkerOn1 = 0;
    qint16 Mask_MarkerOn2 = 0;
    qint16 Mask_MarkerOn3 = 0;
    qint16 Mask_MarkerOn4 = 0;
    // Bits of family 3's second status byte.
    qint16 Mask_Delta2 = 0;
    qint16 Mask_Delta3 = 0;
    qint16 Mask_Delta4 = 0;
    qint16 Mask_CalOn = 0;
    // Read for firmware below 3.0: set is return loss, clear is VSWR.
    qint16 Mask_ReturnLoss = 0;
    qint16 Mask_Metres = 0;
    qint16 Pos_MarkerPoint3 = 0;
    qint16 Pos_MarkerPoint4 = 0;
    qint16 Pos_DistMarkerPoint3 = 0;
    qint16 Pos_DistMarkerPoint4 = 0;
    qint16 Pos_WaveguideCutoff = 0;
    qint16 Pos_WaveguideLoss = 0;
    qint16 Pos_Time = 0;
    qint16 Pos_Date = 0;
    qint16 Mask_Waveguide = 0;
    qint16 Mask_Dither = 0;
    float ScaleDivisor = 0;
    float FreqDivisor = 0;
    float LossDivisor = 0;
    float DielectricDivisor = 0;
    float DistanceDivisor = 0;
    QString FreqUnitName {};
    float FreqMultiplier = 0;

    friend bool operator==(const Legacy_Trace_Layout&, const Legacy_Trace_Layout&) = default;
};

// The legacy capture's layout.
extern Legacy_Trace_Layout Legacy_Layout;

namespace KorvCapture {

// Fills the layout of the variant that the identification's family text selects (compared
// exactly: "03" is not "3"), starting from zeroed positions, masks and divisors so nothing an
// earlier family left is read. Family, Model and Firmware are kept.
void Set_Legacy_Layout(const QString& family_text, Legacy_Trace_Layout& layout);

} // namespace KorvCapture
