#pragma once

#include <QString>
#include <QtGlobal>

namespace KorvCapture {

// Copies traces stored in the instrument to the PC: identifies it, sets the speed its family
// allows, lists the stored traces (or asks for plot numbers on the oldest instruments),
// downloads the chosen ones and delivers them to the screen, to .dat files in a chosen folder
// or, with to_database 1, to the database db_key. The instrument is always set back to 9600 and
// released. to_database is normalised (1 stays 1, anything else becomes 0). A capture to the
// database without a key or without a database client does not start: the traces would not
// be stored, and the client says so. Returns 0.
qint16 Capture_Plots(qint16& to_database, const QString& db_key = QString());

} // namespace KorvCapture
