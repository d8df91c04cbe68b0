/*
 * Puts a plot's settings, texts and sub-objects on the bus, reading and writing the live Plot
 * behind self. Header, HeaderBuffer and PointsBuffer travel as byte arrays: getters encode them
 * with encodeUnits, and setters share setUnits, which also records on the plot whether decoding
 * has ever failed. Frequencies, markers and axes are given as paths to objects with servants of
 * their own, so clients change them there and not through the plot.
 */
#include "GeneralDate.h"
#include "PlotObjects.h"
#include "Servants.h"
#include "UnitText.h"

namespace harnel::server {

QString PlotServant::Key() const
{
    return self<harnel::Plot>().Key;
}
void PlotServant::setKey(const QString& value)
{
    self<harnel::Plot>().Key = value;
}
// The plot itself keeps the collection alive, so the caller is not made a holder. A client that
// drops the plot can lose this path with it.
QDBusObjectPath PlotServant::Frequencies()
{
    return pathOf(self<harnel::Plot>().Frequencies());
}
void PlotServant::setFrequencies(const QDBusObjectPath& value)
{
    guarded([&] {
        // Only a live Frequencies object replaces the present one; "/" or a stale path changes
        // nothing, and another class is answered with a type mismatch.
        if (auto frequencies = objectAt<harnel::Frequencies>(value))
            self<harnel::Plot>().Frequencies() = frequencies;
    });
}
// Common path for the three encoded texts; the member pointer selects which field of the plot is
// written.
void PlotServant::setUnits(PlotText text, const QByteArray& value)
{
    harnel::Plot& plot = self<harnel::Plot>();
    const std::optional<QString> decoded = decodeUnits(value);
    // The flag is sticky and shared by the three texts: if HeaderBuffer fails to decode and Header
    // then succeeds, TextsBroken stays true. A later good text does not show that the earlier one
    // was repaired.
    plot.TextsBroken = plot.TextsBroken || !decoded;
    // Bytes that fail to decode leave the field empty, so the former text is not kept and cannot
    // be mistaken for the new one.
    plot.*text = decoded.value_or(QString());
}
// A D-Bus string must be valid UTF-8 without NUL characters; a byte array has no such limit, so
// the encoded text can be carried whatever it contains.
QByteArray PlotServant::HeaderBuffer() const
{
    return encodeUnits(self<harnel::Plot>().HeaderBuffer);
}
void PlotServant::setHeaderBuffer(const QByteArray& value)
{
    setUnits(&harnel::Plot::HeaderBuffer, value);
}
QString PlotServant::TimeStamp() const
{
    // The plot's stamp is never set: the time form of midnight.
    return general_date::timeText(QTime(0, 0));
}
QByteArray PlotServant::Header() const
{
    return encodeUnits(self<harnel::Plot>().Header);
}
void PlotServant::setHeader(const QByteArray& value)
{
    setUnits(&harnel::Plot::Header, value);
}
QString PlotServant::SubTitle() const
{
    return self<harnel::Plot>().SubTitle;
}
short PlotServant::FontFamily() const
{
    return self<harnel::Plot>().FontFamily;
}
// The axis is changed through its own path, for example by setting Label on it; the plot sees the
// change because both share the one object.
QDBusObjectPath PlotServant::YAxis()
{
    return pathOf(self<harnel::Plot>().YAxis());
}
QDBusObjectPath PlotServant::XAxis()
{
    return pathOf(self<harnel::Plot>().XAxis());
}
short PlotServant::ThickLines() const
{
    return self<harnel::Plot>().ThickLines;
}
void PlotServant::setThickLines(short value)
{
    self<harnel::Plot>().ThickLines = value;
}
double PlotServant::ScaleMin() const
{
    return singleOnBus(self<harnel::Plot>().ScaleMin);
}
// The limit is narrowed to a single, so reading it back may give a slightly different double.
void PlotServant::setScaleMin(double value)
{
    self<harnel::Plot>().ScaleMin = singleFromBus(value);
}
double PlotServant::ScaleMax() const
{
    return singleOnBus(self<harnel::Plot>().ScaleMax);
}
void PlotServant::setScaleMax(double value)
{
    self<harnel::Plot>().ScaleMax = singleFromBus(value);
}
short PlotServant::LimitOn() const
{
    return self<harnel::Plot>().LimitOn;
}
double PlotServant::LimitValue() const
{
    return singleOnBus(self<harnel::Plot>().LimitValue);
}
QString PlotServant::MeasurementUnit() const
{
    return self<harnel::Plot>().MeasurementUnit;
}
void PlotServant::setMeasurementUnit(const QString& value)
{
    self<harnel::Plot>().MeasurementUnit = value;
}
short PlotServant::MeasMode() const
{
    return self<harnel::Plot>().MeasMode;
}
void PlotServant::setMeasMode(short value)
{
    self<harnel::Plot>().MeasMode = value;
}
short PlotServant::PlotType() const
{
    return self<harnel::Plot>().PlotType;
}
void PlotServant::setPlotType(short value)
{
    self<harnel::Plot>().PlotType = value;
}
QDBusObjectPath PlotServant::Markers()
{
    return pathOf(self<harnel::Plot>().Markers());
}
// Encoded afresh on each read from the stored text, so a large buffer costs a conversion every
// time a client asks for it.
QByteArray PlotServant::PointsBuffer() const
{
    return encodeUnits(self<harnel::Plot>().PointsBuffer);
}
void PlotServant::setPointsBuffer(const QByteArray& value)
{
    setUnits(&harnel::Plot::PointsBuffer, value);
}
QString PlotServant::MainTitle() const
{
    return self<harnel::Plot>().MainTitle;
}
QString PlotServant::Version() const
{
    return self<harnel::Plot>().Version;
}
short PlotServant::DataType() const
{
    return self<harnel::Plot>().DataType;
}
short PlotServant::DeltaMarkerReadout() const
{
    return self<harnel::Plot>().DeltaMarkerReadout;
}
short PlotServant::NumPoints() const
{
    return self<harnel::Plot>().NumPoints;
}
// The count is stored as given and is not compared with PointsBuffer or the frequencies here; as a
// short it can reach 32767 at most.
void PlotServant::setNumPoints(short value)
{
    self<harnel::Plot>().NumPoints = value;
}
double PlotServant::StartDistance() const
{
    return self<harnel::Plot>().StartDistance;
}
// Passed on without singleFromBus, unlike the frequency and scale values, so this servant does no
// explicit narrowing of distances.
void PlotServant::setStartDistance(double value)
{
    self<harnel::Plot>().StartDistance = value;
}
double PlotServant::StopDistance() const
{
    return self<harnel::Plot>().StopDistance;
}
void PlotServant::setStopDistance(double value)
{
    self<harnel::Plot>().StopDistance = value;
}
double PlotServant::DielectricConstant() const
{
    return singleOnBus(self<harnel::Plot>().DielectricConstant);
}
QDBusVariant PlotServant::InsertionLoss() const
{
    // The single is widened before it is wrapped: D-Bus has a double type but none for a 32-bit
    // float, so a variant holding a float could not be sent.
    return variantOf(singleOnBus(self<harnel::Plot>().InsertionLoss));
}
bool PlotServant::BaseLine() const
{
    return self<harnel::Plot>().BaseLine;
}
void PlotServant::setBaseLine(bool value)
{
    self<harnel::Plot>().BaseLine = value;
}
QString PlotServant::Name() const
{
    return self<harnel::Plot>().Name;
}
void PlotServant::setName(const QString& value)
{
    self<harnel::Plot>().Name = value;
}
double PlotServant::StartFrequency() const
{
    return singleOnBus(self<harnel::Plot>().StartFrequency);
}
// Start and stop are set independently, with no check of their order, so a client may pass through
// a state where start lies above stop.
void PlotServant::setStartFrequency(double value)
{
    self<harnel::Plot>().StartFrequency = singleFromBus(value);
}
double PlotServant::StopFrequency() const
{
    return singleOnBus(self<harnel::Plot>().StopFrequency);
}
void PlotServant::setStopFrequency(double value)
{
    self<harnel::Plot>().StopFrequency = singleFromBus(value);
}

} // namespace harnel::server
