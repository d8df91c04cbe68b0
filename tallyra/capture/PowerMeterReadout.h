#pragma once

#include <QString>

// What the power-meter reading window shows, as the power-meter decoders leave it: the caption
// and the text of each label, by the label's name. A label a decode does not reach keeps the
// previous trace's text.
struct PowerMeterReadout
{
    QString caption;
    QString lblPZS;
    QString lblPRV;
    QString lblPowerOffset;
    QString lblUnits;
    QString lblPMR;
    QString lblRMSAvg;
    QString lblSNo;
    QString lblmodel;
    QString lblDate;
    QString lblTime;
    QString lblStartF;
    QString lblStopF;
    QString lblCenterF;
    QString lblSpan;
    QString lblSignalStd;
    QString lblselectchan;
};

extern PowerMeterReadout Power_Meter_Readout;
