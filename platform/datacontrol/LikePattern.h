#pragma once

#include <QString>

namespace datacontrol {

// The database's text pattern: * any run of characters, ? one character, # one digit,
// [abc] or [a-z] one of a set, [!abc] one not in it; a [ that is never closed is itself.
// Letter case is ignored, as the database's text comparison ignores it.
bool matchesLike(const QString& text, const QString& pattern);

} // namespace datacontrol
