/*
 * Opens and creates trace databases on the server and keeps them in the shared collection, each
 * under its file path, which then serves as the database key elsewhere. Database_File_Dialog gets
 * a path from the user and passes it to Open_Or_Create, which makes sure there is a collection,
 * creates a database object, lets it open or create the file and adds it only when that succeeded.
 * Show_Database_Window and Say_Farewell address the last entry, whose position equals the count
 * because positions start at 1.
 */
#include "DatabaseOpen.h"

#include "DatabaseServer.h"
#include "FileNameHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <App_Main.h>
#include <FileDialog.h>
#include <MessageBox.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <WaitCursor.h>

namespace Database {

namespace database_open {

const QString DatabaseFilter = QStringLiteral("Data Base Files (*.MDB)|*.MDB|All Files (*.*)|*.*");
constexpr int DatabaseDialogFlags = ui::cdlOFNExplorer | ui::cdlOFNFileMustExist | ui::cdlOFNHideReadOnly;

ui::FileDialogRequest requestFor(qint16 mode)
{
    ui::FileDialogRequest request;
    request.filter = DatabaseFilter;
    request.fileName = QStringLiteral("*.MDB");
    request.defaultExt = QStringLiteral("MDB");
    request.flags = DatabaseDialogFlags;
    if (mode == 1) {
        request.title = QStringLiteral("Open Database");
        request.initialDir
            = programsettings::getSettingText(keys::LastOpenDbDir, App_Main::ProgramFolder() + u'/');
    } else {
        request.title = QStringLiteral("Create Database");
    }
    return request;
}

// Compares the path with the key of each entry, exactly as text. A collection that cannot be
// counted is treated as empty.
bool isOpen(const harnel::client::Object& collection, const QString& path)
{
    const int count = Count_Of(collection).value_or(0);
    for (int position = 1; position <= count; ++position) {
        // The qint32 matters: Item_Of takes a number as a position and a text as a key.
        const harnel::client::Object entry = Item_Of(collection, qint32(position));
        if (entry.get(QStringLiteral("Key")).value.toString() == path)
            return true;
    }
    return false;
}

// Returns 0 so that Open_Or_Create can report, flag and leave in one statement; cancelled may be
// null.
qint16 refuse(bool* cancelled, const QString& text, int style, const QString& title = {})
{
    ui::MsgBox(text, style, title);
    if (cancelled)
        *cancelled = true;
    return 0;
}

} // namespace database_open

DialogOutcome Database_File_Dialog(qint16 mode)
{
    if (mode != 1 && mode != 2)
        return DialogOutcome::Done;
    const ui::FileDialogRequest request = database_open::requestFor(mode);
    const ui::FileDialogResult answer = mode == 1 ? ui::ShowOpen(request) : ui::ShowSave(request);
    if (answer.cancelled || answer.files.isEmpty())
        return DialogOutcome::Cancelled;
    const QString path = answer.files.first();
    // Remembered before the extension is checked, so the folder of a refused name is kept as well.
    // Creating a database leaves the setting alone.
    if (mode == 1)
        programsettings::saveSettingText(keys::LastOpenDbDir, File_IO::Folder_Of(path));
    if (answer.flags & ui::cdlOFNExtensionDifferent) {
        ui::MsgBox(QStringLiteral("File must have .MDB Extension"), ui::vbExclamation,
            QStringLiteral("Incorrect File Extension"));
        return DialogOutcome::Cancelled;
    }
    WaitCursor hourglass;
    // Stays false when the path is already open or no server came up, so those cases end as Done
    // although nothing was added.
    bool cancelled = false;
    Open_Or_Create(path, mode == 1 ? QStringLiteral("Open") : QStringLiteral("Create"), &cancelled);
    return cancelled ? DialogOutcome::Cancelled : DialogOutcome::Done;
}

qint16 Open_Or_Create(const QString& path, const QString& mode, bool* cancelled)
{
    if (mode != QLatin1String("Open") && mode != QLatin1String("Create"))
        return 0;
    // A count that cannot be had is taken as 0, so a collection whose server no longer answers is
    // replaced just like a missing or empty one. A collection with entries is kept, since
    // replacing it would lose the open databases.
    if (Count_Of(Database_Collection()).value_or(0) < 1) {
        Replace_Collection(CreateServerObject(QStringLiteral("Harnel.KVDatabases")));
        // No server came up: the user has been told, or gave up waiting, once.
        if (Database_Collection().isNothing())
            return 0;
    }
    harnel::client::Object database = CreateServerObject(QStringLiteral("Harnel.KVDatabase"));
    if (database.isNothing())
        return 0;

    if (mode == QLatin1String("Open")) {
        // Asked before OpenDb, so that a path already in the collection is not opened a second
        // time; the new object is given back unused.
        if (database_open::isOpen(Database_Collection(), path)) {
            database.release();
            return 0;
        }
        // OpenDb and CreateDb answer -1 for success. Anything else, including an answer that is
        // not a number and so converts to 0, counts as refused.
        if (database.call(QStringLiteral("OpenDb"), {path}).value.toInt() != -1) {
            database.release();
            return database_open::refuse(
                cancelled, QStringLiteral("Unable to open database ") + path, ui::vbExclamation);
        }
    } else if (database.call(QStringLiteral("CreateDb"), {path}).value.toInt() != -1) {
        database.release();
        // The file's existence is looked up only after the refusal, to choose the wording.
        const QString refusal = QFileInfo::exists(path) ? QStringLiteral("Database already exists ")
                                                        : QStringLiteral("Unable to create database ") + path;
        return database_open::refuse(
            cancelled, refusal, ui::vbInformation, QStringLiteral(" Can't Create Database"));
    }
    // The path becomes the entry's key, which isOpen compares and Store_Plot and Load_Plot look up
    // as db_key.
    if (!Database_Collection().call(QStringLiteral("Add"), {database.argument(), path}).ok())
        return 0;
    if (mode == QLatin1String("Create"))
        ui::MsgBox(QStringLiteral("Database Created"), ui::vbExclamation);
    return -1;
}

void Show_Database_Window()
{
    const std::optional<int> count = Count_Of(Database_Collection());
    // An answered count of 0 is still reached: nothing is shown, and the command stays enabled.
    bool reached = count.has_value();
    if (reached && *count > 0) {
        QCoreApplication::processEvents();
        const harnel::client::Reply shown
            = Item_Of(Database_Collection(), qint32(*count)).call(QStringLiteral("ShowMDI"));
        // An error raised by the server itself leaves the command enabled; only a server that
        // cannot be reached disables it below.
        reached = !Server_Gone(shown);
    }
    if (!reached) {
        ui::MsgBox(QStringLiteral("Sorry, unable to find Database Application"));
        Set_Go_Database(false);
    }
}

void Say_Farewell()
{
    const int count = Count_Of(Database_Collection()).value_or(0);
    if (count < 1)
        return;
    // The collection is not released here, and the reply of the call below is dropped, so a
    // failing server cannot hold up the close with a message.
    QCoreApplication::processEvents();
    Item_Of(Database_Collection(), qint32(count)).call(QStringLiteral("byebye"));
}

} // namespace Database
