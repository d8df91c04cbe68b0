/*
 * Declares the QObjects that stand behind the bus interfaces. A call reaches a generated adaptor,
 * which finds the member here by name; values cross in Qt's D-Bus types, and other objects are
 * named by object path, not by pointer. The interface servants inherit their constructors from
 * ServantBase, while LibraryServant is a plain QObject that works on the Registry. A client gets a
 * path from its CreateObject and can then pass that path to an Add or to a writable path property.
 */
#pragma once

#include "PlotObjects.h"
#include "ServantBase.h"

#include <QByteArray>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>

// The objects that answer the bus, one class per interface of the contract; the generated
// adaptors call their members by the contract's names.
namespace harnel::server {

class MarkerServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(short Status READ Status WRITE setStatus)
    Q_PROPERTY(short ArrayPoint READ ArrayPoint WRITE setArrayPoint)
    Q_PROPERTY(double Frequency READ Frequency WRITE setFrequency)
    Q_PROPERTY(short Point READ Point WRITE setPoint)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(double DeltaStatus READ DeltaStatus WRITE setDeltaStatus)

public:
    using ServantBase::ServantBase;
    // The property lines above name these readers and setters, and moc generates calls to them, so
    // a member and its property line have to be renamed together.
    short Status() const;
    void setStatus(short value);
    short ArrayPoint() const;
    void setArrayPoint(short value);
    double Frequency() const;
    void setFrequency(double value);
    short Point() const;
    void setPoint(short value);
    double Value() const;
    void setValue(double value);
    double DeltaStatus() const;
    void setDeltaStatus(double value);
};

// A property without WRITE, such as TimeStamp, YAxis or LimitOn, is read-only:
// QObject::setProperty returns false for it and changes nothing.
class PlotServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QDBusObjectPath Frequencies READ Frequencies WRITE setFrequencies)
    Q_PROPERTY(QByteArray HeaderBuffer READ HeaderBuffer WRITE setHeaderBuffer)
    Q_PROPERTY(QString TimeStamp READ TimeStamp)
    Q_PROPERTY(QByteArray Header READ Header WRITE setHeader)
    Q_PROPERTY(QString SubTitle READ SubTitle)
    Q_PROPERTY(short FontFamily READ FontFamily)
    Q_PROPERTY(QDBusObjectPath YAxis READ YAxis)
    Q_PROPERTY(QDBusObjectPath XAxis READ XAxis)
    Q_PROPERTY(short ThickLines READ ThickLines WRITE setThickLines)
    Q_PROPERTY(double ScaleMin READ ScaleMin WRITE setScaleMin)
    Q_PROPERTY(double ScaleMax READ ScaleMax WRITE setScaleMax)
    Q_PROPERTY(short LimitOn READ LimitOn)
    Q_PROPERTY(double LimitValue READ LimitValue)
    Q_PROPERTY(QString MeasurementUnit READ MeasurementUnit WRITE setMeasurementUnit)
    Q_PROPERTY(short MeasMode READ MeasMode WRITE setMeasMode)
    Q_PROPERTY(short PlotType READ PlotType WRITE setPlotType)
    Q_PROPERTY(QDBusObjectPath Markers READ Markers)
    Q_PROPERTY(QByteArray PointsBuffer READ PointsBuffer WRITE setPointsBuffer)
    Q_PROPERTY(QString MainTitle READ MainTitle)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(short DataType READ DataType)
    Q_PROPERTY(short DeltaMarkerReadout READ DeltaMarkerReadout)
    Q_PROPERTY(short NumPoints READ NumPoints WRITE setNumPoints)
    Q_PROPERTY(double StartDistance READ StartDistance WRITE setStartDistance)
    Q_PROPERTY(double StopDistance READ StopDistance WRITE setStopDistance)
    Q_PROPERTY(double DielectricConstant READ DielectricConstant)
    Q_PROPERTY(QDBusVariant InsertionLoss READ InsertionLoss)
    Q_PROPERTY(bool BaseLine READ BaseLine WRITE setBaseLine)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double StartFrequency READ StartFrequency WRITE setStartFrequency)
    Q_PROPERTY(double StopFrequency READ StopFrequency WRITE setStopFrequency)

