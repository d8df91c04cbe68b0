/*
 * Runs the dialog in which the user picks, opens or creates a database, then either shows its
 * plots or stores new ones in a session. Show_Database_Select loads the dialog or reuses the
 * hidden one, and sets the mode in lblType. A click in the list makes a database the selected one,
 * and in the storing modes also opens the session part; OK then branches on the mode. Work that
 * succeeds ends by hiding the dialog and starting the poll. Since the poll may unload the dialog
 * while OK is still running, deletion is counted and put off.
 */
#include "frmDbSelect.h"

#include "DatabaseLoad.h"
#include "DatabaseOpen.h"
#include "DatabaseServer.h"
#include "DatabaseStore.h"
#include "MessagePoll.h"

#include <QDBusVariant>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <App_Main.h>
#include <HarnelError.h>
#include <MessageBox.h>
#include <StoredPlotCapture.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <frmMain.h>

namespace db_select {

// Rows 0 and 1 are the commands to open and to create a database; the databases follow from row 2.
constexpr int FirstDatabaseEntry = 2;
// A twip is 1/1440 inch, so at 96 dots an inch 2100 twips are 140 pixels.
constexpr int ClosedHeightTwips = 2100;
constexpr int SessionHeightTwips = 5000;
constexpr int DialogWidthTwips = 6150;
constexpr int OperatorWidth = 32;
constexpr int DescriptionWidth = 255;
const QString NoOperator = QStringLiteral("Operator Name");

// The one dialog in use, or null. The QPointer clears itself when the dialog is destroyed, and
// Unload clears it earlier, so a dialog that waits for its deletion is not shown again.
QPointer<frmDbSelect>& loaded()
{
    static QPointer<frmDbSelect> dialog;
    return dialog;
}

// Coordinates count from the control's parent. The control is returned so that it can be created
// and placed in one expression.
template<class Control> Control* place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(ui::twipsRect(left, top, width, height));
    return control;
}

// The session number as the dialog shows it: a blank ahead of values that are not negative.
QString sessionNumberText(qint32 id)
{
    // For example 7 gives " 7" and -1 gives "-1".
    return id >= 0 ? QLatin1Char(' ') + QString::number(id) : QString::number(id);
}

// OK passes over "no object" and errors raised inside the server; any other error is shown.
// True when the call succeeded.
bool reportFailure(const harnel::client::Reply& reply)
{
    if (reply.ok())
        return true;
    if (reply.error != harnel::ErrorNumber::NoDatabase && reply.error != harnel::ErrorNumber::NotAvailable)
        ui::MsgBox(QStringLiteral("Error Number  ") + QString::number(reply.error) + QLatin1Char(' ')
            + reply.description);
    return false;
}

qint32 lastPlotCapture(const harnel::client::Object& database)
{
    // A value that is no number converts to 0, which the callers treat like a database without
    // plots.
    return database.call(QStringLiteral("LastPlotCapture")).value.toInt();
}

// The parts of text between delimiters that are not empty, the last without trailing blanks.
void fillList(QComboBox* list, const QString& text, const QString& delimiter)
{
    for (const QString& part : Database::Split_Pieces(text, delimiter)) {
        if (!part.isEmpty())
            list->addItem(part);
    }
}

void focusMainWindow()
{
    if (frmMain* main = App_Main::MainWindow())
        main->activateWindow();
}

} // namespace db_select

frmDbSelect* frmDbSelect::Load(QWidget* parent)
{
    // The second object is not asked for once the first could not be made: the user has been
    // told, or gave up waiting for the server.
    harnel::client::Object capture = Database::CreateServerObject(QStringLiteral("Harnel.Capture"));
    // Each exit without a dialog must leave no server object behind, so the capture already made
    // is released by hand when the database fails. On success both move into the dialog, which
    // then looks after them.
    if (capture.isNothing())
        return nullptr;
    harnel::client::Object database = Database::CreateServerObject(QStringLiteral("Harnel.KVDatabase"));
    if (database.isNothing()) {
        capture.release();
        return nullptr;
    }
    return new frmDbSelect(parent, std::move(capture), std::move(database));
}

