/*
 * Checks that an open measurement calculator can still be used and closed while a capture dialog
 * is waiting. Each test starts an instrument with stored traces, opens the calculator, registers
 * what to do when the dialog appears and then starts the capture. The capture must still finish
 * with one graph window.
 */
#include "StoredCaptureFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <TestSupport.h>
#include <frmCapTrace.h>
#include <frmMeasCalc.h>

namespace {

using DialogFrames = StoredCaptureTest;

// Opens the calculator as Tools > Measurement Calculator does.
QPointer<frmMeasCalc> openCalculator(QWidget* main)
{
    QPointer<frmMeasCalc> calculator = frmMeasCalc::showSingle(main);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(calculator));
    return calculator;
}

// While the capture's dialog is open, modal to the main window only, the calculator takes a click
// and closes.
void expectTheCalculatorCloses(QPointer<frmMeasCalc>& calculator, const QDialog& dialog)
{
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    testsupport::clickThroughWindow(*calculator->cmdCancel);
    // The pointer turns null if closing deletes the window, so either a null pointer or a hidden
    // window counts as closed.
    EXPECT_TRUE(testsupport::waitFor([&] { return !calculator || !calculator->isVisible(); }))
        << "a click on the calculator while the dialog is open reaches it";
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogFrames, TheCalculatorClosesWhileThePlotNumberDialogIsOpen)
{
    startInstrument(
        stored(4, "5.10", {returnLoss("One"), decoderfixtures::recordOf(decoderfixtures::Kind::Legacy)}));
    QPointer<frmMeasCalc> calculator = openCalculator(main);
    // Registered before the capture starts, because this handler is what answers the dialog;
    // without it the capture would be left waiting.
    storedui::whenShown<frmCapTrace>([&](frmCapTrace& dialog) {
        expectTheCalculatorCloses(calculator, dialog);
        storedui::typeText(dialog.txtTraces, QStringLiteral("2"));
        storedui::click(dialog.cmdOK);
    });
    captureToScreen();
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    expectIdleEnd();
}

TEST_F(DialogFrames, TheCalculatorClosesWhileTheDownloadDialogIsOpen)
{
    startInstrument(stored(23, "3.20", {returnLoss("Feeder A")}));
    QPointer<frmMeasCalc> calculator = openCalculator(main);
    storedui::whenShown<FrmDownloadDialogKV6>([&](FrmDownloadDialogKV6& dialog) {
        expectTheCalculatorCloses(calculator, dialog);
        storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(0));
        // Whichever of the two buttons the dialog shows is the one pressed.
        storedui::click(dialog.CmdOK->isVisible() ? dialog.CmdOK : dialog.cmdSaveall);
    });
    captureToScreen();
    EXPECT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
    expectIdleEnd();
}

} // namespace
