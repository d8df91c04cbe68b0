#pragma once

#include <QString>

// Where the fields of a spectrum-analyser record lie, and, in the same record type, those of
// the RSSI, power-meter, high-accuracy power-meter and E1/T1 records: 1-based byte positions
// counting the 2-byte length prefix (0: the record has no such field), bit masks (0 never tests
// true) and the record's scale constants. Offset levels read (value - 270000) / LevelDivisor.
struct SA_Trace_Layout
{
    qint16 Pos_Firmware = 0;
    qint16 Pos_TraceMode = 0;
    qint16 Pos_Time = 0;
    qint16 Pos_Date = 0;
    qint16 Pos_Designator = 0;
    qint16 Pos_NumPoints = 0;
    qint16 Pos_StartFreq = 0;
    qint16 Pos_StopFreq = 0;
    qint16 Pos_CenterFreq = 0;
    qint16 Pos_FreqSpan = 0;
    qint16 Pos_MinFreqStep = 0;
    qint16 Pos_RefLevel = 0;
    qint16 Pos_ScalePerDiv = 0;
    qint16 Pos_MarkerPoint1 = 0;
    qint16 Pos_MarkerPoint2 = 0;
    qint16 Pos_MarkerPoint3 = 0;
    qint16 Pos_MarkerPoint4 = 0;
    qint16 Pos_MarkerPoint5 = 0;
    qint16 Pos_MarkerPoint6 = 0;
    // The ten 16-byte limit segments follow the 4-byte single limit, where the record has them.
    qint16 Pos_LimitValue = 0;
    qint16 Pos_RBW = 0;
    qint16 Pos_VBW = 0;
    qint16 Pos_GpsLatitude = 0;
    qint16 Pos_GpsLongitude = 0;
    qint16 Pos_GpsAltitude = 0;
    qint32 Pos_HipmStatus = 0;
    qint16 Pos_OccBwMethod = 0;
    qint16 Pos_OccBwPercent = 0;
    qint16 Pos_OccBwDbc = 0;
    qint16 Mask_OccBwOn = 0;
    qint16 Pos_Attenuation = 0;
    qint16 Pos_AntennaName = 0;
    qint16 Pos_MarkerOnByte = 0;
    qint16 Pos_DeltaByte = 0;
    qint16 Pos_SettingsByte = 0;
    qint16 Pos_LimitByte1 = 0;
    qint16 Pos_LimitByte2 = 0;
    qint16 Pos_LimitByte3 = 0;
    qint16 Pos_AveragingByteAlt = 0;
    qint16 Pos_FunctionByte = 0;
    qint16 Pos_CiByte = 0;
    // 4 bytes a point (8 in an RSSI record).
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
    qint16 Pos_MarkerType = 0;
    qint32 Pos_HipmSetting2 = 0;
    qint32 Pos_HipmSetting3 = 0;
    qint32 Pos_HipmSetting4 = 0;
    qint32 Pos_HipmSetting5 = 0;
    // The high-accuracy power-meter layout keeps the position of its setting 6 here.
    qint16 Mask_LimitOn = 0;
    qint16 Mask_LimitSegmented = 0;
    qint16 Mask_TransmissionCal = 0;
    qint16 Mask_SaBiasTee = 0;
    // The high-accuracy power-meter layout keeps the position of its max-hold byte here.
    qint16 Mask_MaxHold = 0;
    qint16 Mask_MinHold = 0;
    qint16 Mask_TraceMath = 0;
    double FreqDivisor = 0;
    double FreqMultiplier = 0;
    QString FreqUnitName {};
    double LevelDivisor = 0;
    qint16 Mask_Detection = 0;
    qint16 Mask_AmplitudeUnit = 0;
    qint16 Mask_AntennaFactor = 0;
    qint32 Pos_RefLevelOffset = 0;
    qint32 Pos_ExtRefFreq = 0;
    qint32 Pos_SignalStdIndex = 0;
    qint32 Pos_PowerMeterUnit = 0;
    qint32 Pos_PowerOffsetStatus = 0;
    qint32 Pos_PowerOffset = 0;
    qint32 Pos_PowerRelativeStatus = 0;
    qint32 Pos_PowerRelative = 0;
    qint32 Pos_HipmSetting1 = 0;
    qint32 Pos_RmsAveraging = 0;
    qint32 Pos_PowerZeroStatus = 0;
    qint32 Pos_ExtRefStatus = 0;
    qint32 Pos_PowerReading = 0;
    qint32 Pos_E1T1_ReceiveInput = 0;
    qint32 Pos_E1T1_FramingMode = 0;
    qint32 Pos_E1T1_LineCoding = 0;
    qint32 Pos_E1T1_TxLevel = 0;
    qint32 Pos_E1T1_ClockSource = 0;
    qint32 Pos_E1T1_ErrorInsertType = 0;
    qint32 Pos_E1T1_LoopCode = 0;
    qint32 Pos_E1T1_LoopType = 0;
    qint32 Pos_E1T1_CRCMethod = 0;
    qint32 Pos_E1T1_DisplayType = 0;
    qint32 Pos_E1T1_Impedance = 0;
    qint32 Pos_E1T1_Pattern = 0;
    qint32 Pos_E1T1_PatternInvert = 0;
    qint32 Pos_E1T1_InsertBitError = 0;
    qint32 Pos_E1T1_InsertBPVError = 0;
    qint32 Pos_E1T1_InsertFrameError = 0;
    qint32 Pos_E1T1_MeasurementDuration = 0;
    qint32 Pos_E1T1_HistogramResolution = 0;
    qint32 Pos_E1T1_FrameSyncStatus = 0;
    qint32 Pos_E1T1_PatternSyncStatus = 0;
    qint32 Pos_E1T1_CarrierStatus = 0;
    qint32 Pos_E1T1_RxAlarms = 0;
    qint32 Pos_E1T1_BPVErrorCount = 0;
    qint32 Pos_E1T1_CRCErrorCount = 0;
    qint32 Pos_E1T1_FrameErrorCount = 0;
    qint32 Pos_E1T1_LOFErrorCount = 0;
    qint32 Pos_E1T1_EBitErrorCount = 0;
    qint32 Pos_E1T1_ErroredSeconds = 0;
    qint32 Pos_E1T1_BitCount = 0;
    qint32 Pos_E1T1_BitErrors = 0;
    qint32 Pos_E1T1_UserPattern = 0;
    double Pos_E1T1_StartTime = 0;
    double Pos_E1T1_StopTime = 0;
    double Pos_E1T1_ElapsedTime = 0;
    double Pos_E1T1_BitErrorRate = 0;
    // The first of 100 entries of 5 bytes.
    qint32 Pos_E1T1_Histogram = 0;
    qint32 Pos_E1T1_Value16 = 0;
    qint32 Pos_E1T1_Value32 = 0;
    qint32 Pos_Channel = 0;
    qint32 Pos_CellStandard = 0;
    qint32 Pos_EstimatedBW = 0;
    qint32 Pos_IaFrequency = 0;
    qint32 Pos_TriggerType = 0;
    qint32 Pos_TriggerPosition = 0;
    qint32 Pos_MinSweepTime = 0;
    qint32 Pos_VideoTriggerLevel = 0;
    qint32 Pos_Impedance = 0;
    double Pos_ImpedanceLoss = 0;
    qint32 Pos_TgFreqOffset = 0;
    qint32 Pos_TgOutputLevel = 0;
    double Pos_FreqScaleFactor = 0;
    double Pos_FreqRangeA = 0;
    double Pos_FreqRangeB = 0;
    qint32 Pos_RssiMin = 0;
    qint32 Pos_RssiMax = 0;
    qint32 Pos_RssiDuration = 0;
    qint32 Pos_RssiSetting = 0;
    qint16 Pos_RssiLinkType = 0;
    qint32 Pos_GpsLatitudeRaw = 0;
    qint32 Pos_GpsLongitudeRaw = 0;
    qint32 Pos_GpsAltitudeRaw = 0;
    double Pos_LinkedTrace = 0;
    double Mask_CiOn = 0;
    double Mask_CarrierType = 0;
    // Also the narrowband interference power.
    double Pos_CarrierPower = 0;
    double Pos_InterferenceWB = 0;
    double Pos_InterferenceBB = 0;
    double Pos_SignalStdLink = 0;
    qint16 Pos_SaStatusByte = 0;
    // Positions in the extra-setup-A reply.
    qint16 PosA_Settings1 = 0;
    qint16 PosA_Settings2 = 0;
    qint16 PosA_Settings3 = 0;
    qint16 PosA_Settings4 = 0;
    qint16 PosA_Settings5 = 0;
    // Family 11 keeps these bits in its function byte.
    qint16 Mask_LinearDisplay = 0;
    qint16 Mask_LinearUnit = 0;
    qint16 Mask_Preamp = 0;
    qint16 Mask_Normalization = 0;
    qint16 Mask_SaOption = 0;
    qint16 Mask_DynamicAttenuation = 0;
    // Positions in the extra-setup-B reply.
    double PosB_IntegrationBW = 0;
    double PosB_ChanPwr = 0;
    qint16 Mask_ChanPwrOn = 0;
    double PosB_ChanPwrDensity = 0;
    double PosA_MainChanBW = 0;
    double PosA_AdjChanBW = 0;
    double PosA_ChanSpacing = 0;
    double PosA_MainChanPwr = 0;
    double PosA_LowerChanPwr = 0;
    double PosA_UpperChanPwr = 0;
    qint16 Mask_AcprOn = 0;
    qint16 Pos_AveragingByte = 0;
    qint16 Mask_Averaging = 0;

    friend bool operator==(const SA_Trace_Layout&, const SA_Trace_Layout&) = default;
};

// The capture's working layout, set before each spectrum-like trace is decoded.
extern SA_Trace_Layout SA_Layout;
// The family-10 spectrum layout that start-up fills for the upload records (their frequency
// and level divisors).
extern SA_Trace_Layout Upload_Layout;

// Every setter below starts from a zeroed record, so nothing an earlier family or kind left is
// read. firmware is the identified instrument's (it matters for family 19). A setter that
// returns false found no record of its kind for the family (its key position stays 0): a
// decode with that layout fails.
namespace KorvCapture {

void Set_SA_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware);
// Every family's RSSI record has the same layout.
void Set_RSSI_Layout(SA_Trace_Layout& layout);
// Key position: the reading. Families outside the power-meter group get the spectrum layout
// of the families without a table of their own.
bool Set_PowerMeter_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware);
// Key position: the reading. The record has no unit byte.
bool Set_HIPM_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware);
// Key position: the histogram. Families outside the E1/T1 group get the spectrum layout of the
// families without a table of their own.
bool Set_E1T1_Layout(qint16 family, SA_Trace_Layout& layout, const QString& firmware);

} // namespace KorvCapture
