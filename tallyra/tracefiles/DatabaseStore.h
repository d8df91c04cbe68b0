#pragma once

#include <QString>
#include <QtGlobal>

// Storing traces of the public store in a trace database.
namespace Database {

// The 73 header lines of a record (line 0 "GRAPH 2.10" to line 72), joined by LF, from header 0
// of the public store and the record's name. Numbers in the user's regional form; CR and LF
// inside texts become blanks so that every line keeps its number.
QString Header_Buffer_Text(const QString& plot_name);

// Stores header 0 and the traces of the public store as one record of the database db_key,
// named plot_name, and shows it in the server's browser. -1 when the server took the record;
// 0 when it refused it (it says why itself) or when the record could not be made or handed
// over ("Unable to store " + plot_name + " in " + db_key).
qint16 Store_Plot(const QString& db_key, const QString& plot_name);

// "Error writing " + db_key: the traces meant for that database were not stored.
void Report_Not_Written(const QString& db_key);

// Stores the active graph or Smith window as one record named by its caption. A stored window
// counts as saved and is captioned with db_key, four blanks and its sub-title; a refused store
// says "Error writing " + db_key and leaves the window as it was.
void Save_Displayed_Plot(const QString& db_key);

} // namespace Database