public:
    using ServantBase::ServantBase;
    QString Key() const;
    void setKey(const QString& value);
    QDBusObjectPath Frequencies();
    // Of the plot's four object properties only this one can be replaced by the client; YAxis,
    // XAxis and Markers have no setter.
    void setFrequencies(const QDBusObjectPath& value);
    // An array of bytes, not a D-Bus string: a D-Bus string must be valid UTF-8 without a zero
    // byte, and bytes have no such limit.
    QByteArray HeaderBuffer() const;
    void setHeaderBuffer(const QByteArray& value);
    QString TimeStamp() const;
    QByteArray Header() const;
    void setHeader(const QByteArray& value);
    QString SubTitle() const;
    short FontFamily() const;
    QDBusObjectPath YAxis();
    QDBusObjectPath XAxis();
    short ThickLines() const;
    void setThickLines(short value);
    double ScaleMin() const;
    void setScaleMin(double value);
    double ScaleMax() const;
    void setScaleMax(double value);
    short LimitOn() const;
    double LimitValue() const;
    QString MeasurementUnit() const;
    void setMeasurementUnit(const QString& value);
    short MeasMode() const;
    void setMeasMode(short value);
    short PlotType() const;
    void setPlotType(short value);
    QDBusObjectPath Markers();
    QByteArray PointsBuffer() const;
    void setPointsBuffer(const QByteArray& value);
    QString MainTitle() const;
    QString Version() const;
    short DataType() const;
    short DeltaMarkerReadout() const;
    // A 16-bit count, so 32767 is the largest number that can be read or set.
    short NumPoints() const;
    void setNumPoints(short value);
    double StartDistance() const;
    void setStartDistance(double value);
    double StopDistance() const;
    void setStopDistance(double value);
    double DielectricConstant() const;
    // Wrapped in a variant, so the client has to unwrap the answer before it can use the value.
    QDBusVariant InsertionLoss() const;
    bool BaseLine() const;
    void setBaseLine(bool value);
    QString Name() const;
    void setName(const QString& value);
    double StartFrequency() const;
    void setStartFrequency(double value);
    double StopFrequency() const;
    void setStopFrequency(double value);

private:
    // A hand-over text from the bus; an odd number of bytes marks the plot as unstorable.
    using PlotText = QString harnel::Plot::*;
    // The member pointer selects which text of the plot is set, so one body can serve several byte
    // properties. A QString holds 16-bit units: 8 bytes make 4 units, while 7 leave one byte over.
    void setUnits(PlotText text, const QByteArray& value);
};

// Style, Ticks and Label are writable although the plot's YAxis is not: a client changes the axis
// object itself and cannot give the plot another one.
class YAxisServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(short Style READ Style WRITE setStyle)
    Q_PROPERTY(short Ticks READ Ticks WRITE setTicks)
    Q_PROPERTY(QString Label READ Label WRITE setLabel)

public:
    using ServantBase::ServantBase;
    short Style() const;
    void setStyle(short value);
    short Ticks() const;
    void setTicks(short value);
    QString Label() const;
    void setLabel(const QString& value);
};

class XAxisServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QString Label READ Label WRITE setLabel)
    Q_PROPERTY(QString Unit READ Unit WRITE setUnit)

public:
    using ServantBase::ServantBase;
    QString Label() const;
    void setLabel(const QString& value);
    QString Unit() const;
    void setUnit(const QString& value);
};

// Phase and Magnitude are set by separate calls, so between the two a reader can see one new and
// one old value.
class PointServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(double Phase READ Phase WRITE setPhase)
    Q_PROPERTY(double Magnitude READ Magnitude WRITE setMagnitude)

public:
    using ServantBase::ServantBase;
    double Phase() const;
    void setPhase(double value);
    double Magnitude() const;
    void setMagnitude(double value);
};

class DistanceMarkerServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(short Point READ Point WRITE setPoint)

public:
    using ServantBase::ServantBase;
    short Point() const;
    void setPoint(short value);
};

// Points gives only the path of a collection; the client calls Add or Item on the object at that
// path.
class FrequencyServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QDBusObjectPath Points READ Points WRITE setPoints)
    Q_PROPERTY(double Value READ Value WRITE setValue)

public:
    using ServantBase::ServantBase;
    QDBusObjectPath Points();
    void setPoints(const QDBusObjectPath& value);
    double Value() const;
    void setValue(double value);
};

// CaptureID is a 32-bit int, like the IDs that LoadCapture and DeleteCapture take; a short would
// end at 32767.
class CaptureServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QString Operator READ Operator WRITE setOperator)
    Q_PROPERTY(QString Description READ Description WRITE setDescription)
    Q_PROPERTY(int CaptureID READ CaptureID WRITE setCaptureID)
    Q_PROPERTY(QString TimeStamp READ TimeStamp WRITE setTimeStamp)

public:
    using ServantBase::ServantBase;
    QString Operator() const;
    void setOperator(const QString& value);
    QString Description() const;
    void setDescription(const QString& value);
    int CaptureID() const;
    void setCaptureID(int value);
    QString TimeStamp() const;
    void setTimeStamp(const QString& value);
};

// The positional collections: items by position from 1; the counts of Markers and
// DistanceMarkers travel as variants.
class PointsServant : public ServantBase
{
    Q_OBJECT

public:
    using ServantBase::ServantBase;
    void Add(const QDBusObjectPath& newPoint);
    // With three points the valid positions are 1, 2 and 3, so a client counts from 1 up to and
    // including Count.
    QDBusObjectPath Item(short Index);
    short Count();
    void Remove(short Index);
};

