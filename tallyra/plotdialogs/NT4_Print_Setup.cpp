/*
 * Copies the current printer's state into a request, runs the dialog on it and writes the choice
 * back to the same shared ui::currentPrinter() object. The printer is selected before the other
 * settings, so these go to the newly chosen one.
 */
#include "NT4_Print_Setup.h"

#include <QCoreApplication>

#include <CurrentPrinter.h>
#include <PrinterSetup.h>

namespace NT4_Print_Setup {

void Show_Printer_Setup()
{
    ui::CurrentPrinter& printer = ui::currentPrinter();
    ui::PrinterSetupRequest request;
    request.current = {printer.deviceName(), printer.orientation(), printer.duplex(), printer.copies(),
        printer.outputFile()};
    request.printers = ui::CurrentPrinter::installedPrinters();
    const ui::PrinterSetupResult result = ui::ShowPrinterSetup(request);
    if (result.cancelled)
        return;

    const QString chosen = result.choice.deviceName.toUpper();
    if (chosen != printer.deviceName()) {
        for (const QString& name : request.printers) {
            if (name.toUpper() == chosen)
                printer.select(name);
        }
    }
    QCoreApplication::processEvents();
    printer.setCopies(result.choice.copies);
    // The duplex choice is optional; without one the printer's mode is left alone.
    if (result.choice.duplex)
        printer.setDuplex(*result.choice.duplex);
    printer.setOrientation(result.choice.orientation);
    // Only a printer that prints to a file takes a file name, and an empty one keeps the present
    // name.
    if (printer.isFilePrinter() && !result.choice.outputFile.isEmpty())
        printer.chooseOutputFile(result.choice.outputFile);
}

} // namespace NT4_Print_Setup
