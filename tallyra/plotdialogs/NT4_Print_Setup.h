#pragma once

// The printer set-up: the user chooses printer, orientation, duplex mode and copies for the
// current printer.
namespace NT4_Print_Setup {

// Shows the set-up dialog preloaded with the current printer. On confirmation the printer of
// the chosen name (matched without regard to case, the last match winning) becomes current,
// then copies, duplex mode and orientation are applied, each refused value skipped. A cancel
// changes nothing.
void Show_Printer_Setup();

} // namespace NT4_Print_Setup
