/*
 * Stores the traces held in the public trace store as one record of a database on the server.
 * Save_Displayed_Plot first copies a window's traces into that store, while a capture calls
 * Store_Plot directly with the store already filled. Store_Plot builds two texts, a header of
 * lines known by their position and a scrambled .dat text, sets them on a new server record and
 * asks the database to store it. The .dat text must be built before the header text, because
 * building it fills in blank fields of the public store that the header then repeats.
 */
#include "DatabaseStore.h"

#include "DatWriter.h"
#include "DatabaseServer.h"
#include "MarkerX.h"
#include "TraceStore.h"

#include <QDBusVariant>

#include <App_Main.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <ProgramInfo.h>
#include <Scramble.h>
#include <TraceWindow.h>
#include <UnitText.h>
#include <WindowPools.h>
#include <frmMain.h>

namespace Database {

namespace database_store {

constexpr int TitleWidth = 64;
constexpr int NameWidth = 255;
constexpr int DesignatorWidth = 20;
constexpr qint16 SmithChartMode = 3;
constexpr int SlowStoreTraces = 5;

QString number(double value)
{
    return text::toLocaleSeparator(text::numberText(value));
}

// Kept apart from number() because widening a float to double exposes extra digits: 0.1f becomes
// 0.100000001490116.
QString single(float value)
{
    return text::toLocaleSeparator(text::singleText(value));
}

QString whole(qint64 value)
{
    return QString::number(value);
}

QString truth(qint16 value)
{
    return text::boolText(value != 0);
}

// Three decimals whatever the value, so 900.5 is written as 900.500, with the decimal sign of the
// locale.
QString frequency(double value)
{
    return text::formatLocalePicture(value, u"##0.000");
}

QString markerFrequency(qint16 point, double kept)
{
    return number(markerX(Public_Trace_Freq[0], point, kept));
}

// Breaks become blanks because the reader splits the header at line feeds: one break inside a
// title would move every later line by one position. A negative width leaves the value uncut, and
// the replacement keeps the length.
QString line(const QString& value, int width = -1)
{
    QString text = width < 0 ? value : value.left(width);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The minor number is padded to two digits: major 4 and minor 5 give 4.05, not 4.5.
QString programVersionText()
{
    return QString::number(App_Main::VersionMajor) + QLatin1Char('.')
        + QStringLiteral("%1").arg(App_Main::VersionMinor, 2, 10, QLatin1Char('0'));
}

// Returns 0 so that the failing paths of Store_Plot can report and leave in one statement.
qint16 unableToStore(const QString& db_key, const QString& plot_name)
{
    ui::MsgBox(QStringLiteral("Unable to store ") + plot_name + QStringLiteral(" in ") + db_key);
    return 0;
}

} // namespace database_store

QString Header_Buffer_Text(const QString& plot_name)
{
    using namespace database_store;
    const TraceHeader& h = Public_Trace_Header[0];
    const bool smith = h.MeasMode == SmithChartMode;
    const QStringList lines {
        QStringLiteral("GRAPH 2.10"),
        line(h.MainTitle, TitleWidth),
        line(h.SubTitle, TitleWidth),
        QString(),
        QString(),
        whole(h.ThickLines),
        whole(smith ? 0 : h.YStyle),
        number(h.ScaleMin),
        number(h.ScaleMax),
        whole(0),
        whole(0),
        whole(h.LimitStatus),
        number(h.LimitValue),
        truth(h.MarkerOn1),
        truth(h.MarkerOn2),
        truth(h.MarkerOn3),
        truth(h.MarkerOn4),
        whole(h.MarkerPoint1),
        whole(h.MarkerPoint2),
        whole(h.MarkerPoint3),
        whole(h.MarkerPoint4),
        markerFrequency(h.MarkerPoint1, h.MarkerFreq1),
        markerFrequency(h.MarkerPoint2, h.MarkerFreq2),
        markerFrequency(h.MarkerPoint3, h.MarkerFreq3),
        markerFrequency(h.MarkerPoint4, h.MarkerFreq4),
        line(h.Model.text()),
        whole(h.SerialNumber),
        QString(),
        QString(),
        whole(h.MeasDomain),
        QString(),
        line(h.XUnit.text()),
        line(h.MeasUnit.text()),
        whole(h.MeasMode),
        whole(smith ? 2 : 1),
        whole(h.NumPoints),
        whole(h.MarkerDeltaRef1),
        whole(h.MarkerDeltaRef2),
        whole(h.MarkerDeltaRef3),
        whole(h.MarkerDeltaRef4),
        programVersionText(),
        QString(),
        QString(),
        QString(),
        QString(),
        whole(h.MarkerPoint1),
        whole(h.MarkerPoint2),
        whole(h.MarkerPoint3),
        whole(h.MarkerPoint4),
        number(h.StartDistance),
        number(h.StopDistance),
        number(h.DielectricConstant),
        number(h.InsertionLoss),
        frequency(h.StartFrequency),
        frequency(h.StopFrequency),
        line(plot_name, NameWidth),
        whole(h.TraceCount),
        single(h.FreqMultiplierToHz),
        line(h.StampTime.text()),
        line(h.StampDate.text()),
        line(h.Designator, DesignatorWidth),
        whole(h.CalType),
        whole(h.CalStatus),
        whole(h.DtfType),
        number(h.WaveguideCutoffFreq),
        number(h.WaveguideInsertLoss),
        whole(h.DtfWindow),
        line(h.DtfCableType.text()),
        line(h.DtfWaveguideType.text()),
        whole(h.DitherStatus),
        whole(h.BiasTeeStatus),
        whole(h.PowerOutputStatus),
        number(h.PowerOutput),
    };
    // No line feed follows the last line, so splitting the text gives back exactly these 73 lines.
    return lines.join(QLatin1Char('\n'));
}

qint16 Store_Plot(const QString& db_key, const QString& plot_name)
{
    using namespace database_store;
    // The database is looked up before a record object is created, so an unknown key leaves
    // nothing to release.
    const harnel::client::Object database = Item_Of(Database_Collection(), db_key);
    if (database.isNothing())
        return unableToStore(db_key, plot_name);
    harnel::client::Object record = CreateServerObject(QStringLiteral("Harnel.Plot"));
    if (record.isNothing())
        return unableToStore(db_key, plot_name);
    // Six traces bring the two messages, five do not. The first one waits for the user before the
    // text is built.
    const bool slow = Public_Trace_Header[0].TraceCount > SlowStoreTraces;
    if (slow)
        ui::MsgBox(QStringLiteral(
                       " Saving process will take around 10 to 15 seconds to complete, press Ok to continue"),
            ui::vbInformation);
    QString datText;
    // Only -1 means a complete text. On 0 the text may hold a part of the traces, so nothing is
    // sent and the unused record is released.
    if (File_IO::Build_Dat_Text(datText) != -1) {
        record.release();
        return unableToStore(db_key, plot_name);
    }
    // The pipeline sends its requests without waiting for each answer. Both buffers have to be set
    // ahead of Store, which reads the record they belong to.
    harnel::client::Pipeline store;
    store.set(record, QStringLiteral("HeaderBuffer"), harnel::encodeUnits(Header_Buffer_Text(plot_name)));
    store.set(
        record, QStringLiteral("PointsBuffer"), harnel::encodeUnits(File_IO::Scramble_Db_Points(datText)));
    store.call(database, QStringLiteral("Store"), {record.argument()});
    // The server takes the release after the store, while the answers are on their way.
    record.release();
    const harnel::client::Reply stored = store.finish();
    if (!stored.ok())
        return unableToStore(db_key, plot_name);
    // A server that answers, but not with "True", has not stored the record. That case returns 0
    // without a message here, leaving it to the caller.
    if (stored.value.toString() != QLatin1String("True"))
        return 0;
    // The browser is the server's own matter: the record is stored whether or not it shows.
    database.call(
        QStringLiteral("ShowForm"), {true, QVariant::fromValue(QDBusVariant(QStringLiteral("Last")))});
    // Brings the main window back to the front after the server was told to show its form.
    if (frmMain* main = App_Main::MainWindow())
        main->activateWindow();
    if (slow)
        ui::MsgBox(QStringLiteral("Saving completed!"), ui::vbInformation);
    return -1;
}

void Report_Not_Written(const QString& db_key)
{
    ui::MsgBox(QStringLiteral("Error writing ") + db_key, ui::vbExclamation,
        App_Main::ProgramTitle + QStringLiteral(" - ") + QStringLiteral("Database"));
}

void Save_Displayed_Plot(const QString& db_key)
{
    frmMain* main = App_Main::MainWindow();
    TraceWindow* window = main ? main->ActiveForm() : nullptr;
    if (!window)
        return;
    const qint16 kind = window->get_graph_control_type();
    // Other kinds of window are left alone without a message.
    if (kind != GCT_GRAPH && kind != GCT_SMITH)
        return;
    // Slot and title are taken before the store; the title is the name the record gets and is
    // replaced at the end.
    const QString slot = window->Tag;
    const QString name = window->windowTitle();
    // Trace 0 goes first because its header supplies the trace count for the loop below.
    // TraceSlots bounds the loop, so a larger count cannot run past the public store.
    window->Copy_Trace_Header_To_Public(0, 0);
    window->Copy_Trace_Data_To_Public(0, 0);
    const qint16 traces = Public_Trace_Header[0].TraceCount;
    for (qint16 i = 1; i < traces && i < TraceSlots; ++i) {
        window->Copy_Trace_Header_To_Public(i, i);
        window->Copy_Trace_Data_To_Public(i, i);
    }
    // Also covers the case in which Store_Plot returned 0 without a message. Leaving here keeps
    // the window's title and modified state as they were.
    if (Store_Plot(db_key, name) != -1) {
        Report_Not_Written(db_key);
        return;
    }
    // The window's Tag is a slot number within one pool, so the pool has to match the kind of
    // graph, or another window's state would be changed.
    const WindowKind poolKind = kind == GCT_SMITH ? WindowKind::NewPESmith : WindowKind::NewPEGraph;
    WindowPool& pool = App_Main::Pool(poolKind);
    // Cleared only after a successful store, so a plot that was not stored still counts as
    // modified.
    if (DocState* state = pool.States(slot.toInt()))
        state->Modified = 0;
    // The title becomes the database key, four blanks and the subtitle of trace 0.
    if (TraceWindow* form = pool.existingForm(slot.toInt()))
        form->setWindowTitle(db_key + QStringLiteral("    ") + Public_Trace_Header[0].SubTitle);
}

} // namespace Database
