#pragma once

#include <QString>

// The main program looks at the server's hand-over message of every open database every
// 800 ms: display messages open the records in windows, close messages drop the database.
namespace Database {

// Starts the poll (again); it runs until Stop_Poll or a tick fails, which unloads the selection
// dialog.
void Start_Poll();
void Stop_Poll();
bool Poll_Running();

// One tick, as the timer runs it. Does nothing while a tick is running.
void Poll_Messages();

} // namespace Database