frmDbSelect::frmDbSelect(QWidget* parent, harnel::client::Object capture, harnel::client::Object database)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Selected_Database(std::move(database))
    , Selected_Capture(std::move(capture))
{
    setObjectName(QStringLiteral("frmDbSelect"));
    setWindowTitle(QStringLiteral("Select A Database"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    lstDatabases->addItem(QStringLiteral("Open A Database"));
    lstDatabases->addItem(QStringLiteral("Create New Database"));
    fraSession->hide();
    setHeightTwips(db_select::ClosedHeightTwips);
}

// Releases just the objects that still carry their placeholder flag. selectDatabase clears the
// flag when it puts in objects from the server's collection, and those are not released here.
frmDbSelect::~frmDbSelect()
{
    if (databaseIsPlaceholder_)
        Selected_Database.release();
    if (captureIsPlaceholder_)
        Selected_Capture.release();
}

void frmDbSelect::buildControls()
{
    using db_select::place;
    lblDatabase = place(new QGroupBox(QStringLiteral("Database"), this), 120, 120, 4335, 1455);
    lstDatabases = place(new QListWidget(lblDatabase), 120, 240, 4095, 1035);
    lstDatabases->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fraCommand = place(new QGroupBox(this), 4560, 120, 1455, 1455);
    cmdOK = place(new QPushButton(QStringLiteral("OK"), fraCommand), 120, 300, 1215, 375);
    cmdOK->setDefault(true);
    cmdCancel = place(new QPushButton(QStringLiteral(" Cancel"), fraCommand), 120, 840, 1215, 375);

    fraSession = place(new QGroupBox(QStringLiteral("Session"), this), 120, 1680, 5895, 2655);
    lblCaptureNumber = place(new QLabel(QStringLiteral("Number"), fraSession), 1200, 360, 1335, 285);
    txtCaptureNumber = place(new QLineEdit(fraSession), 2040, 360, 1335, 285);
    lblDate = place(new QLabel(QStringLiteral("Date"), fraSession), 120, 720, 2415, 315);
    txtDate = place(new QLineEdit(fraSession), 960, 720, 2415, 315);
    txtDate->setEnabled(false);
    // The designed label reaches under the combo box; it ends where the box begins, so its text shows.
    lblOperator = place(new QLabel(QStringLiteral("Operator"), fraSession), 0, 1080, 900, 315);
    lblOperator->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboOperator = place(new QComboBox(fraSession), 960, 1080, 2415, 315);
    cboOperator->setEditable(true);
    cboOperator->setInsertPolicy(QComboBox::NoInsert);
    cboOperator->lineEdit()->setMaxLength(db_select::OperatorWidth);
    // The filter sits on the box and on its line edit, as either can be the one that receives the
    // key.
    cboOperator->installEventFilter(this);
    cboOperator->lineEdit()->installEventFilter(this);
    lblDescription = place(new QLabel(QStringLiteral("Description"), fraSession), 2400, 1560, 5655, 255);
    txtDescription = place(new QLineEdit(fraSession), 120, 1800, 5655, 735);
    txtDescription->setMaxLength(db_select::DescriptionWidth);
    // Wider than designed, so that the option texts are not cut in the fonts of this platform.
    fraCaptureButtons = place(new QGroupBox(fraSession), 3420, 240, 2355, 1215);
    optAppend = place(
        new QRadioButton(QStringLiteral("&Add to last session"), fraCaptureButtons), 120, 120, 2175, 495);
    optNew = place(new QRadioButton(QStringLiteral("&New session"), fraCaptureButtons), 120, 600, 2175, 495);
    // Both options can be cleared together; each click clears the other.
    optAppend->setAutoExclusive(false);
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so with it on
    // lstDatabases_Click could not clear both options for a newly picked database.
    optNew->setAutoExclusive(false);

    // lstDatabases_Click uses the current item without a null check and relies on these tests. The
    // enabled test also keeps it from running while Show_Databases, which disables the list,
    // rebuilds the rows.
    connect(lstDatabases, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstDatabases->isEnabled() && lstDatabases->currentRow() >= 0
            && lstDatabases->currentItem()->isSelected())
            lstDatabases_Click();
    });
    connect(lstDatabases, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(optAppend, &QRadioButton::clicked, this, [this] { optAppend_Click(); });
    connect(optNew, &QRadioButton::clicked, this, [this] { optNew_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmDbSelect::setHeightTwips(int twips)
{
    // The size is fixed, so the user cannot drag it. A hidden dialog gets its resize event only
    // when shown, hence the direct call to placeOnScreen.
    setFixedSize(ui::twipsSize(db_select::DialogWidthTwips, twips));
    placeOnScreen();
}

void frmDbSelect::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centred across, with two fifths of the free height above: on a screen 1080 high a dialog of
    // 333 leaves 747 and starts at 298.
    move((area.width() - width()) / 2, (area.height() - height()) * 2 / 5);
}

void frmDbSelect::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeOnScreen();
}

bool frmDbSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == cboOperator || watched == cboOperator->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter moves on to the description. Returning true ends the key here; otherwise it could
        // reach the dialog and press its default button, OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtDescription->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs at every showing, because a reused dialog still holds the entries of its last use. With no
// row selected, OK does nothing until the user picks one.
void frmDbSelect::Form_Activate()
{
    lstDatabases->clearSelection();
    lstDatabases->setCurrentRow(-1);
    txtCaptureNumber->clear();
    txtDate->clear();
    txtDescription->clear();
    cboOperator->clear();
    Show_Databases();
}

void frmDbSelect::Show_Databases()
{
    // Stays disabled until the rows are complete, which holds back the selection handler.
    lstDatabases->setEnabled(false);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (lstDatabases->count() > db_select::FirstDatabaseEntry)
        delete lstDatabases->takeItem(db_select::FirstDatabaseEntry);
    const harnel::client::Object& collection = Database::Database_Collection();
    // When the count cannot be had, the list shows the two commands alone.
    const int count = Database::Count_Of(collection).value_or(0);
    // The collection counts from 1. A database whose key cannot be read is left out, so rows and
    // positions may drift apart: if the second of three fails, the third stands in row 3 instead
    // of 4.
    for (int position = 1; position <= count; ++position) {
        const harnel::client::Reply key
            = Database::Item_Of(collection, qint32(position)).get(QStringLiteral("Key"));
        if (key.ok())
            lstDatabases->addItem(key.value.toString());
    }
    lstDatabases->setCurrentRow(-1);
    lstDatabases->clearSelection();
    lstDatabases->setEnabled(true);
}

// Takes over the database and, if it has one, its capture. A placeholder must be released before
// it is overwritten, as its handle is gone afterwards, and its flag is then cleared so that the
// destructor leaves the new object alone. Without a capture the previous Selected_Capture stays in
// place.
void frmDbSelect::selectDatabase(harnel::client::Object database)
{
    if (databaseIsPlaceholder_)
        Selected_Database.release();
    Selected_Database = std::move(database);
    databaseIsPlaceholder_ = false;
    harnel::client::Object capture
        = Selected_Database.objectOf(Selected_Database.get(QStringLiteral("Capture")));
    if (capture.isNothing())
        return;
    if (captureIsPlaceholder_)
        Selected_Capture.release();
    Selected_Capture = std::move(capture);
    captureIsPlaceholder_ = false;
}

void frmDbSelect::lstDatabases_Click()
{
    Selected_Key = lstDatabases->currentItem()->text();
    optAppend->setChecked(false);
    optNew->setChecked(false);
    if (lstDatabases->currentRow() >= db_select::FirstDatabaseEntry) {
        // Looked up by key, since the row does not reliably tell the position in the collection.
        harnel::client::Object database = Database::Item_Of(Database::Database_Collection(), Selected_Key);
        if (database.isNothing())
            return;
        selectDatabase(std::move(database));
        // When opening, a click only selects; the session part serves the two storing modes.
        if (lblType != Database::ModeOpen) {
            fraSession->show();
            setHeightTwips(db_select::SessionHeightTwips);
            if (db_select::lastPlotCapture(Selected_Database) > 0) {
                optAppend->setVisible(true);
                optAppend->setEnabled(true);
            } else {
                // With no earlier session there is nothing to add to, so the new session is chosen
                // for the user. setChecked does not emit clicked, so optNew_Click does not run and
                // Show_Session has to be called here.
                optAppend->setEnabled(false);
                optNew->setChecked(true);
                Show_Session();
            }
        }
    }
}

void frmDbSelect::optAppend_Click()
{
    // Without auto-exclusion a click on the checked option unchecks it; setting it again keeps the
    // choice.
    optAppend->setChecked(true);
    optNew->setChecked(false);
    if (lstDatabases->currentRow() >= db_select::FirstDatabaseEntry)
        Show_Session();
    cboOperator->setFocus();
}

void frmDbSelect::optNew_Click()
{
    optNew->setChecked(true);
    optAppend->setChecked(false);
    if (lstDatabases->currentRow() >= db_select::FirstDatabaseEntry)
        Show_Session();
}

// The order of the server calls matters. The last session is loaded first so that its operator can
// be offered as the default; only then, for a new session, is one created and loaded in its place.
// Number, date and description are read last and so belong to the session that will be stored. A
// field whose read fails keeps what it shows.
void frmDbSelect::Show_Session()
{
    if (lstDatabases->currentRow() < db_select::FirstDatabaseEntry)
        return;
    cboOperator->clear();
    db_select::fillList(cboOperator, Selected_Database.call(QStringLiteral("OperatorList")).value.toString(),
        QStringLiteral("\n"));
    // An empty list gives -1, which means no entry.
    cboOperator->setCurrentIndex(cboOperator->count() - 1);
    cboOperator->setFocus();
    Selected_Database.call(QStringLiteral("LoadCapture"), {db_select::lastPlotCapture(Selected_Database)});
    const harnel::client::Reply lastOperator = Selected_Capture.get(QStringLiteral("Operator"));
    if (lastOperator.ok())
        cboOperator->setEditText(lastOperator.value.toString());
    if (optNew->isChecked()) {
        const harnel::client::Reply session = Selected_Database.call(QStringLiteral("NewCapture"));
        if (session.ok())
            Selected_Database.call(QStringLiteral("LoadCapture"), {session.value.toInt()});
    }
    const harnel::client::Reply id = Selected_Capture.get(QStringLiteral("CaptureID"));
    if (id.ok())
        txtCaptureNumber->setText(db_select::sessionNumberText(id.value.toInt()));
    const harnel::client::Reply stamp = Selected_Capture.get(QStringLiteral("TimeStamp"));
    if (stamp.ok())
        txtDate->setText(stamp.value.toString());
    const harnel::client::Reply description = Selected_Capture.get(QStringLiteral("Description"));
    if (description.ok())
        txtDescription->setText(description.value.toString());
}

// Makes the row both current and selected, because cmdOK_Click asks for both. A row that does not
// exist has no item and is passed over.
void frmDbSelect::selectEntry(int entry)
{
    lstDatabases->setCurrentRow(entry);
    if (QListWidgetItem* item = lstDatabases->item(entry))
        item->setSelected(true);
}

void frmDbSelect::cmdOK_Click()
{
    const int entry = lstDatabases->currentRow();
    // A row can be current without being selected, so both are tested.
    if (entry < 0 || !lstDatabases->currentItem()->isSelected())
        return;
    // The work of OK handles events (boxes, file dialogs, a capture), during which the poll may
    // unload the dialog: it is then deleted once OK has ended, not under its feet.
    ++okRunning_;
    if (lblType == Database::ModeOpen)
        okInOpenMode(entry);
    else if (lblType == Database::ModeSaveDisplayedPlot || lblType == Database::ModeCaptureMultiple)
        okInStoringMode(entry);
    // A counter rather than a flag, since OK can be entered again while it handles events: only
    // the outermost call may delete the dialog. deleteLater waits for the event loop, so this
    // method can still return through the object.
    if (--okRunning_ == 0 && unloadAfterOk_)
        deleteLater();
}

// Opening a file goes straight on to its plots, while creating one only refreshes the list and
// leaves the choice to the user.
void frmDbSelect::okInOpenMode(int entry)
{
    if (entry == 0) {
        if (Database::Database_File_Dialog(1) == Database::DialogOutcome::Cancelled)
            return;
        const harnel::client::Object& collection = Database::Database_Collection();
        // The database just opened is taken to be the last in the collection: with three open,
        // position 3.
        harnel::client::Object latest
            = Database::Item_Of(collection, qint32(Database::Count_Of(collection).value_or(0)));
        if (latest.isNothing())
            return;
        selectDatabase(std::move(latest));
        openSelectedInBrowser();
        return;
    }
    if (entry == 1) {
        if (Database::Database_File_Dialog(2) == Database::DialogOutcome::Cancelled) {
            selectEntry(1);
            return;
        }
        Show_Databases();
        return;
    }
    openSelectedInBrowser();
}

void frmDbSelect::openSelectedInBrowser()
{
    // Checked before hiding, so that the user is still in the dialog and can pick another
    // database.
    if (db_select::lastPlotCapture(Selected_Database) <= 0) {
        ui::MsgBox(QStringLiteral("There are currently no plot records ") + QLatin1Char('\r')
                + QStringLiteral("  in  this database "),
            ui::vbInformation + ui::vbMsgBoxSetForeground);
        return;
    }
    WaitCursor hourglass;
    hide();
    // A failure is reported but does not stop the poll from starting.
    db_select::reportFailure(Selected_Database.call(
        QStringLiteral("ShowForm"), {true, QVariant::fromValue(QDBusVariant(QString()))}));
    startPoll();
}

void frmDbSelect::okInStoringMode(int entry)
{
    // These two entries only add a database and mark the last row. Storing takes a second OK, once
    // the session has been filled in.
    if (entry == 0 || entry == 1) {
        if (Database::Database_File_Dialog(entry == 0 ? 1 : 2) == Database::DialogOutcome::Cancelled) {
            if (entry == 1)
                selectEntry(1);
            return;
        }
        Show_Databases();
        selectEntry(lstDatabases->count() - 1);
        return;
    }
    // Possible because both options may be clear, as they are after a click on a database that
    // already has plots.
    if (!optAppend->isChecked() && !optNew->isChecked()) {
        ui::MsgBox(QStringLiteral(" Please select either the New session ") + QLatin1Char('\r')
                + QStringLiteral("or the Add session button "),
            ui::vbInformation + ui::vbMsgBoxSetForeground);
        return;
    }
    const QString operatorName = cboOperator->currentText();
    if (operatorName.isEmpty() || operatorName == db_select::NoOperator) {
        ui::MsgBox(QStringLiteral("Please Enter an Operator Name"));
        cboOperator->setFocus();
        return;
    }
    // Stored while the dialog is still visible: on failure it stays open with the user's entries,
    // and OK can be tried again.
    const std::optional<QString> key = storeSession(operatorName);
    if (!key) {
        // The list shows the database's key when the server can no longer tell it.
        Database::Report_Not_Written(Selected_Key);
        return;
    }
    if (lblType == Database::ModeSaveDisplayedPlot) {
        WaitCursor hourglass;
        hide();
        db_select::focusMainWindow();
        Database::Save_Displayed_Plot(*key);
        db_select::reportFailure(Selected_Database.call(
            QStringLiteral("ShowForm"), {true, QVariant::fromValue(QDBusVariant(QStringLiteral("Last")))}));
        startPoll();
        return;
    }
    hide();
    db_select::focusMainWindow();
    qint16 toDatabase = 1;
    KorvCapture::Capture_Plots(toDatabase, *key);
    startPoll();
}

// Every path that ends in hiding the dialog for the server's work comes through here.
void frmDbSelect::startPoll()
{
    // A poll that lost the server meanwhile has unloaded the dialog, which ends the poll.
    if (unloadAfterOk_)
        return;
    Database::Set_Go_Database(true);
    Database::Start_Poll();
}

// Writes the session in fixed steps: read the key, make that database the active one, set operator
// and description, then store. The fields must be set before StoreCapture, which writes the row.
// The first failure ends the chain with nullopt, and steps already done are not taken back. As
// reportFailure keeps quiet about two kinds of error, the caller gives its own message for each
// nullopt.
std::optional<QString> frmDbSelect::storeSession(const QString& operatorName)
{
    const harnel::client::Reply keyRead = Selected_Database.get(QStringLiteral("Key"));
    if (!db_select::reportFailure(keyRead))
        return std::nullopt;
    const QString key = keyRead.value.toString();
    if (key.isEmpty())
        return std::nullopt;
    const harnel::client::Object& collection = Database::Database_Collection();
    if (!db_select::reportFailure(collection.set(QStringLiteral("ActiveDB"), key))
        || !db_select::reportFailure(Selected_Capture.set(QStringLiteral("Operator"), operatorName))
        || !db_select::reportFailure(
            Selected_Capture.set(QStringLiteral("Description"), txtDescription->text())))
        return std::nullopt;
    // The server answers "" when the session's row could not be written.
    const harnel::client::Reply stored
        = Database::Item_Of(collection, key).call(QStringLiteral("StoreCapture"));
    // An answer without an error is not enough: the text must not be empty either.
    if (!db_select::reportFailure(stored) || stored.value.toString().isEmpty())
        return std::nullopt;
    return key;
}

void frmDbSelect::cmdCancel_Click()
{
    // With a collection present the dialog is only hidden, so the next Show_Database_Select finds
    // it loaded; without one it is unloaded.
    if (Database::Database_Collection().isNothing())
        Unload();
    else
        hide();
}

// QDialog comes here for Escape and for the close box, so both unload the dialog, whereas Cancel
// may merely hide it.
void frmDbSelect::reject()
{
    Unload();
}

// The dialog disappears from view and from loaded() at once, whatever happens to the object. While
// OK runs, only the mark is set and cmdOK_Click deletes the object at its end.
void frmDbSelect::Unload()
{
    hide();
    db_select::loaded() = nullptr;
    if (okRunning_ > 0)
        unloadAfterOk_ = true;
    else
        deleteLater();
}

namespace Database {

void Show_Database_Select(const QString& mode)
{
    QPointer<frmDbSelect>& dialog = db_select::loaded();
    // Null on first use, after an unload or once the dialog has been destroyed. If loading fails,
    // it stays null and the next call tries again.
    if (!dialog)
        dialog = frmDbSelect::Load(App_Main::MainWindow());
    if (!dialog)
        return;
    // Set before the user can click anything, as both the list handler and OK branch on it.
    dialog->lblType = mode;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->Form_Activate();
}

// Null when no dialog is loaded, so callers have to test the result.
frmDbSelect* Database_Select()
{
    return db_select::loaded();
}

void Unload_Database_Select()
{
    // Works on its own copy of the pointer, because Unload sets the shared one to null.
    if (frmDbSelect* dialog = db_select::loaded())
        dialog->Unload();
}

} // namespace Database
