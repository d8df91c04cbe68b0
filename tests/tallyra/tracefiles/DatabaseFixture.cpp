/*
 * Prepares a main window whose database commands talk to a real server on a private session bus,
 * and gives the tests the steps a user would take there. Dialog steps click widgets and queue file
 * names for the file dialogs; others go straight to the server objects or the public trace store.
 * SetUp has to run first, because the commands are connected to the main window it starts.
 */
#include "DatabaseFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <BusNames.h>
#include <DatabaseCommands.h>
#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <GraphWindowFactory.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <SmithWindowFactory.h>
#include <TraceStore.h>
#include <UnitText.h>

void DatabaseTest::SetUp()
{
    ShellTest::SetUp();
    ASSERT_TRUE(bus_.isConnected());
    bus_.endOwnerAtEnd(harnel::bus::ServiceName);
    // Names the bus and the server program before a test can open a database, so that the server
    // is looked for on this bus.
    Database::SetServer(bus_.connection(), QStringLiteral(HARNEL_PROGRAM));
    App_Main::RegisterGraphWindow();
    App_Main::RegisterSmithWindow();
    // The file-version warning has tests of its own.
    programsettings::saveSettingInt(keys::UseLatestver, 1);
    startMain();
    Database::Connect_Database_Commands(*main_);
}

void DatabaseTest::TearDown()
{
    Database::Forget_Collection();
    ShellTest::TearDown();
}

frmDbSelect* DatabaseTest::choose(QMenu* menu, QAction* item)
{
    ::choose(*main_, {menu}, item);
    frmDbSelect* dialog = nullptr;
    // The wait may run out, and its result is not passed on: the caller then gets null or a hidden
    // dialog and has to check.
    testsupport::waitFor([&dialog] {
        dialog = Database::Database_Select();
        return dialog && dialog->isVisible();
    });
    return dialog;
}

void DatabaseTest::clickEntry(frmDbSelect* dialog, int row)
{
    QListWidget* list = dialog->lstDatabases;
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list. The row must exist.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void DatabaseTest::clickOk(frmDbSelect* dialog)
{
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
}

void DatabaseTest::createThroughDialog(frmDbSelect* dialog, const QString& path)
{
    clickEntry(dialog, 1);
    // Queued before OK, because that click leads to the request for a file name.
    ui_.queueFiles({path});
    clickOk(dialog);
}

void DatabaseTest::openThroughDialog(frmDbSelect* dialog, const QString& path)
{
    clickEntry(dialog, 0);
    ui_.queueFiles({path});
    clickOk(dialog);
}

harnel::client::Object DatabaseTest::createWithSession(const QString& path)
{
    EXPECT_EQ(Database::Open_Or_Create(path, QStringLiteral("Create")), -1);
    harnel::client::Object database = databaseOf(path);
    // The value of this reply tells LoadCapture which session to make current.
    const harnel::client::Reply session = database.call(QStringLiteral("NewCapture"));
    database.call(QStringLiteral("LoadCapture"), {session.value});
    return database;
}

harnel::client::Object DatabaseTest::databaseOf(const QString& path) const
{
    return Database::Item_Of(Database::Database_Collection(), path);
}

harnel::client::Object DatabaseTest::loadRecord(const harnel::client::Object& database, qint32 plotId) const
{
    return database.objectOf(database.call(QStringLiteral("LoadPlot"), {plotId}));
}

// A record without the buffer gives a list of one empty string, not an empty list.
QStringList DatabaseTest::headerLinesOf(const harnel::client::Object& record) const
{
    return Database::Units_Of(record, QStringLiteral("HeaderBuffer"))
        .value_or(QString())
        .split(QLatin1Char('\n'));
}

void DatabaseTest::sayFarewellOnClose()
{
    // Once for the whole run, as the program's main does.
    static const bool installed = [] {
        App_Main::AddCloseRequestHook(Database::Say_Farewell);
        return true;
    }();
    (void)installed;
}

// A timer answers the box, since the test's own code may be held up in the call that shows it. It
// looks every 20 ms until the fixture is destroyed; passing the box as context drops the
// connection if the box goes first.
void DatabaseTest::answerSaveChangesWith(QPushButton* Msgboxfrm::*button)
{
    Msgboxfrm& saveChanges = App_Main::SaveChangesBox();
    QObject::connect(&saveChangesAnswer_, &QTimer::timeout, &saveChanges, [&saveChanges, button] {
        if (saveChanges.isVisible())
            QTest::mouseClick(saveChanges.*button, Qt::LeftButton);
    });
    saveChangesAnswer_.start(20);
}

QStringList DatabaseTest::shownTexts() const
{
    QStringList texts;
    for (const ui::ShownMessage& message : ui_.messages())
        texts << message.text;
    return texts;
}

void DatabaseTest::fillReturnLoss(int traces, int points)
{
    for (int t = 0; t < traces; ++t) {
        TraceHeader& h = Public_Trace_Header[static_cast<std::size_t>(t)];
        h = TraceHeader {};
        h.Model = "S331D";
        h.FirmwareVersion = "1.23";
        h.InstrumentFamily = 23;
        h.MeasMode = 0;
        h.NumPoints = static_cast<qint16>(points);
        h.TraceCount = static_cast<qint16>(traces);
        h.StartFrequency = 800;
        h.StopFrequency = 1000;
        h.FreqUnit = "MHz";
        h.XUnit = "MHz";
        h.MeasUnit = "dB";
        h.FreqMultiplierToHz = 1e6F;
        h.ScaleMin = -50;
        h.ScaleMax = 0;
        h.MainTitle = QStringLiteral("Return Loss");
        h.DtfCableType = "Custom";
        for (int i = 0; i < points; ++i) {
            Public_Trace_Freq[t][i] = 800 + 200.0 * i / (points - 1);
            Public_Trace_Mag[t][i] = -t - 1 - i * 0.5;
            Public_Trace_Phase[t][i] = 0;
        }
    }
}

QList<TraceWindow*> DatabaseTest::graphWindows()
{
    QList<TraceWindow*> windows;
    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    for (int slot = 1; slot <= pool.count(); ++slot) {
        if (pool.States(slot)->Free == 0 && pool.existingForm(slot))
            windows << pool.existingForm(slot);
    }
    return windows;
}
