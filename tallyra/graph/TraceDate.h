#pragma once

#include <QDate>
#include <QString>

#include <TraceHeader.h>
#include <optional>

// The forms of a trace date: numeric for the footer, with the month's name as stored.
enum class DatePattern
{
    MonthDayYear, // "mm/dd/yyyy"
    DayMonthYear, // "dd/mm/yyyy"
    YearMonthDay, // "yyyy/mm/dd"
    MonthNameDayYear, // "mmm/dd/yyyy"
    DayMonthNameYear, // "dd/mmm/yyyy"
    YearMonthNameDay, // "yyyy/mmm/dd"
};

// The date text written with the pattern. Numeric "a/b/yyyy" is read month first when a is
// 12 or less, else day first; "yyyy/m/d" year first; a month name ("Jan".."Dec") may stand
// for the month in each stored form; "/", "-" and "." separate. A text that is no date comes
// back unchanged.
QString Format_Trace_Date(const QString& date, DatePattern pattern);

// The calendar date a trace date text stands for, read as Format_Trace_Date reads it; none
// when the text is no date.
std::optional<QDate> Read_Trace_Date(const QString& date);

// Brings the window's trace date into its footer form (Footer_Date_Text) and its stored form
// (StampDate): a fresh trace keeps its own order, a redraw applies the user's order on request.
void Compose_Trace_Date(TraceHeader& own);
