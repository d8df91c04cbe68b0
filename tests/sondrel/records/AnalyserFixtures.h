#pragma once

#include "AnalyserRecordBytes.h"
#include "PlotCore.h"

#include <QStringList>

// What the analyser tests read back from the control.
namespace analyserfixtures {

using analyserrecords::analyserRecord;
using analyserrecords::spaRecord;
using analyserrecords::vnaRecord;

// The value of the parameter line of the key; "<none>" when there is no such line.
inline QString paramValue(const sondrel::PlotCore& core, const QString& key)
{
    for (const QString& line : core.state().lstParameters) {
        if (line.startsWith(key + u'\t'))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<none>");
}

} // namespace analyserfixtures
