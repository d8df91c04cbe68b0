#pragma once

#include <QDate>
#include <QStringView>
#include <QTime>

#include <optional>

namespace text {

// The one reading of the instrument's date and time texts, independent of the PC's locale.
// Dates: month/day/year (two-digit years are 1930 to 2029) or "dd-Mon-yy" with an English
// month abbreviation. Times: h:mm or h:mm:ss, optionally followed by AM or PM.
std::optional<QDate> Parse_Capture_Date(QStringView Text);
std::optional<QTime> Parse_Capture_Time(QStringView Text);

// The zero date of a date value that could not be read (30 December 1899).
QDate Zero_Capture_Date();

} // namespace text
