#pragma once

#include <QString>

namespace KorvCapture {

// The path of a new file in folder (which ends with its separator) for a trace named name with
// the extension (".dat"): name + extension when free, else the title up to its first "." (and
// before its first "(" when it then ends with ")") + "(1)", "(2)" ... + extension. designator
// receives the name of the path chosen without its extension whenever a numbered one was needed.
QString Free_File_Path(
    const QString& folder, const QString& name, const QString& extension, QString& designator);

} // namespace KorvCapture
