#pragma once

#include <QString>

namespace pellaro::tableproperties {

// The text of the properties box of a window with this caption: the factory table, an unsaved
// table or the file's size and times (read from the file the caption names), then the counts.
QString propertiesText(const QString& caption, int count, int standards);

} // namespace pellaro::tableproperties
