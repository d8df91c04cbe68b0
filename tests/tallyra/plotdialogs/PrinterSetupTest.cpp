/*
 * Checks what the printer set-up leaves in the current printer after a cancel, a choice of the
 * file printer and a name that is not installed. Each test queues the answer first, then runs the
 * set-up, directly or from the print dialog's button, and reads the printer back through now().
 */
#include "PrintFixture.h"

#include <QLabel>

#include <CurrentPrinter.h>
#include <NT4_Print_Setup.h>
#include <frmPrintDial.h>
#include <frmPrintDialPreview.h>

namespace {

class PrinterSetup : public PrintTest
{
protected:
    static ui::PrinterSetupChoice now()
    {
        const ui::CurrentPrinter& printer = ui::currentPrinter();
        return {printer.deviceName(), printer.orientation(), printer.duplex(), printer.copies()};
    }
};

TEST_F(PrinterSetup, ACancelKeepsPrinterOrientationCopiesAndDuplex)
{
    // A value set by the test itself, which the cancel must leave as it is.
    ui::currentPrinter().setCopies(3);
    ui_.queuePrinterSetupCancel();
    NT4_Print_Setup::Show_Printer_Setup();
    ASSERT_EQ(ui_.printerSetupRequests().size(), 1);
    const ui::PrinterSetupRequest& asked = ui_.printerSetupRequests().first();
    EXPECT_EQ(asked.current.deviceName, "Print to File (PDF)");
    EXPECT_EQ(asked.current.copies, 3);
    EXPECT_FALSE(asked.current.duplex.has_value());
    EXPECT_EQ(asked.printers.last(), "Print to File (PDF)");
    const ui::PrinterSetupChoice after = now();
    EXPECT_EQ(after.deviceName, "Print to File (PDF)");
    EXPECT_EQ(after.orientation, ui::PrinterPortrait);
    EXPECT_EQ(after.copies, 3);
    EXPECT_FALSE(after.duplex.has_value());
}

TEST_F(PrinterSetup, TheFilePrinterChosenInAnyCaseTakesLandscapeAndTwoCopies)
{
    openSweep(1);
    // The name is queued in lower case; the printer is found all the same and reports its own
    // spelling afterwards.
    ui_.queuePrinterSetup(
        {QStringLiteral("print to file (pdf)"), ui::PrinterLandscape, ui::DuplexVertical, 2});
    inPrintDialog([](frmPrintDial& dialog) {
        dialog.PnCmSetup->click();
        EXPECT_EQ(dialog.lblPrintTo->text(), "Print to: Print to File (PDF)");
        // The shape is wider than tall, 1815 by 1215: the open dialog has followed the change to
        // landscape.
        EXPECT_EQ(dialog.Picture1->Shape1, QRectF(120, 480, 1815, 1215));
    });
    const ui::PrinterSetupChoice after = now();
    EXPECT_EQ(after.deviceName, "Print to File (PDF)");
    EXPECT_EQ(after.orientation, ui::PrinterLandscape);
    EXPECT_EQ(after.copies, 2);
    // The file printer refuses a duplex mode; the other values still apply.
    EXPECT_FALSE(after.duplex.has_value());
}

TEST_F(PrinterSetup, ANameNotInstalledKeepsTheCurrentPrinter)
{
    ui_.queuePrinterSetup({QStringLiteral("Office Laser 9"), ui::PrinterLandscape, std::nullopt, 1});
    NT4_Print_Setup::Show_Printer_Setup();
    EXPECT_EQ(now().deviceName, "Print to File (PDF)");
    // Only the name is refused: the orientation from the same answer is applied.
    EXPECT_EQ(now().orientation, ui::PrinterLandscape);
}

} // namespace
