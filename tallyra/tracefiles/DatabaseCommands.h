#pragma once

class frmMain;

// The main window's database commands: File > Database, File > Save Plot to Database, Capture >
// Capture Plots to Database, Window > Go Database and its toolbar button; and the client a
// capture to the database stores through.
namespace Database {

void Connect_Database_Commands(frmMain& main);

// Makes the stored-plot capture store into the trace database.
void Install_Capture_Database();

} // namespace Database
