#include "StoredCaptureFixture.h"

#include <QListWidget>

#include <BusNames.h>
#include <DatabaseCommands.h>
#include <DatabaseLoad.h>
#include <DatabaseServer.h>
#include <PrivateSessionBus.h>
#include <TraceStore.h>
#include <UnitText.h>
#include <frmDbSelect.h>
#include <frmTip.h>

namespace {

// The capture to the database as the user reaches it: the menu command, the file-version
// warning, the selection dialog and the download dialog, into the real server.
class CaptureToDatabase : public StoredCaptureTest
{
protected:
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        ASSERT_TRUE(bus.isConnected());
        bus.endOwnerAtEnd(harnel::bus::ServiceName);
        Database::SetServer(bus.connection(), QStringLiteral(HARNEL_PROGRAM));
        Database::Connect_Database_Commands(*main);
        Database::Install_Capture_Database();
    }
    void TearDown() override
    {
        Database::Forget_Collection();
        StoredCaptureTest::TearDown();
    }
    static void clickEntry(QListWidget* list, int row)
    {
        storedui::mouseClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    static QString lineOf(const harnel::client::Object& record, int line)
    {
        return Database::Units_Of(record, QStringLiteral("HeaderBuffer"))
            .value_or(QString())
            .split(u'\n')
            .value(line);
    }

    testsupport::PrivateSessionBus bus;
};

TEST_F(CaptureToDatabase, StoresEachCapturedTraceInTheNewSession)
{
    startInstrument(
        stored(23, "3.20", {returnLoss("One"), powerMeter("Meter"), returnLoss("Three", "13:00:00")}));
    bool warned = false;
    storedui::whenShown<frmTip>([&warned](frmTip& tip) {
        warned = true;
        tip.accept();
    });
    main->menus().mnuCaptureMultiToDBase->trigger();
    EXPECT_TRUE(warned) << "UseLatestver 0 shows the file-version warning first";
    frmDbSelect* dialog = Database::Database_Select();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lblType, Database::ModeCaptureMultiple);

    const QString path = folder.filePath(QStringLiteral("captures.MDB"));
    clickEntry(dialog->lstDatabases, 1);
    user.queueFiles({path});
    storedui::click(dialog->cmdOK);
    ASSERT_EQ(dialog->lstDatabases->currentRow(), 2) << "the new database is chosen";
    EXPECT_TRUE(dialog->optNew->isChecked());
    storedui::typeText(dialog->cboOperator->lineEdit(), QStringLiteral("ann"));
    storedui::typeText(dialog->txtDescription, QStringLiteral("roof"));
    selectDays();
    storedui::click(dialog->cmdOK);

    const harnel::client::Object database = Database::Item_Of(Database::Database_Collection(), path);
    ASSERT_EQ(database.call(QStringLiteral("LastPlotCapture")).value.toInt(), 1);
    database.call(QStringLiteral("LoadCapture"), {qint32(1)});
    const harnel::client::Object session = database.objectOf(database.get(QStringLiteral("Capture")));
    EXPECT_EQ(session.get(QStringLiteral("Operator")).value.toString(), QStringLiteral("ann"));
    EXPECT_EQ(session.get(QStringLiteral("Description")).value.toString(), QStringLiteral("roof"));

    const std::vector<double> captured(
        Public_Trace_Mag[0], Public_Trace_Mag[0] + Public_Trace_Header[0].NumPoints);
    const harnel::client::Object first
        = database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(1)}));
    const harnel::client::Object second
        = database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(2)}));
    EXPECT_EQ(lineOf(first, 55), QStringLiteral("Capture1"));
    EXPECT_EQ(lineOf(second, 55), QStringLiteral("Capture3"));
    EXPECT_TRUE(
        lineOf(database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(3)})), 55).isEmpty())
        << "the power-meter trace is not stored";

    std::fill(Public_Trace_Mag[0], Public_Trace_Mag[0] + TracePoints, 0.0);
    ASSERT_EQ(Database::Load_Plot(path, 2), -1);
    const std::vector<double> loaded(
        Public_Trace_Mag[0], Public_Trace_Mag[0] + Public_Trace_Header[0].NumPoints);
    ASSERT_EQ(loaded.size(), captured.size());
    for (std::size_t i = 0; i < loaded.size(); ++i)
        ASSERT_DOUBLE_EQ(loaded[i], captured[i]) << "point " << i;
    EXPECT_TRUE(main->menus().mnuGoDatabase->isEnabled());
}

} // namespace
