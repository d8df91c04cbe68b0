#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

#include <optional>

namespace KorvCapture {

// The one reading of the instrument's date and time texts, independent of the PC's locale.
// Dates: month/day/year (two-digit years are 1930 to 2029) or "dd-Mon-yy" with an English
// month abbreviation. Times: h:mm or h:mm:ss, optionally followed by AM or PM.
std::optional<QDate> Parse_Capture_Date(QStringView text);
std::optional<QTime> Parse_Capture_Time(QStringView text);

// Date and time combined; an invalid QDateTime (the zero date) when either does not read.
QDateTime Capture_Date_Value(QStringView date, QStringView time);

// The zero date of a date value that could not be read (30 December 1899).
QDate Zero_Capture_Date();

} // namespace KorvCapture
