#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Reading a record that the server's browser chose into the public store and a window.
namespace Database {

// -1 when the record (PlotID plot_id, already loaded by the server into the database's Plots)
// was read and a window opened for it; 0 after the message "Unable to load plot" + its key.
qint16 Load_Plot(const QString& db_key, qint32 plot_id);

// The pieces of text between delimiters, the last without its trailing blanks.
QStringList Split_Pieces(const QString& text, const QString& delimiter);

// parts becomes indices 0 to count; the pieces of text between delimiters go to first, first + 1
// and so on, the last piece without its trailing blanks; indices without a piece stay empty.
// False, parts unchanged, when there are more pieces than indices from first to count.
bool Split_Fields(QStringList& parts, const QString& text, const QString& delimiter, int count, int first);

// Fills the public points of an old record's points list: x, y, phase per point for one trace;
// x, y and phase of trace 1, then y and phase of trace 2 for two traces, which share their x.
// Returns the complete points read (reading stops where the text ends; later points stay 0);
// -1 for a trace count other than 1 or 2 or a piece that is not a number.
int Parse_Points_Buffer(const QString& text, const QString& delimiter, int points, int traces);

} // namespace Database
