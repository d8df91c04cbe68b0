#pragma once

#include <QStringView>

#include <optional>

namespace File_IO {

// The leading number of a text, as text::val reads it, or nullopt when that number lies beyond
// the range of a double: the readers refuse such a value instead of carrying a 0 on.
std::optional<double> checkedLeadingNumber(QStringView text);

} // namespace File_IO
