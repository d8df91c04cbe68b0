#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QWidget>

// The reading of a captured power-meter trace as a panel of labelled values, with a command
// that saves element 0 of the public store (the trace as it is now) as a .dat file.
class frmPowerMeter : public QWidget
{
    Q_OBJECT

public:
    explicit frmPowerMeter(QWidget* parent = nullptr);

    // Takes the caption and every label text from Power_Meter_Readout.
    void Load_Readout();

    void mnuSavu_Click();
    void mnuExit_Click();

    QMenuBar* menuBar = nullptr;
    QAction* mnuSavu = nullptr;
    QAction* mnuExit = nullptr;
    QLabel* lblPMR = nullptr;
    QLabel* lblStartF = nullptr;
    QLabel* lblStopF = nullptr;
    QLabel* lblCenterF = nullptr;
    QLabel* lblSpan = nullptr;
    QLabel* lblPRV = nullptr;
    QLabel* lblPowerOffset = nullptr;
    QLabel* lblRMSAvg = nullptr;
    QLabel* lblSignalStd = nullptr;
    QLabel* lblselectchan = nullptr;
    QLabel* lblUnits = nullptr;
    QLabel* lblPZS = nullptr;
    QLabel* lblmodel = nullptr;
    QLabel* lblSNo = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
};

// The single instance, created when first used.
frmPowerMeter& PowerMeterWindow();

namespace KorvCapture {

// After a power-meter decode: the window takes the new reading and, for a capture to the
// screen (neither Capture_To_Store nor Save_Selected_As_Dat set), is placed and shown.
void Present_Power_Meter_Reading();

} // namespace KorvCapture
