#pragma once

#include <QStringList>

struct TraceHeader;

// The footer lines under a Smith chart, top to bottom (at most four): model and serial number,
// date and time, bias tee and output power, resolution with calibration and CW, each as chosen by
// the trace's footer options. footerDate is the footer form of the trace's date. A DitherStatus
// of -1 becomes 1 in the header.
QStringList smithFooterLines(TraceHeader& own, const QString& footerDate);
