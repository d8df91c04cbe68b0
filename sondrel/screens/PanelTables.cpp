/*
 * Draws the background of a two-table parameter panel and prints its rows; the background clears
 * the box, so it must be drawn before the rows.
 */
#include "PanelTables.h"

#include "CellularColours.h"
#include "PlotCore.h"

namespace sondrel {

void DrawPanelTables(PlotCore& Core, const QString& Title, qint32 FirstRows, qint32 SecondRows)
{
    using cellularcolours::LabelCyan;
    using cellularcolours::ValueYellow;
    picturebox::PictureBoxModel& box = Core.boxes().ParamBox;
    box.cls();
    box.setVisible(true);
    Core.PrintParamText(Title, 175, 25, 14, 1, 0, -1);
    PlotCore::DrawParamTable(10, 70, FirstRows, 26, 160, 0, 0, LabelCyan, ValueYellow, box);
    PlotCore::DrawParamTable(10, 275, SecondRows, 26, 160, 0, 0, LabelCyan, ValueYellow, box);
}

void PrintPanelRows(PlotCore& Core, std::initializer_list<TableRow> Rows)
{
    // The tops are taken as given, so the caller must fit them to the tables' 26-unit rows.
    for (const TableRow& row : Rows) {
        Core.PrintParamText(QLatin1String(row.label), 12, row.y, 12, 0, 0, -1);
        Core.PrintParamText(row.value, 336, row.y, 12, -1, 0, -1);
    }
}

} // namespace sondrel
