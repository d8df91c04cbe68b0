#pragma once

#include <QtGlobal>

// Program-wide values that the plot-properties and distance-to-fault dialogs leave for the next
// composition of a chart window; the last step of a full redraw clears the one-shot flags.

// 5.0 after the distance-to-fault dialog's OK, 1.0 after the plot-properties dialog's OK.
extern double Last_Dialog_Code;
// 1.0 once the distance-to-fault dialog stored the insertion loss in the public header.
extern double DTF_Params_Entered;
// 1.0 once the plot-properties dialog's distance-to-fault box or unit lost the focus.
extern double Props_DTF_Edited;
// 1.0 once the plot-properties dialog's measurement-unit list got the focus.
extern double Units_Combo_Touched;
// The amplitude-unit codes before and after that change, for converting the single limit once.
extern double Old_Meas_Units;
extern double New_Meas_Units;
// 1.0 to 6.0: the marker the plot-properties dialog switched on as another one's delta
// reference; 0 none.
extern double Delta_Ref_Marker_On;
// 1.0 after the plot-properties dialog was confirmed or the right button was pressed on a
// chart, 3.0 after a click on a date-order option: the composition then re-formats the date.
extern double Date_Reformat_Request;

// The date order chosen in the plot-properties dialog ("mm/dd/yyyy", "dd/mm/yyyy",
// "yyyy/mm/dd"); unset until the dialog or the first composition sets it.
enum class PlotDateOrder
{
    Unset,
    MonthFirst,
    DayFirst,
    YearFirst,
};
extern PlotDateOrder Plot_Date_Order;

// Switches the date order on as a click on its option button does: the next redraw is asked to
// re-format the date (Date_Reformat_Request 3.0).
void Switch_Plot_Date_Order(PlotDateOrder order);
