#pragma once

#include "CableSheet.h"

#include <QString>

// The cable list file (.lst): a profile file with the header "[File Information]" /
// "FileType=COAX" and one section per cable, in the old layout (velocity, loss, frequency,
// description) or the current one (velocity and three frequency/loss pairs). The distance-to-
// fault dialog of the main program reads the same files.
namespace brevik {

// -1 when the file was written, 0 when not. Every value converts before anything is written: a
// cell that is no number, two names equal but for letter case and a cable named like the
// header refuse the save with a message naming the row, and the file on disk stays whole.
// Every row of the grid is looked at; a row with values but no name, and named rows below the
// first row without a name, are left out only when the user agrees. The layout written is the
// sheet's own.
qint16 SaveCableList(CableSheet& sheet, const QString& cableListSpec);

// -1 when the list was read into the sheet, 0 when the file cannot be read ("Error loading "
// and the path). Any sectioned text loads; the file's layout is told by its "InsertionLoss"
// values; in conversion mode an old list fills the current layout. A list cut to the first
// 1000 cables (49 in the old layout) says so.
qint16 LoadCableList(CableSheet& sheet, const QString& cableListSpec);

} // namespace brevik
