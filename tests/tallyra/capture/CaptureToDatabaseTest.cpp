/*
 * Drives a capture through the real menus and dialogs into a database server on a private session
 * bus, then reads the file back through that server or a fresh one. The menu command opens the
 * selection dialog; its first OK creates the database and a later OK runs the whole capture before
 * the click returns. Answers to dialogs that open inside a click or a menu command must therefore
 * be registered beforehand. Other tests take the server or the disk space away at a chosen moment
 * and check the messages, the menu state and the poll. The public trace store is shared by
 * capturing and loading, so captured values are copied before a plot is loaded.
 */
#include "StoredCaptureFixture.h"

#include <QListWidget>

#include <BusNames.h>
#include <DatabaseCommands.h>
#include <DatabaseLoad.h>
#include <DatabaseServer.h>
#include <FullDisk.h>
#include <HarnelClient.h>
#include <MessagePoll.h>
#include <PrivateSessionBus.h>
#include <TraceStore.h>
#include <UnitText.h>
#include <csignal>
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
        // Undoes the set-up in reverse: the collection goes first, while the base fixture's state
        // still stands.
        Database::Forget_Collection();
        StoredCaptureTest::TearDown();
    }
    static void clickEntry(QListWidget* list, int row)
    {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. The row must exist.
        storedui::mouseClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    // Capture > Capture Plots to Database, the file-version warning accepted, a new database
    // at path created and chosen and the operator named: the selection stands, ready for OK.
    frmDbSelect* chooseNewDatabase(const QString& path)
    {
        // Registered before the trigger, because the warning opens while the command is still
        // running.
        storedui::whenShown<frmTip>([](frmTip& tip) { tip.accept(); });
        main->menus().mnuCaptureMultiToDBase->trigger();
        frmDbSelect* dialog = Database::Database_Select();
        if (!dialog)
            return nullptr;
        // Row 1 is the entry that asks for a new database. OK then takes the queued path and
        // leaves the dialog open with the new file in row 2; only the caller's next OK starts a
        // capture.
        clickEntry(dialog->lstDatabases, 1);
        user.queueFiles({path});
        storedui::click(dialog->cmdOK);
        storedui::typeText(dialog->cboOperator->lineEdit(), QStringLiteral("ann"));
        return dialog;
    }
    // Ends the server as a crash does, and waits until it has left the bus.
    bool endServer()
    {
        const qint64 server = bus.ownerPid(harnel::bus::ServiceName);
        // Must stay ahead of the kill: a pid of 0 would signal the test's own process group, and
        // -1 every process it may signal.
        if (server <= 0)
            return false;
        ::kill(static_cast<pid_t>(server), SIGKILL);
        return testsupport::waitFor(
            [this] { return bus.ownerPid(harnel::bus::ServiceName) == 0; }, testsupport::ServerEndMs);
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : user.messages())
            texts << message.text;
        return texts;
    }
    static QString lineOf(const harnel::client::Object& record, int line)
    {
        // Lines count from 0. A record without the buffer, or a text with too few lines, gives an
        // empty string instead of failing, which is how a plot that was not stored shows itself.
        return Database::Units_Of(record, QStringLiteral("HeaderBuffer"))
            .value_or(QString())
            .split(u'\n')
            .value(line);
    }

    // As a member it outlives TearDown, so the bus is still there when the collection is
    // forgotten.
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
    // Has to precede the OK below, which runs the download and returns only when the capture is
    // over.
    selectDays();
    storedui::click(dialog->cmdOK);

    const harnel::client::Object database = Database::Item_Of(Database::Database_Collection(), path);
    ASSERT_EQ(database.call(QStringLiteral("LastPlotCapture")).value.toInt(), 1);
    database.call(QStringLiteral("LoadCapture"), {qint32(1)});
    const harnel::client::Object session = database.objectOf(database.get(QStringLiteral("Capture")));
    EXPECT_EQ(session.get(QStringLiteral("Operator")).value.toString(), QStringLiteral("ann"));
    EXPECT_EQ(session.get(QStringLiteral("Description")).value.toString(), QStringLiteral("roof"));

    // Copied now, because slot 0 is zeroed and then loaded again from the file further down.
    const std::vector<double> captured(
        Public_Trace_Mag[0], Public_Trace_Mag[0] + Public_Trace_Header[0].NumPoints);
    const harnel::client::Object first
        = database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(1)}));
    const harnel::client::Object second
        = database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(2)}));
    // The second plot is still called Capture3: the power-meter trace is skipped, but the names
    // keep the instrument's numbering.
    EXPECT_EQ(lineOf(first, 55), QStringLiteral("Capture1"));
    EXPECT_EQ(lineOf(second, 55), QStringLiteral("Capture3"));
    EXPECT_TRUE(
        lineOf(database.objectOf(database.call(QStringLiteral("LoadPlot"), {qint32(3)})), 55).isEmpty())
        << "the power-meter trace is not stored";

    // Clears the captured samples, so that equal values afterwards can only have come from the
    // database.
    std::fill(Public_Trace_Mag[0], Public_Trace_Mag[0] + TracePoints, 0.0);
    ASSERT_EQ(Database::Load_Plot(path, 2), -1);
    const std::vector<double> loaded(
        Public_Trace_Mag[0], Public_Trace_Mag[0] + Public_Trace_Header[0].NumPoints);
    ASSERT_EQ(loaded.size(), captured.size());
    for (std::size_t i = 0; i < loaded.size(); ++i)
        ASSERT_DOUBLE_EQ(loaded[i], captured[i]) << "point " << i;
    EXPECT_TRUE(main->menus().mnuGoDatabase->isEnabled());
}

