#include "ShownParameterLines.h"

#include "CellNumberText.h"

namespace sondrel {

QStringList ShownParameterLines(const QStringList& Lines)
{
    QStringList shown = Lines;
    for (qsizetype at = HeaderParamLines; at < shown.size(); ++at) {
        // A key, then one or more values, each after a TAB.
        QStringList fields = shown[at].split(u'\t');
        for (qsizetype field = 1; field < fields.size(); ++field)
            fields[field] = text::shownCellText(fields[field]);
        shown[at] = fields.join(u'\t');
    }
    return shown;
}

} // namespace sondrel
