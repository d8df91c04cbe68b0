/*
 * Passes bus calls on to the live KVDatabase found through self, converting values on the way:
 * singles widen to double, objects leave as paths, and incoming paths are turned back into
 * objects. Members run inside guarded turn an Error into an error reply and give back a default
 * result. ShowForm, ShowMDI and byebye hand over to the KVDBMain window instead. The servant keeps
 * no copy of the database's values, so Key, Message and ActivePlot are read and written on the
 * library object itself.
 */
#include "BusNames.h"
#include "KVDBMain.h"
#include "KVDatabase.h"
#include "Servants.h"

#include <QCoreApplication>
#include <QTimer>

namespace harnel::server {
namespace database_servant {

// The upgrade steps and the windows' members give an empty value; the bus carries it as "".
QDBusVariant emptyValue()
{
    return variantOf(QString());
}

} // namespace database_servant

QDBusVariant KVDatabaseServant::AppendNewFields()
{
    self<harnel::KVDatabase>().AppendNewFields();
    return database_servant::emptyValue();
}
QDBusVariant KVDatabaseServant::AppendNewFields_V120()
{
    self<harnel::KVDatabase>().AppendNewFields_V120();
    return database_servant::emptyValue();
}
QDBusVariant KVDatabaseServant::AppendNewFields_V130()
{
    self<harnel::KVDatabase>().AppendNewFields_V130();
    return database_servant::emptyValue();
}
QDBusVariant KVDatabaseServant::AppendNewFields_V200()
{
    self<harnel::KVDatabase>().AppendNewFields_V200();
    return database_servant::emptyValue();
}
QDBusVariant KVDatabaseServant::AppendNewFields_V210()
{
    self<harnel::KVDatabase>().AppendNewFields_V210();
    return database_servant::emptyValue();
}
double KVDatabaseServant::CheckDBVersion()
{
    // The single is widened exactly, not rounded to a short decimal: a version held as 1.3f
    // reaches the client as about 1.29999995, so clients should not compare it with 1.3 for
    // equality.
    return singleOnBus(self<harnel::KVDatabase>().CheckDBVersion());
}
short KVDatabaseServant::OpenDb(const QString& Path_Name)
{
    return self<harnel::KVDatabase>().OpenDb(Path_Name);
}
short KVDatabaseServant::CreateDb(const QString& Path_Name)
{
    return self<harnel::KVDatabase>().CreateDb(Path_Name);
}
QString KVDatabaseServant::Store(const QDBusObjectPath& MyPlot)
{
    // Here a plot is required: "/" or the path of an object that has gone raises the
    // object-not-set error, and a path of another class a type mismatch. In both cases the
    // database's Store is not called.
    return guarded([&] { return self<harnel::KVDatabase>().Store(*requiredObjectAt<harnel::Plot>(MyPlot)); });
}
QString KVDatabaseServant::Key() const
{
    return self<harnel::KVDatabase>().Key;
}
void KVDatabaseServant::setKey(const QString& value)
{
    self<harnel::KVDatabase>().Key = value;
}
QDBusObjectPath KVDatabaseServant::Plots()
{
    // pathOf records no holder, so this path lasts only while the database, or something else,
    // still refers to the collection.
    return pathOf(self<harnel::KVDatabase>().Plots());
}
void KVDatabaseServant::setPlots(const QDBusObjectPath& value)
{
    guarded([&] {
        // "/" or a stale path resolves to null and leaves the present collection in place, so a
        // client cannot clear it this way.
        if (auto plots = objectAt<harnel::Plots>(value))
            self<harnel::KVDatabase>().Plots() = plots;
    });
}
QDBusVariant KVDatabaseServant::OperatorList()
{
    return variantOf(self<harnel::KVDatabase>().OperatorList());
}
int KVDatabaseServant::LastPlotCapture()
{
    return self<harnel::KVDatabase>().LastPlotCapture();
}
int KVDatabaseServant::LastCapture()
{
    return self<harnel::KVDatabase>().LastCapture();
}
QString KVDatabaseServant::CaptureDate(int lPlotID)
{
    return self<harnel::KVDatabase>().CaptureDate(lPlotID);
}
QDBusObjectPath KVDatabaseServant::Capture()
{
    return pathOf(self<harnel::KVDatabase>().Capture());
}
void KVDatabaseServant::setCapture(const QDBusObjectPath& value)
{
    guarded([&] {
        if (auto capture = objectAt<harnel::Capture>(value))
            self<harnel::KVDatabase>().Capture() = capture;
    });
}
int KVDatabaseServant::NewCapture()
{
    return self<harnel::KVDatabase>().NewCapture();
}
void KVDatabaseServant::LoadCapture(int ID)
{
    self<harnel::KVDatabase>().LoadCapture(ID);
}
QString KVDatabaseServant::StoreCapture()
{
    return self<harnel::KVDatabase>().StoreCapture();
}
int KVDatabaseServant::ActivePlot() const
{
    return self<harnel::KVDatabase>().ActivePlot;
}
void KVDatabaseServant::setActivePlot(int value)
{
    self<harnel::KVDatabase>().ActivePlot = value;
}
void KVDatabaseServant::ShowForm(bool bKVtoolsRunning, const QDBusVariant& vPlotType)
{
    guarded([&] {
        // The window gets a shared pointer rather than a reference, so it can keep the database
        // alive after the client has released it.
        windows::KVDBMain::ShowForm(sharedSelf<harnel::KVDatabase>(), bKVtoolsRunning, vPlotType.variant());
    });
}
QString KVDatabaseServant::Message() const
{
    return self<harnel::KVDatabase>().Message;
}
void KVDatabaseServant::setMessage(const QString& value)
{
    self<harnel::KVDatabase>().Message = value;
}
void KVDatabaseServant::DeleteCapture(int ID)
{
    guarded([&] { self<harnel::KVDatabase>().DeleteCapture(ID); });
}
QDBusObjectPath KVDatabaseServant::LoadPlot(int lPlotID)
{
    // handedOut makes the caller a holder, so the plot survives after the temporary pointer
    // returned by the database is dropped at the end of this call.
    return guarded([&] { return handedOut(self<harnel::KVDatabase>().LoadPlot(lPlotID)); });
}
void KVDatabaseServant::CloseDB()
{
    self<harnel::KVDatabase>().CloseDB();
}
void KVDatabaseServant::ShowMDI()
{
    guarded([] { windows::KVDBMain::ShowMDI(); });
}
void KVDatabaseServant::byebye()
{
    // The reply goes first; then the frame unloads, which ends the process.
    QTimer::singleShot(0, qApp, [] { windows::KVDBMain::byebye(); });
}

} // namespace harnel::server