class MarkersServant : public ServantBase
{
    Q_OBJECT

public:
    using ServantBase::ServantBase;
    QDBusObjectPath Item(short Index);
    void Add(const QDBusObjectPath& newMarker);
    void Remove(short Index);
    QDBusVariant Count();
};

// Count is a plain short here, as in PointsServant. Making it a variant to match MarkersServant
// would change the D-Bus signature from n to v, and the adaptor and clients with it.
class FrequenciesServant : public ServantBase
{
    Q_OBJECT

public:
    using ServantBase::ServantBase;
    void Add(const QDBusObjectPath& newFrequency);
    short Count();
    QDBusObjectPath Item(short Index);
    void Remove(short Index);
};

class DistanceMarkersServant : public ServantBase
{
    Q_OBJECT

public:
    using ServantBase::ServantBase;
    void Add(const QDBusObjectPath& newDistanceMarker);
    QDBusVariant Count();
    QDBusObjectPath Item(short Index);
    void Remove(short Index);
};

class PlotsServant : public ServantBase
{
    Q_OBJECT

public:
    using ServantBase::ServantBase;
    // Key is the text by which Item finds the plot. The wrapped type decides there: the text "2"
    // asks for that key, the number 2 for the second plot.
    void Add(const QDBusObjectPath& newPlot, const QString& Key);
    short Count();
    // A text is a key, a number a position; anything not there gives "/".
    QDBusObjectPath Item(const QDBusVariant& Index);
    // Takes a variant as Item does, where Remove in the other collections takes a short.
    void Remove(const QDBusVariant& Index);
};

class KVDatabasesServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QString ActiveDB READ ActiveDB WRITE setActiveDB)

public:
    using ServantBase::ServantBase;
    void Add(const QDBusObjectPath& newDatabase, const QString& Key);
    QDBusVariant Count();
    QDBusObjectPath Item(const QDBusVariant& Index);
    // Takes a position only, although Add receives a key and Item a variant.
    void Remove(short Index);
    QString ActiveDB() const;
    void setActiveDB(const QString& value);
};

class KVDatabaseServant : public ServantBase
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QDBusObjectPath Plots READ Plots WRITE setPlots)
    Q_PROPERTY(QDBusObjectPath Capture READ Capture WRITE setCapture)
    Q_PROPERTY(int ActivePlot READ ActivePlot WRITE setActivePlot)
    Q_PROPERTY(QString Message READ Message WRITE setMessage)

public:
    using ServantBase::ServantBase;
    // The library's own AppendNewFields members return nothing, so the variant that the contract
    // asks for has to be supplied by the servant.
    QDBusVariant AppendNewFields();
    QDBusVariant AppendNewFields_V120();
    QDBusVariant AppendNewFields_V130();
    QDBusVariant AppendNewFields_V200();
    QDBusVariant AppendNewFields_V210();
    // The library gives its version as a float. Widened to double, a float of 1.1 reads about
    // 1.10000002, so a comparison with the double 1.1 fails unless it is rounded.
    double CheckDBVersion();
    short OpenDb(const QString& Path_Name);
    short CreateDb(const QString& Path_Name);
    QString Store(const QDBusObjectPath& MyPlot);
    QString Key() const;
    void setKey(const QString& value);
    QDBusObjectPath Plots();
    void setPlots(const QDBusObjectPath& value);
    QDBusVariant OperatorList();
    int LastPlotCapture();
    int LastCapture();
    QString CaptureDate(int lPlotID);
    QDBusObjectPath Capture();
    void setCapture(const QDBusObjectPath& value);
    int NewCapture();
    void LoadCapture(int ID);
    QString StoreCapture();
    int ActivePlot() const;
    void setActivePlot(int value);
    void ShowForm(bool bKVtoolsRunning, const QDBusVariant& vPlotType);
    QString Message() const;
    void setMessage(const QString& value);
    void DeleteCapture(int ID);
    QDBusObjectPath LoadPlot(int lPlotID);
    void CloseDB();
    void ShowMDI();
    void byebye();
};

// The root object: creates objects by class identifier and lets clients release them.
class LibraryServant : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit LibraryServant(Registry& registry);
    // The protected base QDBusContext gives the members access to the call being handled, for
    // instance to send an error reply; it holds good only during a call from the bus.
    QDBusObjectPath CreateObject(const QString& ClassIdentifier);
    // The parameter hides the class Object inside the body, where the type needs a qualified name.
    void Release(const QDBusObjectPath& Object);

private:
    // Not owned: Server holds the registry and takes the root path off the bus before the registry
    // is destroyed.
    Registry& registry_;
};

} // namespace harnel::server
