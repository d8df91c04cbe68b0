#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace sondrel {

constexpr int GsmCurvePoints = 401;

// The last GSM demodulator trace decoded or loaded: its settings, results and three curves.
struct GsmRecord
{
    double Version = 0;
    qint16 ScaleDivisor = 0;
    float CenterFrequency = 0;
    float ExternalReferenceFrequency = 0;
    QString SignalStandard;
    quint8 DisplayType = 0;
    quint8 DisplayUnits = 0;
    float PowerOffset = 0;
    qint16 Channel = 0;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
    QString RefLevelOffsetCalStatus;
    float MeasuredChannelPower = 0;
    float MeasuredBurstPower = 0;
    float FrequencyError = 0;
    float OccupiedBandwidth = 0;
    qint16 MeasuredTSC = 0;
    std::array<float, GsmCurvePoints> Spectrum {};
    std::array<float, GsmCurvePoints> Frame {};
    std::array<float, GsmCurvePoints> Slot {};
};

// The curve slot 0 holds.
enum GsmView : qint16
{
    GsmFrequencyView = 0,
    GsmFrameView = 1,
    GsmSlotView = 2,
};

} // namespace sondrel
