#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>

// The panel that the channel scanner and the spectrogram draw alike on the parameter box: a
// title over two tables of labelled values.
namespace sondrel {

class PlotCore;

struct TableRow
{
    const char* label;
    QString value;
    qint32 y; // the print line's top
};

// The box cleared, the title centred at (175, 25) in size 14, then two tables of 26-unit rows
// with their label columns up to X 160: the first from Y 70, the second from Y 275.
void DrawPanelTables(PlotCore& Core, const QString& Title, qint32 FirstRows, qint32 SecondRows);

// Each label from X 12 and its value ending at X 336, both size 12.
void PrintPanelRows(PlotCore& Core, std::initializer_list<TableRow> Rows);

} // namespace sondrel
