/*
 * Defines the values the dialogs leave behind in their idle state, and the one call that sets the
 * date order and its redraw request together.
 */
#include "DialogValues.h"

double Last_Dialog_Code = 0;
double DTF_Params_Entered = 0;
double Props_DTF_Edited = 0;
double Units_Combo_Touched = 0;
double Old_Meas_Units = 0;
double New_Meas_Units = 0;
double Delta_Ref_Marker_On = 0;
double Date_Reformat_Request = 0;
PlotDateOrder Plot_Date_Order = PlotDateOrder::Unset;

void Switch_Plot_Date_Order(PlotDateOrder order)
{
    Plot_Date_Order = order;
    Date_Reformat_Request = 3.0;
}
