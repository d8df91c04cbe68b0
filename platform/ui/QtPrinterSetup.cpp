#include "CurrentPrinter.h"
#include "QtUiService.h"
#include "ToolWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace ui {

PrinterSetupResult ShowPrinterSetup(const PrinterSetupRequest& request)
{
    return uiService().showPrinterSetup(request);
}

// The dialog works on a printer of its own, so a cancel cannot touch the current printer.
PrinterSetupResult QtUiService::showPrinterSetup(const PrinterSetupRequest& request)
{
    CurrentPrinter scratch;
    scratch.select(request.current.deviceName);
    scratch.setOrientation(request.current.orientation);
    if (request.current.duplex)
        scratch.setDuplex(*request.current.duplex);
    scratch.setCopies(request.current.copies);
    if (scratch.isFilePrinter())
        scratch.setOutputFile(request.current.outputFile);

    QPrintDialog dialog(&scratch.printer(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    // The set-up only chooses: its confirming button must not promise a print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    }
    if (ExecBesideToolWindows(dialog) != QDialog::Accepted)
        return {};
    PrinterSetupResult result;
    result.cancelled = false;
    result.choice = {scratch.deviceName(), scratch.orientation(), scratch.duplex(), scratch.copies(),
        scratch.isFilePrinter() ? scratch.outputFile() : QString()};
    return result;
}

} // namespace ui
