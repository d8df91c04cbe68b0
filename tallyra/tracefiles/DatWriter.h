#pragma once

#include <QString>

// Writing the public trace store as a .dat file.
namespace File_IO {

// Builds the record text of the traces in the public store: "GRAPH 9" and one power-meter
// block for a lone power-meter trace, else "GRAPH 4.1" and TraceCount blocks. -1 when the
// whole text was built; 0 when building stopped (a count outside 1 to 10, an RSSI trace
// other than trace 0 or beyond 401 points, more than 550 points), text then holding the part
// built so far. The store keeps what the writer filled in: "Power Meter" titles, "VK" and
// "000" for a blank model and firmware, the program version of normal traces.
qint16 Build_Dat_Text(QString& text);

// Builds the text and writes it, scrambled, whole or not at all, so a failure (a full disk
// among them) leaves any earlier file whole. 1 written; 4 the text could not be built (no file touched); 0
// the file could not be written, after the message "Error saving file: " + path.
qint16 Write_Dat_File(const QString& path);

// The version the program writes into its files: major + minor / 100.
double programVersion();

} // namespace File_IO
