#pragma once

#include <QString>

namespace File_IO {

// The value of a key line ("key:" TAB value) of a text trace: the first line that starts with
// the key, case-sensitive, after a line feed (so never the first line of the text). The value
// runs from the TAB to the end of its own line and keeps its blanks; "" when the key is absent
// or its line has no TAB.
QString GetTextValue(const QString& text, const QString& key);

} // namespace File_IO
