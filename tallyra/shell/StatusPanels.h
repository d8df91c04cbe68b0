#pragma once

#include <QLabel>
#include <QPointer>
#include <QStatusBar>

// The four panels of the main window's status bar, in order; null while no main window has them.
extern QPointer<QLabel> Status_Message_Panel; // progress and result texts; takes the spare width
extern QPointer<QLabel> Status_Readout_Panel; // live marker and point readout
extern QPointer<QLabel> Status_Date_Panel; // the current date in the user's locale
extern QPointer<QLabel> Status_Time_Panel; // the current time in the user's locale

namespace App_Main {

// Adds the four panels to the status bar and keeps them in the panel globals.
void CreateStatusPanels(QStatusBar* bar);

} // namespace App_Main
