/*
 * Defines the toolbar buttons' image indexes, each zero at start; element 0 of the marker array
 * belongs to no marker.
 */
#include "ToolbarImages.h"

qint16 Limit_Button_Image = 0;
std::array<qint16, 7> Marker_Button_Images {};
qint16 Overlay_Button_Image = 0;
qint16 Save_Button_Image = 0;
qint16 Copy_Button_Image = 0;
qint16 DTF_Button_Image = 0;
qint16 Smith_Button_Image = 0;
qint16 PlotProp_Button_Image = 0;
qint16 PlotInfo_Button_Image = 0;
qint16 Print_Button_Image = 0;
qint16 GoDatabase_Button_Image = 0;
