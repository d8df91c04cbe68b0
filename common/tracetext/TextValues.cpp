/*
 * Finds a key at a line start and cuts out the text after that line's first TAB; CR, LF and the
 * end of the text each end a line.
 */
#include "TextValues.h"

#include <algorithm>

namespace File_IO {

namespace {

qsizetype endOfLine(const QString& text, qsizetype from)
{
    const qsizetype cr = text.indexOf(u'\r', from);
    const qsizetype lf = text.indexOf(u'\n', from);
    if (cr < 0)
        return lf < 0 ? text.size() : lf;
    return lf < 0 ? cr : std::min(cr, lf);
}

} // namespace

QString GetTextValue(const QString& text, const QString& key)
{
    const qsizetype line = text.indexOf(u'\n' + key);
    if (line < 0)
        return {};
    const qsizetype lineEnd = endOfLine(text, line + 1);
    const qsizetype tab = text.indexOf(u'\t', line + 1);
    // A TAB past the line's end belongs to a later line and must not supply this key's value.
    if (tab < 0 || tab > lineEnd)
        return {};
    return text.mid(tab + 1, endOfLine(text, tab + 1) - tab - 1);
}

} // namespace File_IO
