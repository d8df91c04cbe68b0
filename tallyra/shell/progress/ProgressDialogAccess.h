#pragma once

class frmInProgress;

namespace App_Main {

// The main program's one progress dialog; nullptr until start-up has made it (or after it
// was destroyed).
frmInProgress* InProgress();
void setInProgress(frmInProgress* dialog);

} // namespace App_Main
