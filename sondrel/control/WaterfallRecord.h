#pragma once

#include "CaptureDateTexts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The spectrogram (kind 87 when downloaded, 89 when loaded from a file) as the control holds it
// for its screens and files: its settings, one time stamp per sweep, and the levels of each
// trace number. A new record is the reset state every decode and load starts from.
namespace sondrel {

constexpr int SpectroTraceNumbers = 6; // trace numbers 0 to 5
constexpr int SpectroSweeps = 80;
constexpr int SpectroPoints = 401;
constexpr quint8 LoadedSpectroKind = 89;

struct Spectro_Record
{
    QDate Date = text::Zero_Capture_Date();
    QTime Time = QTime(0, 0);
    float CenterFrequency = 0.0f; // MHz
    float SpanFrequency = 0.0f; // MHz
    qint32 RBW = 0; // the instrument's bandwidth code
    qint32 VBW = 0;
    float RefLevel = 0.0f; // dBm
    float ScaleDivision = 0.0f; // dB per division
    qint32 TimeSpan = 0; // minutes
    qint16 SweepInterval = 0; // seconds
    std::array<QString, SpectroSweeps + 1> TimeStamp; // sweeps 1 to 80; 0 stays empty
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
};

// The received level (0 to 255) of each point of each sweep, per trace number; a trace number
// takes its room on its first level. Positions outside trace numbers 0-5, sweeps 1-80 and points
// 1-401 hold nothing and read 0.
class SpectroLevels
{
public:
    quint8 Level(int Trace, int Sweep, int Point) const
    {
        const std::size_t at = index(Sweep, Point);
        const QList<quint8>* levels = trace(Trace);
        return levels && at < std::size_t(levels->size()) ? levels->at(qsizetype(at)) : 0;
    }
    // The colour band a screen draws the level in (0 to 15).
    quint8 Band(int Trace, int Sweep, int Point) const { return Level(Trace, Sweep, Point) / 16; }

    void SetLevel(int Trace, int Sweep, int Point, quint8 Value)
    {
        if (!trace(Trace) || !inside(Sweep, Point))
            return;
        QList<quint8>& levels = traces_[std::size_t(Trace)];
        if (levels.isEmpty())
            levels.resize(SpectroSweeps * SpectroPoints);
        levels[qsizetype(index(Sweep, Point))] = Value;
    }
    void ResetTrace(int Trace)
    {
        if (trace(Trace))
            traces_[std::size_t(Trace)].clear();
    }

private:
    static bool inside(int Sweep, int Point)
    {
        return Sweep >= 1 && Sweep <= SpectroSweeps && Point >= 1 && Point <= SpectroPoints;
    }
    static std::size_t index(int Sweep, int Point)
    {
        return inside(Sweep, Point) ? std::size_t((Sweep - 1) * SpectroPoints + Point - 1) : std::size_t(-1);
    }
    const QList<quint8>* trace(int Trace) const
    {
        return Trace >= 0 && Trace < SpectroTraceNumbers ? &traces_[std::size_t(Trace)] : nullptr;
    }

    std::array<QList<quint8>, SpectroTraceNumbers> traces_;
};

} // namespace sondrel
