/*
 * Gives the small library objects (markers, axes, points, frequencies and captures) their
 * properties on the bus, each getter and setter working directly on the field or accessor of the
 * live object behind self. Nothing is cached here, so a change made through the bus is seen at
 * once by library code that shares the object. Floating-point fields pass through singleOnBus and
 * singleFromBus, while sub-objects travel as paths.
 */
#include "DatabaseObjects.h"
#include "PlotObjects.h"
#include "Servants.h"

namespace harnel::server {

short MarkerServant::Status() const
{
    return self<harnel::Marker>().Status;
}
void MarkerServant::setStatus(short value)
{
    self<harnel::Marker>().Status = value;
}
short MarkerServant::ArrayPoint() const
{
    return self<harnel::Marker>().ArrayPoint;
}
void MarkerServant::setArrayPoint(short value)
{
    self<harnel::Marker>().ArrayPoint = value;
}
double MarkerServant::Frequency() const
{
    return singleOnBus(self<harnel::Marker>().Frequency);
}
// Storing narrows to a single, which has 24 significant bits: 16777217 is kept as 16777216, and
// that is what the getter then returns. A client that checks its write by reading it back must
// allow for this.
void MarkerServant::setFrequency(double value)
{
    self<harnel::Marker>().Frequency = singleFromBus(value);
}
short MarkerServant::Point() const
{
    return self<harnel::Marker>().Point;
}
void MarkerServant::setPoint(short value)
{
    self<harnel::Marker>().Point = value;
}
double MarkerServant::Value() const
{
    return singleOnBus(self<harnel::Marker>().Value);
}
void MarkerServant::setValue(double value)
{
    self<harnel::Marker>().Value = singleFromBus(value);
}
double MarkerServant::DeltaStatus() const
{
    return singleOnBus(self<harnel::Marker>().DeltaStatus);
}
// Although its name suggests a flag, this value is carried as a single, unlike Status, which is a
// short.
void MarkerServant::setDeltaStatus(double value)
{
    self<harnel::Marker>().DeltaStatus = singleFromBus(value);
}

short YAxisServant::Style() const
{
    return self<harnel::YAxis>().Style;
}
void YAxisServant::setStyle(short value)
{
    self<harnel::YAxis>().Style = value;
}
short YAxisServant::Ticks() const
{
    return self<harnel::YAxis>().Ticks;
}
void YAxisServant::setTicks(short value)
{
    self<harnel::YAxis>().Ticks = value;
}
QString YAxisServant::Label() const
{
    return self<harnel::YAxis>().Label;
}
void YAxisServant::setLabel(const QString& value)
{
    self<harnel::YAxis>().Label = value;
}

QString XAxisServant::Label() const
{
    return self<harnel::XAxis>().Label;
}
void XAxisServant::setLabel(const QString& value)
{
    self<harnel::XAxis>().Label = value;
}
QString XAxisServant::Unit() const
{
    return self<harnel::XAxis>().Unit;
}
void XAxisServant::setUnit(const QString& value)
{
    self<harnel::XAxis>().Unit = value;
}

double PointServant::Phase() const
{
    return singleOnBus(self<harnel::Point>().Phase);
}
// A value such as 0.1 reads back as about 0.10000000149, the nearest single widened again.
void PointServant::setPhase(double value)
{
    self<harnel::Point>().Phase = singleFromBus(value);
}
double PointServant::Magnitude() const
{
    return singleOnBus(self<harnel::Point>().Magnitude);
}
void PointServant::setMagnitude(double value)
{
    self<harnel::Point>().Magnitude = singleFromBus(value);
}

short DistanceMarkerServant::Point() const
{
    return self<harnel::DistanceMarker>().Point;
}
void DistanceMarkerServant::setPoint(short value)
{
    self<harnel::DistanceMarker>().Point = value;
}

// The path is given without recording the caller as holder: the frequency's own reference keeps
// the points alive. Replacing them through setPoints can therefore end an object whose path a
// client still remembers.
QDBusObjectPath FrequencyServant::Points()
{
    return pathOf(self<harnel::Frequency>().Points());
}
void FrequencyServant::setPoints(const QDBusObjectPath& value)
{
    guarded([&] {
        // objectAt checks the class before its static cast, so a path to a plot, say, becomes a
        // type mismatch reply and not a wrongly typed pointer. A null result keeps the present
        // points.
        if (auto points = objectAt<harnel::Points>(value))
            self<harnel::Frequency>().Points() = points;
    });
}
double FrequencyServant::Value() const
{
    return singleOnBus(self<harnel::Frequency>().Value);
}
void FrequencyServant::setValue(double value)
{
    self<harnel::Frequency>().Value = singleFromBus(value);
}

QString CaptureServant::Operator() const
{
    return self<harnel::Capture>().Operator;
}
void CaptureServant::setOperator(const QString& value)
{
    self<harnel::Capture>().Operator = value;
}
QString CaptureServant::Description() const
{
    return self<harnel::Capture>().Description;
}
void CaptureServant::setDescription(const QString& value)
{
    self<harnel::Capture>().Description = value;
}
int CaptureServant::CaptureID() const
{
    return self<harnel::Capture>().CaptureID;
}
void CaptureServant::setCaptureID(int value)
{
    self<harnel::Capture>().CaptureID = value;
}
// Unlike the fields around it, the stamp goes through a pair of Capture methods, so the form of
// the text and the handling of odd input are decided there.
QString CaptureServant::TimeStamp() const
{
    return self<harnel::Capture>().TimeStamp();
}
void CaptureServant::setTimeStamp(const QString& value)
{
    self<harnel::Capture>().setTimeStamp(value);
}

} // namespace harnel::server
