#pragma once

class frmInProgress;

namespace App_Main {

// The main program's one progress dialog; nullptr until start-up has made it (or after it
// was destroyed).
frmInProgress* InProgress();
void setInProgress(frmInProgress* dialog);
// Hides the dialog, where there is one.
void HideInProgress();

} // namespace App_Main
