#pragma once

#include "CaptureDateTexts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>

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
    // Sweeps 1 to 80, empty for a sweep whose stamp never arrived; 0 stays empty.
    std::array<QString, SpectroSweeps + 1> TimeStamp;
    qint32 GPSLatitude = 0;
    qint32 GPSLongitude = 0;
    qint16 GPSAltitude = 0;
};

// The received level (0 to 255) of each point of each sweep, per trace number, or none where the
// point never arrived; a trace number takes its room on its first level. Positions outside trace
// numbers 0-5, sweeps 1-80 and points 1-401 hold nothing and read 0.
class SpectroLevels
{
public:
    std::optional<quint8> Level(int Trace, int Sweep, int Point) const
    {
        const qint16 level = stored(Trace, Sweep, Point);
        return level == Missing ? std::nullopt : std::optional<quint8>(quint8(level));
    }
    // The colour band a screen draws the level in (0 to 15); none where the point never arrived.
    std::optional<quint8> Band(int Trace, int Sweep, int Point) const
    {
        return bandOf(stored(Trace, Sweep, Point));
    }

    // Each run of neighbouring points of one band in the sweep, left to right, as Band gives
    // each point's: Visit(first point, last point, band), the band none for a run of points that
    // never arrived. A screen's redraw visits every point of every sweep.
    template<typename Visit> void ForEachBandRun(int Trace, int Sweep, Visit&& visit) const
    {
        const QList<qint16>* levels = trace(Trace);
        const std::size_t first = index(Sweep, 1);
        if (!levels || first >= std::size_t(levels->size())) {
            visit(1, SpectroPoints, bandOf(0));
            return;
        }
        const qint16* level = levels->constData() + first;
        int start = 0;
        int run = bandCode(level[0]);
        for (int p = 1; p < SpectroPoints; ++p) {
            const int code = bandCode(level[p]);
            if (code == run)
                continue;
            visit(start + 1, p, bandOf(level[start]));
            start = p;
            run = code;
        }
        visit(start + 1, SpectroPoints, bandOf(level[start]));
    }

    void SetLevel(int Trace, int Sweep, int Point, std::optional<quint8> Value)
    {
        if (!trace(Trace) || !inside(Sweep, Point))
            return;
        QList<qint16>& levels = traces_[std::size_t(Trace)];
        if (levels.isEmpty())
            levels.resize(SpectroSweeps * SpectroPoints);
        levels[qsizetype(index(Sweep, Point))] = Value ? qint16(*Value) : Missing;
    }
    void ResetTrace(int Trace)
    {
        if (trace(Trace))
            traces_[std::size_t(Trace)].clear();
    }

private:
    static constexpr qint16 Missing = -1;

    // What a run compares point by point: a level's band, and Missing (-1) stays -1.
    static int bandCode(qint16 level) { return level >> 4; }
    static std::optional<quint8> bandOf(qint16 level)
    {
        return level == Missing ? std::nullopt : std::optional<quint8>(quint8(level / 16));
    }
    // The level held at the position, Missing where it never arrived, 0 where nothing is held.
    qint16 stored(int Trace, int Sweep, int Point) const
    {
        const std::size_t at = index(Sweep, Point);
        const QList<qint16>* levels = trace(Trace);
        return levels && at < std::size_t(levels->size()) ? levels->at(qsizetype(at)) : 0;
    }

    static bool inside(int Sweep, int Point)
    {
        return Sweep >= 1 && Sweep <= SpectroSweeps && Point >= 1 && Point <= SpectroPoints;
    }
    static std::size_t index(int Sweep, int Point)
    {
        return inside(Sweep, Point) ? std::size_t((Sweep - 1) * SpectroPoints + Point - 1) : std::size_t(-1);
    }
    const QList<qint16>* trace(int Trace) const
    {
        return Trace >= 0 && Trace < SpectroTraceNumbers ? &traces_[std::size_t(Trace)] : nullptr;
    }

    std::array<QList<qint16>, SpectroTraceNumbers> traces_;
};

} // namespace sondrel
