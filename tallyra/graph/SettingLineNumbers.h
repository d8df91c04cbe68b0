#pragma once

#include <QString>
#include <QStringView>

// Texts of the setting lines, margin texts and legends: numbers as the user reads them (the
// decimal point is the user's locale's), padded labels and names.
namespace settingtext {

// The plain number text ("30", "-60.5", "0.155").
QString shown(double value);
// The plain number text with a blank ahead of values of 0 and above.
QString shownSigned(double value);
// The value in a digit-placeholder pattern whose blanks after the number are kept ("#0.0  ").
// A pattern with a point always shows it, even with no fraction digit ("##.###" gives "1.").
QString shownPicture(double value, QStringView pattern);

// A label padded with blanks to the width the margin column needs.
QString padded(const QString& text, int width);
// A name without its trailing blanks, as the legends and side blocks show it.
QString withoutTrailingBlanks(const QString& text);

} // namespace settingtext
