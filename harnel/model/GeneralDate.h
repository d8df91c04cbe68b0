#pragma once

#include <QDateTime>
#include <QString>

// Dates and times as the user's locale writes them in its general date form: the short date
// with a four-digit year, then the time with seconds; the date left out when it is the zero date
// and the time left out at midnight.
namespace harnel::general_date {

// The date that stands for "no date".
QDateTime zeroDate();

QString text(const QDateTime& stamp);
// The time alone, in the form text() uses.
QString timeText(QTime time);
// A text that is not a date gives the zero date.
QDateTime parse(const QString& text);

} // namespace harnel::general_date
