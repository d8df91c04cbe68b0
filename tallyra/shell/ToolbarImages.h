#pragma once

#include "ToolbarImageList.h"

#include <array>

// The design image index of the toolbar buttons, read by the main window's load. For "Limit"
// and "M1".."M6" the image list holds at n the normal picture, at n+1 the greyed one and at
// n+2 the pressed one; for "Overlay" n released and n+1 pressed; for the main toolbar's
// buttons n normal and n+1 greyed.
extern qint16 Limit_Button_Image;
extern std::array<qint16, 7> Marker_Button_Images; // 1..6
extern qint16 Overlay_Button_Image;
extern qint16 Save_Button_Image;
extern qint16 Copy_Button_Image;
extern qint16 DTF_Button_Image;
extern qint16 Smith_Button_Image;
extern qint16 PlotProp_Button_Image;
extern qint16 PlotInfo_Button_Image;
extern qint16 Print_Button_Image;
extern qint16 GoDatabase_Button_Image;