// What makes the database unwritable while the selection stands.
enum class Loss
{
    ServerEnded,
    DiskFull,
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Loss; without it a failing parameter is printed as a bare value.
void PrintTo(Loss loss, std::ostream* os)
{
    *os << (loss == Loss::ServerEnded ? "ServerEnded" : "DiskFull");
}

class DatabaseCaptureStoresOrSays : public CaptureToDatabase, public ::testing::WithParamInterface<Loss>
{
};

TEST_P(DatabaseCaptureStoresOrSays, OkWithAnUnwritableDatabaseStartsNoCaptureAndSaysSo)
{
    startInstrument(stored(23, "3.20", {returnLoss("One"), returnLoss("Two", "13:00:00")}));
    std::optional<testsupport::FullDisk> disk;
    if (GetParam() == Loss::DiskFull) {
        disk.emplace();
        ASSERT_TRUE(disk->refusal().isEmpty()) << disk->refusal().toStdString();
    }
    const QString path
        = (disk ? disk->filePath(QStringLiteral("site.MDB")) : folder.filePath(QStringLiteral("site.MDB")));
    frmDbSelect* dialog = chooseNewDatabase(path);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->lstDatabases->currentRow(), 2);
    ASSERT_TRUE(dialog->optNew->isChecked());
    // The loss comes only now, after the new file and its session were written; any earlier and
    // there would be no selection to confirm.
    if (disk)
        ASSERT_TRUE(disk->fill());
    else
        ASSERT_TRUE(endServer());
    // Messages up to here belong to the set-up; only those after this count are compared.
    const qsizetype before = user.messages().size();

    bool downloadShown = false;
    // No download dialog is expected. If one does open it is answered, so that the test ends in a
    // failed check and not in a click that waits for the user.
    const storedui::IfShown<FrmDownloadDialogKV6> download([&downloadShown](FrmDownloadDialogKV6& shown) {
        downloadShown = true;
        storedui::clickItem(shown.OrgTree, shown.OrgTree->topLevelItem(0));
        storedui::click(shown.CmdOK);
    });
    storedui::click(dialog->cmdOK);

