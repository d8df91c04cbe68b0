#pragma once

#include <QString>

// A list cell or a field of a record that holds either a number or free text (a loss or a frequency
// range kept as the user wrote it, an instrument's bit error rate): shown with the user's decimal
// separator, stored with ".".
namespace text {

// The cell as shown: a whole text that is a number in the file form ("0.22") with the user's
// decimal separator in place of its "."; any other text as it stands.
QString shownCellText(const QString& stored);

// The cell as the file stores it: a whole text that parseUserNumber reads, with "." in place of
// the user's decimal separator and every other character kept ("0,22" under a comma locale gives
// "0.22"); any other text as it stands.
QString storedCellText(const QString& typed);

} // namespace text
