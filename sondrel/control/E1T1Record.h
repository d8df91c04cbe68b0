#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The settings, counters and error histogram of the E1 and T1 tester traces (kinds 112 and 96),
// as the control holds them for its screens, files and upload records. A new record is the
// reset state every decode and load starts from.
namespace sondrel {

constexpr int E1T1HistogramLength = 100;

// One interval of the error histogram.
struct E1T1HistogramEntry
{
    quint8 ErrorFlags = 0; // bit mask of the error kinds seen
    qint32 Count = 0;
};

struct E1T1_Record
{
    QString ReceiveInput;
    QString FramingMode;
    QString LineCoding;
    QString TxLevel;
    QString ClockSource;
    QString ErrorInsertType;
    quint8 LoopCode = 0;
    quint8 LoopType = 0;
    QString CRCMethod;
    QString DisplayType;
    QString Impedance;
    QString Pattern;
    QString PatternInvertStatus;
    qint16 InsertBitError = 0;
    qint16 InsertBPVError = 0;
    qint16 InsertFrameError = 0;
    QString MeasurementDuration;
    QString HistogramResolution;
    QString FrameSyncStatus;
    QString PatternSyncStatus;
    QString CarrierStatus;
    QString RxAlarms;
    qint32 BPVErrorCount = 0;
    qint32 CRCErrorCount = 0;
    qint32 FrameErrorCount = 0;
    qint32 LOFErrorCount = 0;
    qint32 EBitErrorCount = 0;
    qint32 ErroredSeconds = 0;
    qint32 BitCount = 0;
    qint32 BitErrors = 0;
    qint32 UserDefinedPattern = 0;
    QString MeasurementStartTime = QString(8, u' ');
    QString MeasurementStopTime = QString(11, u' ');
    QString ElapsedTime = QString(11, u' ');
    QString BitErrorRate = QString(8, u' ');
    std::array<E1T1HistogramEntry, E1T1HistogramLength> Histogram {};
    quint8 VppScaling = 0;
    float VppValue = 0.0f;
    QString VppImpedance;
    QString VppRxConfig;
    float ReceiveFrequency = 0.0f;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    quint8 DS0ChannelInsertState = 0;
    quint8 DS0ChannelNumber = 0;
    qint16 DS0AudioMonitorVolume = 0;
    float DS0SendLevel = 0.0f;
    qint16 DS0SendFrequency = 0;
    float DS0ReceiveLevel = 0.0f;
    qint16 DS0ReceiveFrequency = 0;
    qint16 DegradedMinutes = 0;
    qint32 SeverelyErroredSeconds = 0;
    qint32 UnavailableSeconds = 0;
};

} // namespace sondrel
