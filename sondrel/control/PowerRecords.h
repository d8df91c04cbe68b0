#pragma once

#include <QString>
#include <QtGlobal>

// The readings and settings of the power-meter, power-monitor and high-accuracy power-meter
// traces, as the control holds them for its screens, files and upload records. A new record is
// the reset state every decode and load starts from.
namespace sondrel {

// Kinds 64 (power meter) and 65 (power monitor); a monitor sets a subset of the fields.
struct PM_Record
{
    quint8 MeterMode = 0;
    quint8 MeterUnit = 0;
    float StartFrequency = 0.0f; // MHz
    float StopFrequency = 0.0f; // MHz
    float CenterFreq = 0.0f; // MHz
    float FreqSpan = 0.0f; // MHz
    QString PowerOffsetStatus;
    QString CalFlag;
    float PowerOffset = 0.0f; // dB
    QString PowerRelativeStatus;
    float PowerRelative = 0.0f; // dB
    QString AveragingLevel;
    QString PowerZeroStatus;
    QString ExternalRefStatus;
    float ExternalRefFreq = 0.0f; // MHz
    QString SignalStandard;
    qint16 ChannelSelection = 0;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    QString SignalStandardLinkType;
    float Reading = 0.0f; // dBm
};

// Kind 67.
struct HIPM_Record
{
    float CenterFreq = 0.0f; // MHz
    float Reading = 0.0f; // dBm
    QString MaxHold;
    QString PowerOffsetStatus;
    float PowerOffset = 0.0f; // dB
    QString MeasOffsetStatus;
    float MeasOffset = 0.0f;
    float PowerRelative = 0.0f; // dB
    QString PowerRelativeStatus;
    QString RANValue; // the number of averages
    QString SignalStandard;
    QString PowerZeroStatus;
    QString LimitStatusMask;
    float UpperLimit = 0.0f; // dBm
    float LowerLimit = 0.0f; // dBm
    float LimitUnitDisplay = 0.0f;
    QString ErrorMesStatus;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    QString SignalStandardLinkType;
    QString UTCTime;
};

} // namespace sondrel
