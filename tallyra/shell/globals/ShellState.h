#pragma once

#include <QString>

// Life-cycle state of the main program.

// -1 once the main window's close has been accepted or postponed, else 0.
extern qint16 App_Closing;
// -1 from the splash screen's load until it closes.
extern qint16 Splash_Showing;
// Title of most message boxes of the program.
extern QString MsgBox_Title;
// Speed at which every instrument operation first opens the port.
extern qint32 Initial_Baud;
// The last answer of the save-changes box (SaveChoice).
extern double Msgbox_Result;

enum SaveChoice : int
{
    SAVE_CANCEL = 2,
    SAVE_YES = 6,
    SAVE_NO = 7,
    SAVE_NO_TO_ALL = 100
};
