#pragma once

#include <QString>
#include <QtGlobal>

// Opening and creating trace databases from the main program, and the Go Database command.
namespace Database {

// What the file dialog tells its caller.
enum class DialogOutcome
{
    Done,
    // The user cancelled, the name lacked the .MDB extension, or the server refused the file.
    Cancelled,
};

// Mode 1 chooses an existing database and opens it, mode 2 names a new one and creates it;
// any other mode does nothing (Done).
DialogOutcome Database_File_Dialog(qint16 mode);

// mode "Open" or "Create": -1 when a database was added to the collection, else 0. An open
// of a path already in the collection adds nothing and says nothing; a refused open or create
// says why and sets cancelled.
qint16 Open_Or_Create(const QString& path, const QString& mode, bool* cancelled = nullptr);

// Window > Go Database: brings the server's window of the last opened database forward.
void Show_Database_Window();

// The close of the main window: tells the last opened database to end the server. Errors are
// ignored.
void Say_Farewell();

} // namespace Database
