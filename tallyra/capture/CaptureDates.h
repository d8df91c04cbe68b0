#pragma once

#include <QDateTime>
#include <QStringView>

#include <CaptureDateTexts.h>

namespace KorvCapture {

using text::Parse_Capture_Date;
using text::Parse_Capture_Time;
using text::Zero_Capture_Date;

// Date and time combined; an invalid QDateTime (the zero date) when either does not read.
QDateTime Capture_Date_Value(QStringView date, QStringView time);

} // namespace KorvCapture