    const QStringList said = shownTexts().mid(before);
    // The ended server is reported first by its own error and then by the write that failed; a
    // full disk gives the write error alone. The lists are compared whole, so an extra message
    // fails too.
    const QStringList expected = GetParam() == Loss::ServerEnded
        ? QStringList {QStringLiteral("Error Number  462 The server is not available"),
            QStringLiteral("Error writing ") + path}
        : QStringList {QStringLiteral("Error writing ") + path};
    EXPECT_EQ(said, expected);
    EXPECT_EQ(user.messages().last().icon, ui::vbExclamation);
    EXPECT_EQ(user.messages().last().title, QStringLiteral("Tallyra - Database"));
    EXPECT_FALSE(downloadShown) << "the traces were not captured, to the screen or anywhere";
    EXPECT_TRUE(commands().isEmpty()) << "the instrument was not asked";
    EXPECT_TRUE(openWindows(WindowKind::NewPEGraph).isEmpty());
    EXPECT_FALSE(main->menus().mnuGoDatabase->isEnabled());
    EXPECT_FALSE(Database::Poll_Running());

    // Read back by a server of its own, as the next user of the file would.
    harnel::client::Object database = harnel::client::createObject(
        bus.connection(), QStringLiteral("Harnel.KVDatabase"), QStringLiteral(HARNEL_PROGRAM));
    if (disk)
        disk->release();
    ASSERT_EQ(database.call(QStringLiteral("OpenDb"), {path}).value.toInt(), -1);
    // Creating the database already made session 1, so 1 here together with 0 plots means that the
    // refused capture added nothing.
    EXPECT_EQ(database.call(QStringLiteral("LastCapture")).value.toInt(), 1) << "the session the list made";
    EXPECT_EQ(database.call(QStringLiteral("LastPlotCapture")).value.toInt(), 0) << "no plot in any session";
    database.call(QStringLiteral("CloseDB"));
    database.release();
}

INSTANTIATE_TEST_SUITE_P(Losses, DatabaseCaptureStoresOrSays,
    ::testing::Values(Loss::ServerEnded, Loss::DiskFull), [](const ::testing::TestParamInfo<Loss>& info) {
        return std::string(info.param == Loss::ServerEnded ? "ServerEnded" : "DiskFull");
    });

TEST_F(CaptureToDatabase, APollThatLosesTheServerDuringTheCaptureUnloadsTheDialogOnceOkHasEnded)
{
    startInstrument(stored(23, "3.20", {returnLoss("One")}));
    const QString path = folder.filePath(QStringLiteral("poll.MDB"));
    frmDbSelect* dialog = chooseNewDatabase(path);
    ASSERT_NE(dialog, nullptr);
    selectDays();
    storedui::click(dialog->cmdOK);
    ASSERT_TRUE(Database::Poll_Running()) << "the first capture started the poll";

    // Brings back the same dialog for a second capture, this time appended to the file in row 2,
    // while the poll of the first is running.
    Database::Show_Database_Select(Database::ModeCaptureMultiple);
    clickEntry(dialog->lstDatabases, 2);
    storedui::click(dialog->optAppend);
    storedui::typeText(dialog->cboOperator->lineEdit(), QStringLiteral("ann"));
    // Turns null when the dialog is deleted, so it can be asked about after the raw pointer has
    // become unusable.
    const QPointer<frmDbSelect> held(dialog);
    bool lost = false;
    // Runs inside the OK click below: the server is ended and the dialog unloaded first, and only
    // then is the download answered, so storing Capture1 meets the loss.
    storedui::whenShown<FrmDownloadDialogKV6>([this, &lost](FrmDownloadDialogKV6& shown) {
        // The poll's next tick meets the ended server while the capture waits for the user.
        lost = endServer()
            && testsupport::waitFor([] { return Database::Database_Select() == nullptr; }, 5000);
        storedui::clickItem(shown.OrgTree, shown.OrgTree->topLevelItem(0));
        storedui::click(shown.CmdOK);
    });
    storedui::click(dialog->cmdOK);

    EXPECT_TRUE(lost) << "the failed tick unloaded the dialog";
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Unable to store Capture1 in ") + path))
        << testsupport::joined(shownTexts());
    EXPECT_FALSE(Database::Poll_Running()) << "the unloaded dialog's poll stays ended";
    EXPECT_FALSE(main->menus().mnuGoDatabase->isEnabled());
    // Unloading only takes the dialog out of Database_Select; the object has to survive until its
    // own OK handler has returned, hence the wait for its deletion here.
    EXPECT_TRUE(testsupport::waitFor([&held] { return held.isNull(); })) << "let go once OK has ended";
}

} // namespace
