#pragma once

#include <QString>

// Program-wide values that a graph composition leaves for the toolbar, the mouse readout and
// the text export.

// The position texts of the last trace composed.
extern QString GPS_Latitude_Text;
extern QString GPS_Longitude_Text;
// Non-zero while the single limit line is drawn, and the value it is drawn at.
extern qint16 Limit_Line_Shown;
extern double Displayed_Limit_Value;
