#pragma once

#include "WaveguideSheet.h"

#include <QString>

// The waveguide list file (.lst): a profile file with the header "[File Information]" /
// "FileType=Waveguide" and one section per waveguide with its cut-off ("DtfWgCutoffFreq", GHz),
// loss ("dtfWgInsertionLoss", dB/m), frequency span and description. The distance-to-fault
// dialog of the main program reads the same files.
namespace waveguide {

// -1 when the file was written, 0 when not. Every grid row with a name is written, in row order;
// a row with values but no name is left out only when the user agrees. Every value converts
// before anything is written: a number cell that is no number, two names equal but for letter
// case and a waveguide named like the header refuse the save with a message naming the row, and
// the file on disk stays whole. A save over a file that the load read only in part asks first.
qint16 SaveCableList(WaveguideSheet& sheet, const QString& cableListSpec);

// -1 when the list was read into the sheet, 0 when the file cannot be read ("Error loading " and
// the path). Any sectioned text loads, its first 175 sections (a longer file is told); List_Total
// becomes the count read, at least 24.
qint16 LoadCableList(WaveguideSheet& sheet, const QString& cableListSpec);

} // namespace waveguide
