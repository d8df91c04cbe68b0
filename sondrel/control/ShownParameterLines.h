#pragma once

#include <QStringList>

namespace sondrel {

// The parameter list begins with the header's lines, then come the kind's.
constexpr qsizetype HeaderParamLines = 8;

// The parameter lines as the Trace Parameters window shows them: every number of the kind's
// lines in the user's number form, the lines themselves being the file's. The header's lines
// keep the instrument's texts as they stand (model, firmware version, date, reference name).
QStringList ShownParameterLines(const QStringList& Lines);

} // namespace sondrel
