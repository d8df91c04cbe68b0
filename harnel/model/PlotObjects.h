#pragma once

#include "Collections.h"
#include "Object.h"

#include <QString>

#include <memory>

// The plot object model: a plot with its markers and the plain holder classes of the library.
// Every number starts at 0, every text empty, every Boolean false.
namespace harnel {

class Marker : public ObjectOf<ClassId::Marker>
{
public:
    qint16 Status = 0;
    qint16 ArrayPoint = 0;
    float Frequency = 0;
    qint16 Point = 0;
    float Value = 0;
    float DeltaStatus = 0;
};

class YAxis : public ObjectOf<ClassId::YAxis>
{
public:
    qint16 Style = 0;
    qint16 Ticks = 0;
    QString Label;
};

class XAxis : public ObjectOf<ClassId::XAxis>
{
public:
    QString Label;
    QString Unit;
};

class Point : public ObjectOf<ClassId::Point>
{
public:
    float Phase = 0;
    float Magnitude = 0;
};

class DistanceMarker : public ObjectOf<ClassId::DistanceMarker>
{
public:
    qint16 Point = 0;
};

class Points : public ObjectOf<ClassId::Points>, public PositionalCollection<Point>
{
};
class Markers : public ObjectOf<ClassId::Markers>, public PositionalCollection<Marker>
{
};
class DistanceMarkers : public ObjectOf<ClassId::DistanceMarkers>, public PositionalCollection<DistanceMarker>
{
};

class Frequency : public ObjectOf<ClassId::Frequency>
{
public:
    std::shared_ptr<harnel::Points>& Points() { return madeOnFirstUse(points_); }
    float Value = 0;

private:
    std::shared_ptr<harnel::Points> points_;
};

class Frequencies : public ObjectOf<ClassId::Frequencies>, public PositionalCollection<Frequency>
{
};

// One stored trace. The properties that nothing in the system fills keep their initial values
// and are read-only on the bus.
class Plot : public ObjectOf<ClassId::Plot>
{
public:
    QString Key;
    std::shared_ptr<harnel::Frequencies>& Frequencies() { return madeOnFirstUse(frequencies_); }
    QString HeaderBuffer;
    QString Header;
    QString SubTitle;
    qint16 FontFamily = 0;
    std::shared_ptr<harnel::YAxis>& YAxis() { return madeOnFirstUse(yAxis_); }
    std::shared_ptr<harnel::XAxis>& XAxis() { return madeOnFirstUse(xAxis_); }
    qint16 ThickLines = 0;
    float ScaleMin = 0;
    float ScaleMax = 0;
    qint16 LimitOn = 0;
    float LimitValue = 0;
    QString MeasurementUnit;
    qint16 MeasMode = 0;
    qint16 PlotType = 0;
    std::shared_ptr<harnel::Markers>& Markers() { return madeOnFirstUse(markers_); }
    QString PointsBuffer;
    QString MainTitle;
    QString Version;
    qint16 DataType = 0;
    qint16 DeltaMarkerReadout = 0;
    qint16 NumPoints = 0;
    double StartDistance = 0;
    double StopDistance = 0;
    float DielectricConstant = 0;
    float InsertionLoss = 0;
    bool BaseLine = false;
    QString Name;
    float StartFrequency = 0;
    float StopFrequency = 0;
    // A hand-over text came with an odd number of bytes: a store of this plot fails.
    bool TextsBroken = false;

private:
    std::shared_ptr<harnel::Frequencies> frequencies_;
    std::shared_ptr<harnel::YAxis> yAxis_;
    std::shared_ptr<harnel::XAxis> xAxis_;
    std::shared_ptr<harnel::Markers> markers_;
};

// The plots loaded for hand-over, by key and position.
class Plots : public ObjectOf<ClassId::Plots>, private KeyedCollection<Plot>
{
public:
    // Adding under a key in use replaces the plot held there; the new one goes last.
    void Add(const std::shared_ptr<Plot>& plot, const QString& key);
    using KeyedCollection::Count;
    using KeyedCollection::ItemAt;
    using KeyedCollection::ItemByKey;
    using KeyedCollection::RemoveAt;
    using KeyedCollection::RemoveByKey;
};

} // namespace harnel
