#pragma once

class frmMain;

namespace dtfcommands {

// Supplies the dialog of Tools > Distance-to-fault and connects Tools > Measurement Calculator.
void Connect_Dtf_Commands(frmMain& main);

} // namespace dtfcommands
